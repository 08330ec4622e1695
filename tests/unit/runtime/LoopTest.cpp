// The order of one turn: posted input, due timers, the timeline tick, tweens, network
// completions, extension status events, then the store flush.
#include <gtest/gtest.h>

#include "rt/Extension.h"
#include "rt/Http.h"
#include "rt/MovieClip.h"
#include "rt/Store.h"
#include "rt/Time.h"
#include "rt/Tween.h"
#include "support/Headless.h"

namespace {

// Log shared by the callbacks of the turn-order test, which clears it first because it outlives a
// single test.
std::vector<std::string> g_order;

class Emitter : public rt::ExtensionImpl {
  public:
    // Ignores the method name and arguments: every call raises one status event with code "CODE".
    rt::Json call(const std::string&, const std::vector<rt::Json>&) override {
        emit_("CODE", "level");
        return nullptr;
    }
};

struct LoopTest : support::HeadlessTest {
    // Set in the constructor because gtest runs it before SetUp; the answers come from
    // scriptedHttp() instead of the network.
    LoopTest() { hostOptions.realHttp = false; }
    void TearDown() override {
        // The registry is a shared instance, so the factory would otherwise stay registered for
        // later tests. This also runs after tests that never added it.
        rt::ExtensionRegistry::instance().remove("test.emitter");
        HeadlessTest::TearDown();
    }
};

TEST_F(LoopTest, OneTurnRunsItsStepsInOrder) {
    g_order.clear();
    // Length of one frame in milliseconds at 24 frames a second, about 41.67.
    const double frame = 1000.0 / 24;
    auto clip = std::make_shared<rt::MovieClip>();
    clip->setTotalFrames(2);
    // The clip starts on frame 1, so the first timeline tick takes it to frame 2 and runs this
    // script.
    clip->addFrameScript(2, [] { g_order.push_back("frame"); });
    clip->begin();
    stage().addChild(clip);
    auto shape = std::make_shared<rt::Shape>();
    rt::TweenProps p;
    p.x = 1;
    // Tween durations are in seconds and delays in milliseconds, so both of these end at the same
    // moment, about 41.67 ms. The tween is registered before the delay yet expected after it, so
    // registration order cannot produce the expected result.
    rt::Tween::to(shape, frame / 1000.0, p, rt::Ease::Linear, [] { g_order.push_back("tween"); });
    rt::delay(frame, [] { g_order.push_back("delay"); });

    host().scriptedHttp().respondText("http://a.test/x", "x");
    // Holds the answer back, so that the completion cannot arrive during the advance that stops
    // just short of the frame.
    host().scriptedHttp().setHeld(true);
    auto loader = rt::UrlLoader::create();
    loader->addEventListener(rt::ev::Complete, [](rt::Event&) { g_order.push_back("http"); });
    loader->load("http://a.test/x");

    rt::ExtensionRegistry::instance().add("test.emitter", [] { return std::make_unique<Emitter>(); });
    auto ctx = rt::ExtensionContext::create("test.emitter");
    ASSERT_NE(ctx, nullptr);
    ctx->addEventListener(rt::ev::Status, [](rt::Event& e) { g_order.push_back("status " + e.code); });

    // Stops 1 ms before the frame, at about 40.67 ms, with the timer, script and tween all still
    // pending.
    advance(frame - 1);
    EXPECT_TRUE(g_order.empty());
    host().scriptedHttp().setHeld(false);
    // The event is queued rather than delivered inside the call, which is why its entry comes last
    // in the log.
    ctx->call("emit");
    rt::Runtime::get().post([] {
        g_order.push_back("posted");
        // Changes a store from inside the turn, so the check at the end can tell whether the same
        // turn also flushed it.
        rt::SharedObject::getLocal("order")->set("k", 1);
    });
    rt::Runtime::get().tick(1);  // one turn that reaches the frame moment
    EXPECT_EQ(g_order, (std::vector<std::string>{"posted", "delay", "frame", "tween", "http", "status CODE"}));
    // The store changed in that turn was written by its end.
    EXPECT_TRUE(host().stores().read("order").has_value());
}

TEST_F(LoopTest, NextDueIsTheEarliestOfTimersTweenEndsAndFramesThatChangeSomething) {
    auto& r = rt::Runtime::get();
    EXPECT_TRUE(r.timelineIdle());
    EXPECT_EQ(r.nextDue(), INFINITY) << "an empty stage waits for nothing";
    rt::delay(10, [] {});
    EXPECT_DOUBLE_EQ(r.nextDue(), 10);
    advance(10);
    auto s = std::make_shared<rt::Shape>();
    rt::TweenProps p;
    p.alpha = 0;
    rt::Tween::to(s, 0.02, p);
    // The clock stands at 10 ms and the tween lasts 0.02 s, so it ends at 10 + 20 = 30.
    EXPECT_DOUBLE_EQ(r.nextDue(), 30);
    r.post([] {});
    // Posted work is due now, at 10, ahead of the tween end at 30.
    EXPECT_DOUBLE_EQ(r.nextDue(), 10) << "posted work is due at once";
}

TEST_F(LoopTest, FramesAreDueOnlyWhileSomethingOnScreenTicks) {
    const double nextFrame = 1000.0 / 24;
    // The flags describe how the clip is set up; framesDue is the expected result, meaning the
    // timeline is not idle and the next frame has a due time.
    struct Case {
        const char* what;
        int frames;
        bool stopped, begun, onScreen, inOverlay, listens;
        bool framesDue;
    } cases[] = {
        {"a playing clip of two frames", 2, false, true, true, false, false, true},
        {"the same in the overlay", 2, false, true, true, true, false, true},
        {"a stopped clip", 2, true, true, true, false, false, false},
        {"a playing clip of one frame", 1, false, true, true, false, false, false},
        {"a clip whose first frame is still to build", 1, true, false, true, false, false, true},
        {"a playing clip off screen", 2, false, true, false, false, false, false},
        {"an enter-frame listener", 1, true, true, true, false, true, true},
        {"an enter-frame listener off screen", 1, true, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto holder = std::make_shared<rt::Sprite>();
        auto clip = std::make_shared<rt::MovieClip>();
        clip->setTotalFrames(c.frames);
        // Left out in one case, where a stopped clip of a single frame still needs a tick to build
        // its first frame.
        if (c.begun) clip->begin();
        if (c.stopped) clip->stop();
        if (c.listens) clip->addEventListener(rt::ev::EnterFrame, [](rt::Event&) {});
        holder->addChild(clip);
        // The clip sits one level down in holder, so the check covers nested clips, under the
        // stage or under the overlay.
        if (c.onScreen) (c.inOverlay ? rt::Runtime::get().overlay() : stage()).addChild(holder);
        EXPECT_EQ(rt::Runtime::get().timelineIdle(), !c.framesDue);
        // The clock is not advanced between cases, so the first frame moment stays the right
        // answer for each of them.
        EXPECT_EQ(rt::Runtime::get().nextDue(), c.framesDue ? nextFrame : INFINITY);
        // Takes the clip off screen again; left there, a ticking clip would keep frames due in the
        // next case. Off-screen holders have no parent to leave.
        if (holder->parent()) holder->parent()->removeChild(holder.get());
    }
}

TEST_F(LoopTest, AQueuedStatusEventWakesTheLoop) {
    auto& r = rt::Runtime::get();
    rt::ExtensionRegistry::instance().add("test.emitter", [] { return std::make_unique<Emitter>(); });
    auto ctx = rt::ExtensionContext::create("test.emitter");
    ASSERT_NE(ctx, nullptr);
    int seen = 0;
    ctx->addEventListener(rt::ev::Status, [&](rt::Event&) { ++seen; });
    ctx->call("emit");
    EXPECT_DOUBLE_EQ(r.nextDue(), r.now()) << "a queued status event is due at once";
    // Runs a turn without moving the clock, which is enough to deliver the event since it was
    // already due.
    advance(0);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(r.nextDue(), INFINITY);
}

}  // namespace

namespace {

TEST_F(LoopTest, NothingOfARunFiresInTheNext) {
    int fired = 0;
    auto clip = std::make_shared<rt::Sprite>();
    // A removal listener that schedules work while the runtime shuts down.
    clip->addEventListener(rt::ev::Removed, [&](rt::Event&) { rt::delay(10, [&] { ++fired; }); });
    stage().addChild(clip);
    rt::delay(10, [&] { ++fired; });
    // Drops the test's own reference, leaving the clip to the display tree when the run ends.
    clip.reset();
    restart({});
    // Well past the 10 ms of both delays, so a timer carried over from the old run would have
    // fired by now.
    advance(100);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(rt::pendingTimerCount(), 0);
}

}  // namespace
