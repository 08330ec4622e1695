// Deactivation and activation, the reactivation interstitial, the device keys and the delay.
#include <gtest/gtest.h>

#include "ShellAppFixture.h"
#include "ads/AdIosUtil.h"
#include "app/Delay.h"
#include "controller/manager/KeyboardManager.h"
#include "debug/MovieMonitor.h"
#include "model/LibConsts.h"
#include "rt/App.h"
#include "rt/Dialogs.h"
#include "rt/Log.h"
#include "rt/Sound.h"
#include "rt/Stage.h"
#include "rt/Time.h"

namespace {

using model::LibConsts;

class Lifecycle : public shelltest::ShellApp {
  protected:
    // Every test begins past the 5000 ms splash, with the ad utility enabled. An ASSERT that fails
    // here ends the set-up and keeps the test body from running on a half-started app.
    void SetUp() override {
        ShellApp::SetUp();
        ASSERT_TRUE(launchApp());
        advance(6000);  // the manifest load has ended and the splash is gone
        ASSERT_FALSE(doc->splash);
        ASSERT_TRUE(ads::AdIosUtil::getInstance().enable());
    }
    // The count runs on through a test, so callers take it before and after a step and compare the
    // difference.
    int interstitialRequests() { return ads::AdIosUtil::getInstance().numInterstitials; }
    // The clock moves only between the two calls, so ms is the length of the absence. The host
    // gets a turn after each call, before anything is measured or checked.
    void away(double ms) {
        rt::App::instance().deactivate();
        host().turn();
        advance(ms);
        rt::App::instance().activate();
        host().turn();
    }
};

TEST_F(Lifecycle, InterstitialOnlyAfterTwoMinutesAway) {
    // The limit is inclusive: 119999 ms away shows nothing, 120000 ms shows one. The 1 ms case
    // follows a long wait, so it passes only if the absence is counted from the latest
    // deactivation and not from an earlier one.
    struct Case {
        double awayMs;
        int shown;
    } const cases[] = {{119999, 0}, {120000, 1}, {1, 0}, {300000, 1}};
    for (const auto& c : cases) {
        int before = interstitialRequests();
        away(c.awayMs);
        EXPECT_EQ(interstitialRequests() - before, c.shown) << c.awayMs;
        if (!c.shown) continue;
        // After one was shown, a further activation without a deactivation in between shows none.
        before = interstitialRequests();
        // 200000 ms is well past the 120000 ms limit. If the deactivation time of the absence just
        // ended still counted, this activation would request a second interstitial.
        advance(200000);
        rt::App::instance().activate();
        host().turn();
        EXPECT_EQ(interstitialRequests(), before) << c.awayMs;
    }
}

TEST_F(Lifecycle, ActivationBeforeAnyDeactivationShowsNone) {
    int before = interstitialRequests();
    // Longer than the two-minute limit, so elapsed time alone must not be enough for a request.
    advance(130000);
    rt::App::instance().activate();
    host().turn();
    EXPECT_EQ(interstitialRequests(), before);
    // The largest signed 32-bit value stands here while no deactivation has been noted. A smaller
    // clock reading minus this value is negative, so it cannot reach the limit.
    EXPECT_EQ(doc->m_lastDeactiveTime, 2147483647);
}

TEST_F(Lifecycle, BackgroundIsSilentAndInactive) {
    // Drops the lines of the launch, so the log checks below can match only what this test causes.
    rt::clearRecentLog();
    rt::App::instance().deactivate();
    host().turn();
    EXPECT_FALSE(LibConsts::isActvated);
    EXPECT_EQ(rt::SoundMixer::volume(), 0);
    // Exact equality holds because the clock has not been advanced since the deactivation.
    EXPECT_EQ(doc->m_lastDeactiveTime, rt::getTimer());
    EXPECT_TRUE(rt::logContains("Traced Log:\tonDeactivate "));
    advance(10);
    rt::App::instance().activate();
    host().turn();
    EXPECT_TRUE(LibConsts::isActvated);
    EXPECT_EQ(rt::SoundMixer::volume(), 1);
    EXPECT_TRUE(rt::App::instance().keepAwake());
    EXPECT_TRUE(rt::logContains("Traced Log:\tonActivate "));
    EXPECT_TRUE(rt::App::instance().ambientAudio());
}

TEST_F(Lifecycle, BackKeyOpensTheQuitDialogInsteadOfLeaving) {
    // keyDown() returns whether the key's default action should still run. False is what keeps the
    // app from leaving, and the quit dialog opens in its place.
    bool runDefault = stage().keyDown(rt::Key::Back);
    host().turn();
    EXPECT_FALSE(runDefault);
    EXPECT_FALSE(rt::App::instance().exitRequested());
    EXPECT_TRUE(rt::Dialogs::isOpen());
    // Only the press is held back; the release keeps its default action.
    EXPECT_TRUE(stage().keyUp(rt::Key::Back));
}

TEST_F(Lifecycle, MenuKeyTogglesTheMonitorOnlyInDebugBuilds) {
    auto& keys = controller::KeyboardManager::getInstance();
    stage().keyDown(rt::Key::Menu);
    stage().keyDown(rt::Key::Home);
    EXPECT_FALSE(keys.monitor);
    // Taken after the presses with debugging off, as the base for the count below. The first Menu
    // press in debug mode must add exactly one child.
    int children = stage().numChildren();
    EXPECT_TRUE(stage().keyDown(rt::Key::Home));

    LibConsts::isDebug = true;
    stage().keyDown(rt::Key::Menu);
    ASSERT_TRUE(keys.monitor);
    EXPECT_EQ(stage().numChildren(), children + 1);
    EXPECT_TRUE(keys.monitor->visible());
    stage().keyDown(rt::Key::Menu);
    // The second press hides the monitor but keeps the object, so the pointer can still be used
    // and the third press shows the same one.
    EXPECT_FALSE(keys.monitor->visible());
    // Shown again, it comes back on top of whatever was added since.
    stage().addChild(std::make_shared<rt::Sprite>());
    stage().keyDown(rt::Key::Menu);
    EXPECT_TRUE(keys.monitor->visible());
    EXPECT_EQ(stage().getChildIndex(keys.monitor.get()), stage().numChildren() - 1);
}

class Headless : public support::HeadlessTest {};

TEST_F(Headless, DelayCallsOnceAndLeavesNothingPending) {
    // Compared at the end, so timers that were already pending do not matter.
    int pending = rt::pendingTimerCount();
    int calls = 0;
    rt::Json got;
    app::Delay::doIt(100, [&] { ++calls; });
    app::Delay::doIt(50, [&](const rt::Json& args) { got = args; }, rt::Json{1, "a"});
    // At 99 ms the 50 ms call has run with its argument list, while the 100 ms call is still one
    // millisecond away.
    advance(99);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(got, (rt::Json{1, "a"}));
    advance(1);
    EXPECT_EQ(calls, 1);
    // A repeating 100 ms timer would fire ten more times in this span.
    advance(1000);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rt::pendingTimerCount(), pending);
}

TEST_F(Headless, MonitorOnStageRefreshesOnceASecond) {
    auto m = std::make_shared<debug::MovieMonitor>();
    stage().addChild(m);
    // One second on the clock is not yet enough for a sample; the first one is there by 1100 ms.
    advance(1000);
    EXPECT_TRUE(m->fpsVector.empty());
    EXPECT_EQ(m->value("FPS: "), "-");
    advance(100);
    ASSERT_EQ(m->fpsVector.size(), 1u);
    EXPECT_EQ(m->value("FPS: "), "24 / 24");
    // Only the part from the slash on is compared, so the figure before it is left open.
    EXPECT_EQ(m->value("Width: ").substr(m->value("Width: ").find('/')), "/ 800");
    EXPECT_EQ(m->value("Children: "), std::to_string(debug::MovieMonitor::countChildren(stage())));
    EXPECT_NE(m->field()->text().find("FPS MONITOR"), std::string::npos);
}

}  // namespace
