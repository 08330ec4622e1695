#pragma once
// The desktop loop: SDL events become posted runtime input, each turn calls
// rt::Runtime::tick with the real elapsed time, the window is redrawn only when the runtime
// says something changed, and between turns the thread sleeps in SDL_WaitEventTimeout until
// the next due moment (an idle title costs next to nothing).
// Lifecycle: minimise or focus loss is deactivate, restore or focus is activate (only on a
// change of state). App::exit or closing the window ends the loop. Holding H shows the hotspot
// reveal (rt/Reveal.h) until it is released or the window loses the focus.
#include <string>

#include "rt/FramePacer.h"
#include "sdl/DesktopOptions.h"
#include "sdl/GameWindow.h"

namespace platform::sdl {

class MainLoop {
  public:
    // startMs: realMs() at the process start (the first-frame figure and --screenshot-after).
    MainLoop(GameWindow& w, const DesktopOptions& o, double startMs);
    // Runs until the game ends; returns the process exit code.
    int run();

  private:
    void handle(const SDL_Event& e);
    void pointer(const char* kind, rt::Point p);
    void key(SDL_Keycode k, bool down);
    void reveal(bool on);
    void wheel(const SDL_MouseWheelEvent& w);
    void setActive(bool on);
    void updateCursor();
    // How long to sleep before the next turn (the pacer's plan, bounded for polls and the
    // display rate).
    double waitTime(double turnStart);
    void logFrameCount();

    GameWindow& win_;
    DesktopOptions opts_;
    double start_;  // real ms of the process start, for the first-frame figure
    bool quit_ = false;
    bool active_ = true;
    bool firstFrameLogged_ = false;
    bool pointerMoved_ = false;
    bool buttonDown_ = false;  // the left button was pressed and not yet released
    bool unmapped_ = false;    // the window is minimised or hidden
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    // The event that ended the last sleep, handled once the clock has caught up.
    SDL_Event woken_{};
    bool hasWoken_ = false;
    rt::FramePacer pacer_;
};

// Real time in ms (monotonic).
double realMs();

}  // namespace platform::sdl
