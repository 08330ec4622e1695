// The desktop loop against SDL's offscreen video driver: SDL events become the runtime's
// pointer, key and lifecycle events in stage units, and App::exit ends the loop.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "rt/App.h"
#include "rt/MovieClip.h"
#include "rt/Runtime.h"
#include "sdl/DesktopHost.h"
#include "sdl/GameWindow.h"
#include "sdl/MainLoop.h"
#include "support/Headless.h"

using namespace platform::sdl;

namespace {

class DesktopLoop : public support::HeadlessTest {
  protected:
    void SetUp() override {
        support::HeadlessTest::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_TRUE(win.open(opts));
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        // A target under the window's centre, and a record of what reaches it and the stage.
        target = std::make_shared<rt::Shape>();
        target->setPainter([](rt::Canvas&) {}, {0, 0, 100, 100});
        target->setPosition(350, 190);
        stage().addChild(target);
        for (const char* t : {rt::ev::MouseDown, rt::ev::MouseUp, rt::ev::Click})
            target->addEventListener(t, [this](rt::Event& e) {
                seen.push_back(e.type + "@" + std::to_string(int(e.stageX)) + "," + std::to_string(int(e.stageY)));
            });
        stage().addEventListener(rt::ev::MouseLeave, [this](rt::Event&) { seen.push_back("leave"); });
        stage().addEventListener(rt::ev::KeyDown, [this](rt::Event& e) {
            seen.push_back("key" + std::to_string(static_cast<int>(e.key)));
        });
        rt::App::instance().addEventListener(rt::ev::Activate, [this](rt::Event&) { seen.push_back("activate"); });
        rt::App::instance().addEventListener(rt::ev::Deactivate, [this](rt::Event&) { seen.push_back("deactivate"); });
    }
    void TearDown() override {
        target.reset();
        support::HeadlessTest::TearDown();
        SDL_Quit();
        unsetenv("SDL_VIDEODRIVER");
    }
    // Pushes the events, then runs one turn of the loop (a screenshot due at once ends it).
    void runWith(const std::vector<SDL_Event>& events) {
        for (SDL_Event e : events) SDL_PushEvent(&e);
        DesktopOptions once = opts;
        once.screenshotAfterMs = 0;
        once.screenshotPath = tempDir() + "/turn.png";
        MainLoop loop(win, once, realMs());
        EXPECT_EQ(loop.run(), 0);
    }
    SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = which;
        }
        return e;
    }
    SDL_Event finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.fingerId = 7;
        return e;
    }
    SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = win.windowId();
        return e;
    }
    SDL_Event key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        return e;
    }

    DesktopOptions opts;  // 1200x720: 1.5 window points per stage unit
    GameWindow win;
    std::shared_ptr<rt::Shape> target;
    std::vector<std::string> seen;
};

TEST_F(DesktopLoop, MouseAndTouchArriveInStageUnits) {
    runWith({mouse(SDL_MOUSEBUTTONDOWN, 600, 360), mouse(SDL_MOUSEBUTTONUP, 600, 360),
             // copies SDL makes of touches are skipped: the finger events below stand for them
             mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID),
             finger(SDL_FINGERDOWN, 0.5f, 0.5f), finger(SDL_FINGERUP, 0.5f, 0.5f), window(SDL_WINDOWEVENT_LEAVE)});
    std::vector<std::string> want = {"mouseDown@400,240", "mouseUp@400,240", "click@400,240",
                                     "mouseDown@400,240", "mouseUp@400,240", "click@400,240", "leave"};
    EXPECT_EQ(seen, want);
}

