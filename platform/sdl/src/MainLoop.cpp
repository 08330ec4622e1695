#include "sdl/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "rt/App.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/Store.h"
#include "sdl/InputMap.h"

namespace platform::sdl {

namespace {
constexpr double kMinTurnMs = 1000.0 / 60;  // no faster than the display when nothing waits
constexpr double kMaxWaitMs = 1000;          // wake now and then even with nothing due
constexpr double kNetPollMs = 10;            // downloads in flight are polled this often
}  // namespace

double realMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

MainLoop::MainLoop(GameWindow& w, const DesktopOptions& o, double startMs) : win_(w), opts_(o), start_(startMs) {}

void MainLoop::pointer(const char* kind, rt::Point p) {
    std::string k = kind;
    rt::Runtime::get().post([k, p] {
        rt::Stage& s = rt::Runtime::get().stage();
        if (k == "down")
            s.pointerDown(p);
        else if (k == "up")
            s.pointerUp(p);
        else if (k == "move")
            s.pointerMove(p);
        else if (k == "release")  // at the last point the stage knows
            s.pointerUp({s.mouseX(), s.mouseY()});
        else
            s.pointerLeave();
    });
}

void MainLoop::wheel(const SDL_MouseWheelEvent& w) {
    if (w.which == SDL_TOUCH_MOUSEID) return;
    // Notches away from the user are positive; a flipped wheel (natural scrolling) reports them
    // the other way round.
    double notches = w.preciseY * (w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
    if (notches == 0) return;
    rt::Runtime::get().post([notches] {
        rt::Stage& s = rt::Runtime::get().stage();
        s.pointerWheel({s.mouseX(), s.mouseY()}, notches);
    });
}

void MainLoop::key(SDL_Keycode k, bool down) {
    rt::Key dk = deviceKeyFor(k);
    if (dk == rt::Key::None) return;
    SDL_Window* w = win_.window();
    rt::Runtime::get().post([dk, down, w] {
        rt::Stage& s = rt::Runtime::get().stage();
        if (!down) {
            s.keyUp(dk);
            return;
        }
        bool runDefault = s.keyDown(dk);
        // Home's default sends the app to the background, as on a phone. Back and menu have
        // no default here: the game gives them their meaning (the app never quits by itself).
        if (runDefault && dk == rt::Key::Home) SDL_MinimizeWindow(w);
    });
}

// Holding H outlines what answers a tap; the key is the window's own, not a device key.
void MainLoop::reveal(bool on) {
    rt::Runtime::get().post([on] { rt::Runtime::get().setReveal(on); });
}

void MainLoop::setActive(bool on) {
    if (on == active_) return;
    active_ = on;
    rt::Runtime::get().post([on] {
        if (on)
            rt::App::instance().activate();
        else
            rt::App::instance().deactivate();
    });
}

void MainLoop::updateCursor() {
    rt::Stage& s = rt::Runtime::get().stage();
    win_.setHandCursor(s.handCursorAt({s.mouseX(), s.mouseY()}));
}

void MainLoop::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.windowID != win_.windowId()) break;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (win_.syncSize()) rt::Runtime::get().markDirty();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    win_.present();
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    pointer("leave", {});
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    unmapped_ = true;
                    setActive(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    reveal(false);  // the key's release goes to another window
                    setActive(false);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    // A press whose release happened while the window was away never gets
                    // its release: end it where the pointer was, so the next press is a press.
                    if (unmapped_ && (buttonDown_ || fingerDown_)) {
                        pointer("release", {});
                        buttonDown_ = fingerDown_ = false;
                    }
                    unmapped_ = false;
                    setActive(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    setActive(true);
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touch arrives as finger events; the mouse copies SDL makes of them are skipped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            buttonDown_ = e.type == SDL_MOUSEBUTTONDOWN;
            pointer(e.type == SDL_MOUSEBUTTONDOWN ? "down" : "up", win_.toStage(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pointer("move", win_.toStage(e.motion.x, e.motion.y));
            pointerMoved_ = true;
            break;
        case SDL_MOUSEWHEEL:
            wheel(e.wheel);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // One finger is the pointer; others are ignored until it lifts.
            if (e.type == SDL_FINGERDOWN && !fingerDown_) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
            } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
                break;
            }
            rt::Point p{std::clamp(static_cast<double>(e.tfinger.x), 0.0, 1.0) * rt::kStageWidth,
                        std::clamp(static_cast<double>(e.tfinger.y), 0.0, 1.0) * rt::kStageHeight};
            if (e.type == SDL_FINGERDOWN) {
                pointer("move", p);
                pointer("down", p);
            } else if (e.type == SDL_FINGERMOTION) {
                pointer("move", p);
            } else {
                pointer("up", p);
                fingerDown_ = false;
            }
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11) {
                if (!e.key.repeat) win_.toggleFullscreen();
                break;
            }
            if (e.key.keysym.sym == SDLK_h) {
                if (!e.key.repeat) reveal(true);
                break;
            }
            if (!e.key.repeat) key(e.key.keysym.sym, true);
            break;
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_h) {
                reveal(false);
                break;
            }
            key(e.key.keysym.sym, false);
            break;
        default:
            break;
    }
}

