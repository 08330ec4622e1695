#include "sdl/GameWindow.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <vector>

#include "rt/Log.h"
#include "rt/Runtime.h"
#include "sdl/DesktopOptions.h"
#include "sdl/FrameRenderer.h"

namespace platform::sdl {

GameWindow::~GameWindow() {
    frame_.reset();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (hand_) SDL_FreeCursor(hand_);
}

bool GameWindow::open(const DesktopOptions& o) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Ironhold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window_) {
        rt::logLine(std::string("desktop: cannot open a window (") + SDL_GetError() +
                    "); is a display available (DISPLAY, or xvfb-run)?");
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 200, 120);
    const char* check = std::getenv("IRONHOLD_DAMAGE_CHECK");
    checkDamage_ = check && *check && std::string(check) != "0";
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        rt::logLine(std::string("desktop: cannot create a renderer (") + SDL_GetError() + ")");
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        keepsPicture_ = std::string(info.name) == "software";
        const char* video = SDL_GetCurrentVideoDriver();
        rt::logLine(std::string("desktop: video driver ") + (video ? video : "?") + ", renderer " + info.name);
    }
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    // SDL turns the screen saver off for every window; the game asks for that itself through
    // keep-awake.
    SDL_EnableScreenSaver();
    syncSize();
    return texture_ != nullptr;
}

void GameWindow::invalidate() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    pw_ = ph_ = outW_ = outH_ = 0;
}

bool GameWindow::syncSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (w == outW_ && h == outH_ && texture_) return false;
    // The frame keeps the window's shape, at most kMaxFrameSide pixels on its longer side.
    int fw = w, fh = h;
    if (std::max(w, h) > kMaxFrameSide) {
        const double s = static_cast<double>(kMaxFrameSide) / std::max(w, h);
        fw = std::max(1, static_cast<int>(std::lround(w * s)));
        fh = std::max(1, static_cast<int>(std::lround(h * s)));
    }
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, fw, fh);
    if (!texture_) {
        rt::logLine(std::string("desktop: cannot create the frame texture (") + SDL_GetError() + ")");
        outW_ = outH_ = 0;
        return false;
    }
    outW_ = w;
    outH_ = h;
    pw_ = fw;
    ph_ = fh;
    damage_.reset();
    frame_ = std::make_unique<cairo::SurfaceCanvas>(fw, fh);
    return true;
}

bool GameWindow::render() {
    if (!frame_ || !texture_) return false;
    FrameUpdate u = renderFrame(*frame_, damage_, partial_);
    if (!u.drawn) return false;
    if (checkDamage_ && !u.full) compareWithFullFrame();
    const unsigned char* px = frame_->pixels();
    // Cairo's ARGB32 is SDL's ARGB8888 word for word (both native-endian 32-bit words).
    if (u.full) {
        SDL_UpdateTexture(texture_, nullptr, px, frame_->stride());
    } else {
        for (const PixelBox& b : u.boxes) {
            SDL_Rect r{b.x, b.y, b.w, b.h};
            SDL_UpdateTexture(texture_, &r, px + static_cast<size_t>(b.y) * frame_->stride() + 4 * b.x,
                              frame_->stride());
        }
    }
    ++frames_;
    if (!u.full) ++partialFrames_;
    // A scaled frame goes up whole: its changed parts have other places in the window.
    if (u.full || !keepsPicture_ || pw_ != outW_ || ph_ != outH_) {
        present();
    } else {
        // The software renderer draws into the window's own picture, which keeps its content
        // between presents: copying the changed parts is enough.
        for (const PixelBox& b : u.boxes) {
            SDL_Rect r{b.x, b.y, b.w, b.h};
            SDL_RenderCopy(renderer_, texture_, &r, &r);
        }
        SDL_RenderPresent(renderer_);
    }
    return true;
}

// Debug aid (IRONHOLD_DAMAGE_CHECK=1): draws every partial frame again whole and logs when the
// two differ, which would mean the damage tracking missed a change.
void GameWindow::compareWithFullFrame() {
    cairo::SurfaceCanvas whole(pw_, ph_);
    rt::DamageTracker fresh;
    renderFrame(whole, fresh);
    const unsigned char* a = frame_->pixels();
    const unsigned char* b = whole.pixels();
    long differ = 0;
    for (int y = 0; y < ph_; ++y) {
        auto* ra = reinterpret_cast<const std::uint32_t*>(a + static_cast<size_t>(y) * frame_->stride());
        auto* rb = reinterpret_cast<const std::uint32_t*>(b + static_cast<size_t>(y) * whole.stride());
        for (int x = 0; x < pw_; ++x) {
            // A unit of rounding is allowed (cached gradients); stale art differs by far more.
            std::uint32_t p = ra[x], q = rb[x];
            for (int sh = 0; sh < 32; sh += 8)
                if (std::abs(static_cast<int>((p >> sh) & 0xFF) - static_cast<int>((q >> sh) & 0xFF)) > 2) {
                    ++differ;
                    break;
                }
        }
    }
    if (differ) rt::logLine("desktop: a partial redraw differs from a full redraw in " + std::to_string(differ) +
                            " pixels (damage tracking missed a change)");
}

void GameWindow::present() {
    if (!texture_) return;
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

bool GameWindow::writeScreenshot(const std::string& path) { return frame_ && frame_->writePng(path); }

void GameWindow::toggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

rt::Point GameWindow::toStage(double x, double y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return {};
    return {x * rt::kStageWidth / w, y * rt::kStageHeight / h};
}

void GameWindow::setHandCursor(bool hand) {
    if (hand == handShown_) return;
    handShown_ = hand;
    SDL_SetCursor(hand ? hand_ : arrow_);
}

}  // namespace platform::sdl