// A press whose release came while the window was hidden or minimised ends when the window is
// back, so the next press and release make a click again.
TEST_F(DesktopLoop, APressReleasedWhileTheWindowWasAwayEndsWhenItIsBack) {
    for (auto [away, back] : {std::pair{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
                              std::pair{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}}) {
        SCOPED_TRACE(int(away));
        seen.clear();
        runWith({mouse(SDL_MOUSEBUTTONDOWN, 600, 360), window(away), window(back), mouse(SDL_MOUSEBUTTONDOWN, 600, 360),
                 mouse(SDL_MOUSEBUTTONUP, 600, 360)});
        std::vector<std::string> want = {"mouseDown@400,240", "deactivate",       "mouseUp@400,240",
                                         "click@400,240",     "activate",         "mouseDown@400,240",
                                         "mouseUp@400,240",   "click@400,240"};
        EXPECT_EQ(seen, want);
    }
}

// A window beyond the frame cap draws a smaller frame of its shape and scales it up.
TEST_F(DesktopLoop, AHugeWindowDrawsACappedFrame) {
    SDL_SetWindowSize(win.window(), 16384, 9830);
    ASSERT_TRUE(win.syncSize());
    EXPECT_EQ(win.pixelWidth(), GameWindow::kMaxFrameSide);
    EXPECT_EQ(win.pixelHeight(), 2304);
    runWith({});
    EXPECT_TRUE(win.framesDrawn() > 0);
    SDL_SetWindowSize(win.window(), 1200, 720);
    ASSERT_TRUE(win.syncSize());
    EXPECT_EQ(win.pixelWidth(), 1200);
    EXPECT_EQ(win.pixelHeight(), 720);
}

TEST_F(DesktopLoop, DeviceKeysAndLifecycleChangesOnly) {
    runWith({key(SDLK_ESCAPE), key(SDLK_BACKSPACE), key(SDLK_F1), key(SDLK_HOME), key(SDLK_a),
             window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED),  // one deactivate
             window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    auto k = [](rt::Key x) { return "key" + std::to_string(static_cast<int>(x)); };
    std::vector<std::string> want = {k(rt::Key::Back), k(rt::Key::Back), k(rt::Key::Menu), k(rt::Key::Home),
                                     "deactivate", "activate"};
    EXPECT_EQ(seen, want);
}

// H is the window's own key: held, the hotspot reveal shows (and a click meanwhile taps
// nothing); released, or the focus gone (its release goes elsewhere), it ends.
TEST_F(DesktopLoop, HoldingHShowsTheRevealUntilReleasedOrTheFocusGoes) {
    rt::Runtime& r = rt::Runtime::get();
    SDL_Event up = key(SDLK_h);
    up.type = SDL_KEYUP;
    runWith({key(SDLK_h), mouse(SDL_MOUSEBUTTONDOWN, 600, 360), mouse(SDL_MOUSEBUTTONUP, 600, 360)});
    EXPECT_TRUE(r.revealing());
    EXPECT_EQ(seen, std::vector<std::string>{"mouseUp@400,240"}) << "no press, no tap, no device key";
    runWith({up});
    EXPECT_FALSE(r.revealing());
    runWith({key(SDLK_h), window(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_FALSE(r.revealing());
}

TEST_F(DesktopLoop, HandCursorOverButtonsAndKeepAwakeTurnsTheScreenSaverOff) {
    auto button = std::make_shared<rt::Sprite>();
    button->buttonMode = true;
    auto art = std::make_shared<rt::Shape>();
    art->setPainter([](rt::Canvas&) {}, {0, 0, 50, 50});
    button->addChild(art);
    button->setPosition(0, 0);
    stage().addChild(button);
    runWith({mouse(SDL_MOUSEMOTION, 30, 30)});  // stage (20,20): on the button
    EXPECT_TRUE(win.handCursorShown());
    runWith({mouse(SDL_MOUSEMOTION, 600, 360)});  // the plain shape in the middle
    EXPECT_FALSE(win.handCursorShown());

    DesktopHost desktop("");
    desktop.keepAwakeChanged(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    desktop.keepAwakeChanged(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(DesktopLoop, AppExitEndsTheLoop) {
    rt::Runtime::get().post([] { rt::App::instance().exit(); });
    MainLoop loop(win, opts, realMs());
    EXPECT_EQ(loop.run(), 0);  // would never return otherwise (ctest's timeout fails it)
    rt::App::instance().reset();
}

TEST_F(DesktopLoop, FramesAreDrawnOnlyWhenSomethingChanged) {
    // A screenshot due at once: each run is one turn, then the picture is written.
    opts.screenshotAfterMs = 0;
    opts.screenshotPath = tempDir() + "/frame.png";
    auto oneTurn = [this] {
        MainLoop loop(win, opts, realMs());
        return loop.run();
    };
    ASSERT_EQ(oneTurn(), 0);
    EXPECT_EQ(win.framesDrawn(), 1);
    EXPECT_EQ(oneTurn(), 0);
    EXPECT_EQ(win.framesDrawn(), 1) << "an idle turn draws nothing";
    target->setX(360);
    EXPECT_EQ(oneTurn(), 0);
    EXPECT_EQ(win.framesDrawn(), 2);
    EXPECT_EQ(win.partialFramesDrawn(), 1);
    FILE* f = std::fopen(opts.screenshotPath.c_str(), "rb");
    EXPECT_NE(f, nullptr);
    if (f) std::fclose(f);
}

// A tap after the loop slept a while starts its animation at the tap, not with the frames of
// the sleep played at once behind it.
TEST_F(DesktopLoop, InputAfterAnIdleSleepLandsAtItsOwnTime) {
    auto clip = std::make_shared<rt::MovieClip>();
    clip->setTotalFrames(60);
    clip->begin();
    clip->stop();
    stage().addChild(clip);
    double clickedAt = -1;
    target->addEventListener(rt::ev::MouseDown, [&](rt::Event&) {
        clickedAt = realMs();
        clip->play();
    });
    DesktopOptions o = opts;
    o.screenshotAfterMs = 1200;  // well after the tap, even on a loaded machine
    o.screenshotPath = tempDir() + "/idle.png";
    const double start = realMs();
    std::thread tapper([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(450));
        SDL_Event down = mouse(SDL_MOUSEBUTTONDOWN, 600, 360);
        SDL_PushEvent(&down);
    });
    MainLoop loop(win, o, start);
    EXPECT_EQ(loop.run(), 0);
    const double end = realMs();
    tapper.join();
    ASSERT_GT(clickedAt, 0) << "the tap never arrived";
    const int advanced = clip->currentFrame() - 1;
    EXPECT_LE(advanced, (end - clickedAt) / (1000.0 / 24) + 2)
        << "frames run after the tap: " << advanced << " in " << (end - clickedAt) << " ms";
}

}  // namespace
