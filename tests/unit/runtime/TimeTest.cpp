// Timers, delays and tweens on the virtual clock.
#include <gtest/gtest.h>

#include <regex>

#include "rt/MovieClip.h"
#include "rt/Time.h"
#include "rt/Tween.h"
#include "support/Headless.h"

namespace {

using Fired = std::vector<std::pair<std::string, int>>;

struct TimeTest : support::HeadlessTest {
    Fired fired;
    // The clock is read when the returned function runs, not when it is made, so each entry
    // carries its firing time. The text is captured by value; the fixture must outlive the
    // callback.
    std::function<void()> note(const std::string& what) {
        return [this, what] { fired.emplace_back(what, rt::getTimer()); };
    }
};

TEST_F(TimeTest, TimersAndDelaysFireInTimeOrder) {
    rt::delay(300, note("a"));
    rt::delay(100, note("b"));
    // Three ticks 150 apart fall at 150, 300 and 450, and the completion comes at the same moment
    // as the last tick.
    auto t = rt::Timer::create(150, 3);
    // The count already includes the tick being reported, so the first one reads "tick1". The
    // trailing call runs the note at once.
    t->addEventListener(rt::ev::Timer, [&](rt::Event&) { note("tick" + std::to_string(t->currentCount()))(); });
    t->addEventListener(rt::ev::TimerComplete, [&](rt::Event&) { note("done")(); });
    t->start();
    rt::delay(100, note("c"));  // same moment as b, scheduled later: runs after it
    rt::delay(0, note("zero"));
    // One long advance still stops at each due moment: the entries are stamped 100, 150 and so on,
    // not 1000.
    advance(1000);
    // At 300 the delay scheduled at 0 goes before the tick scheduled at 150.
    EXPECT_EQ(fired, (Fired{{"zero", 0}, {"b", 100}, {"c", 100}, {"tick1", 150}, {"a", 300}, {"tick2", 300},
                            {"tick3", 450}, {"done", 450}}));
    EXPECT_FALSE(t->running());
    EXPECT_EQ(rt::pendingTimerCount(), 0);
    EXPECT_EQ(rt::getTimer(), 1000);
}

TEST_F(TimeTest, DelayScheduledByADelayRunsAtItsOwnTime) {
    rt::delay(100, [this] {
        note("outer")();
        rt::delay(50, note("inner"));
    });
    // Stops between the two: the inner delay counts from the outer's firing at 100, so it is due
    // at 150 and must still be waiting at 120.
    advance(120);
    EXPECT_EQ(fired, (Fired{{"outer", 100}}));
    advance(100);
    EXPECT_EQ(fired, (Fired{{"outer", 100}, {"inner", 150}}));
}

TEST_F(TimeTest, GuardedDelayOfARemovedClipDoesNotFire) {
    auto kept = std::make_shared<rt::MovieClip>();
    auto gone = std::make_shared<rt::MovieClip>();
    stage().addChild(kept);
    stage().addChild(gone);
    rt::delay(100, note("kept"), kept);
    rt::delay(100, note("gone"), gone);
    rt::delay(100, note("unguarded"));
    // Removing the clip and then resetting the local pointer drops both references taken here
    // before the delay falls due. "kept" has the same delay but stays on the stage, which shows
    // that the guard alone makes the difference.
    stage().removeChild(gone.get());
    gone.reset();
    advance(200);
    EXPECT_EQ(fired, (Fired{{"kept", 100}, {"unguarded", 100}}));
}

TEST_F(TimeTest, CancelledDelaysAndStoppedOrDestroyedTimersStayQuiet) {
    auto h = rt::delay(100, note("cancelled"));
    rt::cancelDelay(h);
    // Without a count the timer goes on until stopped. If the stop inside its handler had no
    // effect, the 500 units below would give ten entries instead of one.
    auto stopped = rt::Timer::create(50);
    stopped->addEventListener(rt::ev::Timer, [&](rt::Event&) {
        note("stopped")();
        stopped->stop();  // from its own handler
    });
    stopped->start();
    auto destroyed = rt::Timer::create(50);
    destroyed->addEventListener(rt::ev::Timer, [&](rt::Event&) { note("destroyed")(); });
    destroyed->start();
    // Dropping the pointer to a running timer must be enough to silence it; its handler does not
    // capture the timer, so it holds no reference that would keep it alive.
    destroyed.reset();
    advance(500);
    EXPECT_EQ(fired, (Fired{{"stopped", 50}}));
    EXPECT_EQ(rt::pendingTimerCount(), 0);
    // A reset timer counts again from 0.
    stopped->reset();
    stopped->start();
    advance(50);
    // The earlier run left a count of 1, so without the reset this tick would make it 2.
    EXPECT_EQ(stopped->currentCount(), 1);
}

TEST_F(TimeTest, EasesStartAtZeroAndEndAtOne) {
    // Halfway, the quadratic gives 1 - 0.5 * 0.5 = 0.75 and the exponential 1 - 2^(-10 * 0.5) =
    // 0.96875.
    const std::tuple<rt::Ease, double, double> cases[] = {
        {rt::Ease::QuadOut, 0.5, 0.75},
        {rt::Ease::ExpoOut, 0.5, 1 - std::pow(2.0, -5)},
        {rt::Ease::Linear, 0.25, 0.25},
    };
    for (auto [ease, t, v] : cases) {
        EXPECT_DOUBLE_EQ(rt::Tween::easeValue(ease, 0), 0);
        // The bare exponential formula reaches only 1 - 2^-10, about 0.999, at the end. This check
        // needs the exact 1, so that a finished tween lands on its target.
        EXPECT_DOUBLE_EQ(rt::Tween::easeValue(ease, 1), 1);
        EXPECT_NEAR(rt::Tween::easeValue(ease, t), v, 1e-12);
    }
}

TEST_F(TimeTest, TweensMoveByTheirEaseAndCompleteInEndOrder) {
    auto a = std::make_shared<rt::Shape>();
    auto b = std::make_shared<rt::Shape>();
    auto c = std::make_shared<rt::Shape>();
    for (auto& s : {a, b, c}) stage().addChild(s);
    rt::TweenProps toA;
    toA.x = 100;
    toA.visible = false;
    rt::Tween::to(a, 0.5, toA, rt::Ease::QuadOut, note("a"));
    rt::TweenProps toB;
    toB.alpha = 0;
    rt::Tween::to(b, 0.2, toB, rt::Ease::ExpoOut, note("b"));
    rt::TweenProps toC;
    toC.y = -40;
    rt::Tween::to(c, 0.2, toC, rt::Ease::Linear, note("c"));
    // At 250 the first tween is half done: 0.75 of the way to 100 is 75. The other two both ended
    // at 200 and complete in the order they were created.
    advance(250);
    EXPECT_EQ(fired, (Fired{{"b", 200}, {"c", 200}}));
    EXPECT_DOUBLE_EQ(a->x(), 75);  // quadratic out, half way
    EXPECT_TRUE(a->visible());
    EXPECT_DOUBLE_EQ(b->alpha(), 0);
    EXPECT_DOUBLE_EQ(c->y(), -40);
    advance(300);
    EXPECT_EQ(fired, (Fired{{"b", 200}, {"c", 200}, {"a", 500}}));
    EXPECT_DOUBLE_EQ(a->x(), 100);
    EXPECT_FALSE(a->visible()) << "visible is applied at the end";
    EXPECT_EQ(rt::Tween::activeCount(), 0);
}

TEST_F(TimeTest, TweenOfAGoneTargetIsDroppedWithoutCompletion) {
    auto s = std::make_shared<rt::Shape>();
    rt::TweenProps p;
    p.x = 10;
    rt::Tween::to(s, 0.1, p, rt::Ease::QuadOut, note("done"));
    // The tween must not keep its target alive: once this pointer is gone, it ends without running
    // its completion.
    s.reset();
    advance(500);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(rt::Tween::activeCount(), 0);
}

TEST_F(TimeTest, NewerTweenTakesOverSharedProperties) {
    auto s = std::make_shared<rt::Shape>();
    rt::TweenProps xy;
    xy.x = 100;
    xy.y = 100;
    rt::Tween::to(s, 1.0, xy, rt::Ease::Linear, note("xy"));
    rt::TweenProps x;
    x.x = -100;
    // Takes x from the running tween, which keeps y and its own completion. If the older one still
    // moved x, it would leave it at 100 when it ends at 1000, not at -100.
    rt::Tween::to(s, 0.5, x, rt::Ease::Linear, note("x"));
    rt::TweenProps onlyY;
    onlyY.y = 0;
    advance(1000);
    EXPECT_DOUBLE_EQ(s->x(), -100);
    EXPECT_DOUBLE_EQ(s->y(), 100);
    EXPECT_EQ(fired, (Fired{{"x", 500}, {"xy", 1000}}));
    // A tween whose every property was taken over is gone, with no completion.
    fired.clear();
    // The clock stands at 1000 here, so the second tween ends at 1200. The first would have ended
    // at 2000, well within the next advance, so its missing entry means it was dropped and not
    // merely unfinished.
    rt::Tween::to(s, 1.0, onlyY, rt::Ease::Linear, note("first"));
    rt::Tween::to(s, 0.2, onlyY, rt::Ease::Linear, note("second"));
    advance(2000);
    EXPECT_EQ(fired, (Fired{{"second", 1200}}));
}

TEST_F(TimeTest, LocalDateTextShowsTheZoneOffset) {
    // Offsets are minutes east of GMT, shown as hours and minutes: 330 is 5 * 60 + 30, giving
    // +0530. Zero takes the plus sign.
    const std::pair<int, const char*> cases[] = {{330, "GMT+0530"}, {-480, "GMT-0800"}, {0, "GMT+0000"}};
    for (auto [minutes, zone] : cases) {
        rt::setTimeZoneOffsetMinutesForTest(minutes);
        std::string s = rt::localDateText();
        EXPECT_NE(s.find(zone), std::string::npos) << s;
        EXPECT_TRUE(std::regex_match(s, std::regex("(Sun|Mon|Tue|Wed|Thu|Fri|Sat) [A-Z][a-z]{2} [0-9]{1,2} "
                                                   "[0-9]{2}:[0-9]{2}:[0-9]{2} GMT[+-][0-9]{4} [0-9]{4}")))
            << s;
    }
    rt::setTimeZoneOffsetMinutesForTest(INT32_MIN);
}

}  // namespace