double MainLoop::waitTime(double turnStart) {
    rt::Runtime& rt = rt::Runtime::get();
    double due = pacer_.plan();
    double wait = std::isfinite(due) ? due : kMaxWaitMs;
    if (rt.host().http().active() > 0) wait = std::min(wait, kNetPollMs);
    if (opts_.screenshotAfterMs >= 0) wait = std::min(wait, start_ + opts_.screenshotAfterMs - realMs());
    // Keep to the display rate when something is due at once (a running tween).
    wait = std::max(wait, turnStart + kMinTurnMs - realMs());
    return std::clamp(wait, 0.0, kMaxWaitMs);
}

int MainLoop::run() {
    rt::Runtime& rt = rt::Runtime::get();
    while (!quit_) {
        double turnStart = realMs();
        // After a sleep the clock catches up before the input that ended it is delivered.
        pacer_.catchUp(turnStart);
        if (hasWoken_) {
            hasWoken_ = false;
            handle(woken_);
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);

        // The pixel size can change without a resize event (moved to a screen of another
        // density).
        if (win_.syncSize()) rt.markDirty();

        pacer_.turn(turnStart);  // input that came with a quit is still delivered
        if (quit_ || rt::App::instance().exitRequested()) break;

        bool redraw = rt.needsRedraw() && win_.render();
        rt.clearDirty();
        if (redraw) {
            if (!firstFrameLogged_) {
                firstFrameLogged_ = true;
                auto epoch = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
                rt::logLine("desktop: first frame on screen " + std::to_string(std::lround(realMs() - start_)) +
                            " ms after start (epoch ms " + std::to_string(epoch) + ")");
            }
        }

        // What lies under a still pointer can change too (a view slid in), so redraws count.
        if (redraw || pointerMoved_) updateCursor();
        pointerMoved_ = false;

        if (opts_.screenshotAfterMs >= 0 && realMs() - start_ >= opts_.screenshotAfterMs) {
            logFrameCount();
            bool ok = win_.writeScreenshot(opts_.screenshotPath);
            rt::logLine(ok ? "desktop: screenshot written to " + opts_.screenshotPath
                           : "desktop: could not write the screenshot to " + opts_.screenshotPath);
            return ok ? 0 : 1;
        }

        double wait = waitTime(turnStart);
        if (wait >= 1 && SDL_WaitEventTimeout(&woken_, static_cast<int>(wait))) hasWoken_ = true;
    }
    logFrameCount();
    return 0;
}

void MainLoop::logFrameCount() {
    rt::logLine("desktop: " + std::to_string(win_.framesDrawn()) + " frames drawn, " +
                std::to_string(win_.partialFramesDrawn()) + " of them partial");
}

}  // namespace platform::sdl
