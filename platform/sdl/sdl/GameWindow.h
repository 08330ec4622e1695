#pragma once
// The game's window: an SDL2 window whose own picture (the window surface, shared memory with
// the X server) Cairo draws the stage into, so a frame costs no copy and no second buffer. The
// stage (rt::kStageWidth by rt::kStageHeight) is stretched to the window exactly in both
// directions. Beyond kMaxFrameSide pixels on the longer side, or when the window's picture is
// not 32-bit RGB, the frame is drawn into a picture of its own and copied (scaled) into the
// window's, so the memory a huge window costs stays bounded.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/cairo/SurfaceCanvas.h"
#include "rt/Damage.h"
#include "rt/Geometry.h"

namespace platform::sdl {

struct DesktopOptions;

class GameWindow {
  public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window (needs SDL video initialised); false with a log line on failure.
    bool open(const DesktopOptions& o);
    SDL_Window* window() const { return window_; }
    Uint32 windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

    // Follows the window's pixel size; true when the frame buffer was recreated.
    bool syncSize();
    // Draws what changed on the stage into the frame buffer (everything on the first frame or
    // after a resize) and puts it on screen. False when nothing had changed (nothing drawn).
    bool render();
    // Off: every frame redraws and uploads the whole stage (benchmarks compare the two).
    void setPartialRedraw(bool on) { partial_ = on; }
    // Puts the last frame on screen again (the window was uncovered).
    void present();
    // The last frame as PNG.
    bool writeScreenshot(const std::string& path);
    void toggleFullscreen();
    // Window coordinates (screen points) to stage units.
    rt::Point toStage(double x, double y) const;
    void setHandCursor(bool hand);
    bool handCursorShown() const { return handShown_; }
    // The frame's size in pixels (the window's, up to the cap).
    int pixelWidth() const { return pw_; }
    int pixelHeight() const { return ph_; }
    static constexpr int kMaxFrameSide = 3840;
    int framesDrawn() const { return frames_; }
    int partialFramesDrawn() const { return partialFrames_; }

  private:
    SDL_Window* window_ = nullptr;
    SDL_Surface* screen_ = nullptr;  // the window's picture (SDL owns it)
    SDL_Surface* source_ = nullptr;  // the frame seen as an SDL surface, when it is copied
    std::unique_ptr<cairo::SurfaceCanvas> frame_;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool handShown_ = false;
    int pw_ = 0, ph_ = 0;
    int outW_ = 0, outH_ = 0;  // the window's pixel size
    int frames_ = 0, partialFrames_ = 0;
    bool partial_ = true;
    bool checkDamage_ = false;
    bool direct_ = false;      // the frame is the window's picture itself
    bool screenStale_ = false;  // SDL dropped the window's picture (a resize)
    static int onWindowEvent(void* self, SDL_Event* e);
    void compareWithFullFrame();
    rt::DamageTracker damage_;
};

}  // namespace platform::sdl
