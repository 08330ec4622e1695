// The pacer turns a backend's real clock into runtime ticks: an overlong sleep is replayed only
// a little past its plan, input after a wait comes after the clock caught up, and turns at the
// display rate are not split.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rt/FramePacer.h"
#include "rt/Time.h"
#include "rt/Tween.h"
#include "support/Headless.h"

namespace {

struct FramePacerTest : support::HeadlessTest {
    rt::FramePacer pacer;
    rt::Runtime& runtime() { return rt::Runtime::get(); }
    // A backend's turn: the tick, then the picture drawn (no redraw waits).
    void turn(double realMs) {
        pacer.turn(realMs);
        runtime().clearDirty();
    }
    // Input as a backend posts it: it records the runtime's clock when it is delivered.
    void input(std::vector<std::string>& log) {
        runtime().post([this, &log] { log.push_back("input at " + std::to_string(std::lround(runtime().now()))); });
    }
};

TEST_F(FramePacerTest, AnOverlongSleepIsReplayedOnlyPastItsPlan) {
    auto timer = rt::Timer::create(1000);
    timer->start();
    const double real = 50000;  // the backend's clock, unrelated to the runtime's
    const double start = runtime().now();
    turn(real);
    EXPECT_EQ(runtime().now(), start) << "the first turn has nothing to measure";
    ASSERT_DOUBLE_EQ(pacer.plan(), 1000);

    // The machine was suspended for an hour in a sleep meant to last a second.
    pacer.catchUp(real + 3600e3);
    turn(real + 3600e3);
    EXPECT_DOUBLE_EQ(runtime().now(), start + 1000 + rt::FramePacer::kMaxOverrunMs);
    EXPECT_EQ(timer->currentCount(), 1) << "the timer's periods of the whole sleep were replayed";

    // A sleep that ends early (input) is replayed in full.
    ASSERT_DOUBLE_EQ(pacer.plan(), 750);
    turn(real + 3600e3 + 500);
    EXPECT_DOUBLE_EQ(runtime().now(), start + 1750);
}

TEST_F(FramePacerTest, InputAfterAWaitIsDeliveredAtTheTimeItCame) {
    std::vector<std::string> log;
    const double start = runtime().now();
    rt::delay(300, [&] { log.push_back("delay"); });
    turn(0);
    ASSERT_DOUBLE_EQ(pacer.plan(), 300);

    // The sleep ends early at 200 with a press: the clock moves first, the press comes at 200.
    pacer.catchUp(200);
    input(log);
    turn(200);
    EXPECT_DOUBLE_EQ(runtime().now(), start + 200);
    // A press at 500, after the delay was due: the delay runs first.
    pacer.plan();
    pacer.catchUp(500);
    input(log);
    turn(500);
    EXPECT_EQ(log, (std::vector<std::string>{"input at " + std::to_string(std::lround(start + 200)), "delay",
                                             "input at " + std::to_string(std::lround(start + 500))}));
}

TEST_F(FramePacerTest, TurnsAtTheDisplayRateAreNotSplit) {
    std::vector<std::string> log;
    auto shape = std::make_shared<rt::Shape>();
    rt::TweenProps to;
    to.x = 100;
    rt::Tween::to(shape, 1, to);
    const double start = runtime().now();
    turn(0);
    ASSERT_EQ(pacer.plan(), 0) << "a running tween moves on every turn";

    // Input 16 ms later, less than a frame: it goes first in the next turn, which then moves the
    // clock on (no extra turn for it).
    pacer.catchUp(16);
    EXPECT_DOUBLE_EQ(runtime().now(), start);
    input(log);
    turn(16);
    EXPECT_EQ(log, std::vector<std::string>{"input at " + std::to_string(std::lround(start))});
    EXPECT_DOUBLE_EQ(runtime().now(), start + 16);
}

TEST_F(FramePacerTest, NothingDueIsAnUnboundedWait) {
    runtime().clearDirty();
    EXPECT_TRUE(std::isinf(pacer.plan()));
    runtime().markDirty();
    EXPECT_EQ(pacer.plan(), 0) << "a waiting redraw is a turn at once";
}

}  // namespace
