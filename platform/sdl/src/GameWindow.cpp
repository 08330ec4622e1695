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
    SDL_DelEventWatch(&GameWindow::onWindowEvent, this);
    frame_.reset();
    if (source_) SDL_FreeSurface(source_);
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
    // A resize frees the window's picture inside SDL, before the event reaches the loop: the
    // watch hears of it at once, so no frame is drawn into freed memory.
    SDL_AddEventWatch(&GameWindow::onWindowEvent, this);
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    // SDL turns the screen saver off for every window; the game asks for that itself through
    // keep-awake.
    SDL_EnableScreenSaver();
    syncSize();
    if (!frame_) return false;
    const char* video = SDL_GetCurrentVideoDriver();
    rt::logLine(std::string("desktop: video driver ") + (video ? video : "?") + ", frame " +
                (direct_ ? "drawn in the window's picture" : "copied into the window's picture"));
    return true;
}

int GameWindow::onWindowEvent(void* self, SDL_Event* e) {
    auto* w = static_cast<GameWindow*>(self);
    if (e->type == SDL_WINDOWEVENT && w->window_ && e->window.windowID == SDL_GetWindowID(w->window_) &&
        (e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e->window.event == SDL_WINDOWEVENT_RESIZED)) {
        w->screenStale_ = true;
        if (w->direct_) w->frame_.reset();
    }
    return 0;
}

bool GameWindow::syncSize() {
    if (!window_) return false;
    if (!screenStale_ && frame_ && screen_) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        if (w == outW_ && h == outH_) return false;
    }
    // Asking for the picture again makes SDL build it at the window's new size.
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s || s->w <= 0 || s->h <= 0 || !s->pixels) {
        if (!frame_) rt::logLine(std::string("desktop: cannot get the window's picture (") + SDL_GetError() + ")");
        frame_.reset();
        screen_ = nullptr;
        outW_ = outH_ = 0;
        return false;
    }
    screenStale_ = false;
    const int w = s->w, h = s->h;
    // The frame keeps the window's shape, at most kMaxFrameSide pixels on its longer side.
    int fw = w, fh = h;
    if (std::max(w, h) > kMaxFrameSide) {
        const double sc = static_cast<double>(kMaxFrameSide) / std::max(w, h);
        fw = std::max(1, static_cast<int>(std::lround(w * sc)));
        fh = std::max(1, static_cast<int>(std::lround(h * sc)));
    }
    frame_.reset();
    if (source_) SDL_FreeSurface(source_);
    source_ = nullptr;
    // Cairo's ARGB32 is SDL's ARGB8888 word for word (both native-endian 32-bit words); an
    // RGB888 picture ignores the top byte, which an opaque stage fills with 0xFF anyway.
    const Uint32 fmt = s->format->format;
    direct_ = fw == w && fh == h && (fmt == SDL_PIXELFORMAT_ARGB8888 || fmt == SDL_PIXELFORMAT_RGB888) &&
              s->pitch % 4 == 0 && !SDL_MUSTLOCK(s);
    if (direct_) {
        frame_ = std::make_unique<cairo::SurfaceCanvas>(static_cast<unsigned char*>(s->pixels), w, h, s->pitch);
    } else {
        frame_ = std::make_unique<cairo::SurfaceCanvas>(fw, fh);
        source_ = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(frame_->pixels()), fw, fh, 32,
                                                     frame_->stride(), SDL_PIXELFORMAT_ARGB8888);
        if (!source_) {
            rt::logLine(std::string("desktop: cannot wrap the frame for copying (") + SDL_GetError() + ")");
            frame_.reset();
            screen_ = nullptr;
            outW_ = outH_ = 0;
            return false;
        }
        SDL_SetSurfaceBlendMode(source_, SDL_BLENDMODE_NONE);
    }
    screen_ = s;
    SDL_GetWindowSize(window_, &outW_, &outH_);
    pw_ = fw;
    ph_ = fh;
    damage_.reset();
    return true;
}

bool GameWindow::render() {
    if (!frame_ || !screen_) return false;
    FrameUpdate u = renderFrame(*frame_, damage_, partial_);
    if (!u.drawn) return false;
    if (checkDamage_ && !u.full) compareWithFullFrame();
    ++frames_;
    if (!u.full) ++partialFrames_;
    if (!direct_) {
        // A copied frame goes up whole: scaled, its changed parts have other places in the window.
        SDL_Rect all{0, 0, screen_->w, screen_->h};
        if (pw_ == screen_->w && ph_ == screen_->h)
            SDL_BlitSurface(source_, nullptr, screen_, nullptr);
        else
            SDL_BlitScaled(source_, nullptr, screen_, &all);
        SDL_UpdateWindowSurface(window_);
    } else if (u.full) {
        SDL_UpdateWindowSurface(window_);
    } else {
        // The window's picture keeps its content between updates: the changed parts are enough.
        std::vector<SDL_Rect> rects;
        rects.reserve(u.boxes.size());
        for (const PixelBox& b : u.boxes) rects.push_back({b.x, b.y, b.w, b.h});
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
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
    if (screen_ && !screenStale_) SDL_UpdateWindowSurface(window_);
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
