// Listener lists under change during a dispatch, tree events, and the scroll bar control.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rt/ScrollBar.h"
#include "rt/Stage.h"
#include "rt/Time.h"
#include "support/Headless.h"

namespace {

TEST(EventsTest, ListenerChangesDuringADispatch) {
    rt::EventDispatcher d;
    std::vector<std::string> ran;
    rt::ListenerId second = 0;
    d.addEventListener("x", [&](rt::Event&) {
        ran.push_back("first");
        d.removeEventListener("x", second);                                       // removed: does not run
        d.addEventListener("x", [&](rt::Event&) { ran.push_back("added"); });  // added: next time
    });
    second = d.addEventListener("x", [&](rt::Event&) { ran.push_back("second"); });
    d.addEventListener("y", [&](rt::Event&) { ran.push_back("other type"); });
    rt::Event e("x");
    d.dispatchEvent(e);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    ran.clear();
    rt::Event again("x");
    d.dispatchEvent(again);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
    EXPECT_TRUE(d.hasEventListener("y"));
    d.removeAllEventListeners("y");
    EXPECT_FALSE(d.hasEventListener("y"));
}

TEST(EventsTest, AListenerMayDestroyItsDispatcher) {
    auto d = std::make_unique<rt::EventDispatcher>();
    int ran = 0;
    d->addEventListener("x", [&](rt::Event&) {
        ++ran;
        d.reset();
    });
    d->addEventListener("x", [&](rt::Event&) { ++ran; });
    rt::Event e("x");
    d->dispatchEvent(e);
    EXPECT_EQ(ran, 1);
}

TEST(EventsTest, PreventDefaultOnlyCountsForCancelableEvents) {
    rt::EventDispatcher d;
    d.addEventListener("x", [](rt::Event& e) { e.preventDefault(); });
    rt::Event plain("x"), cancelable("x", false, true);
    EXPECT_TRUE(d.dispatchEvent(plain));
    EXPECT_FALSE(d.dispatchEvent(cancelable));
}

using TreeTest = support::HeadlessTest;

TEST_F(TreeTest, ChildrenMoveBetweenParentsAndRefuseCycles) {
    auto a = std::make_shared<rt::Sprite>(), b = std::make_shared<rt::Sprite>();
    auto c = std::make_shared<rt::Shape>();
    std::vector<std::string> seen;
    c->addEventListener(rt::ev::Added, [&](rt::Event&) { seen.push_back("added"); });
    c->addEventListener(rt::ev::Removed, [&](rt::Event&) { seen.push_back("removed"); });
    a->addChild(c);
    b->addChild(c);  // moves
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(c->parent(), b.get());
    EXPECT_EQ(seen, (std::vector<std::string>{"added", "removed", "added"}));
    a->addChild(b);
    b->addChild(a);  // a cycle: refused
    EXPECT_EQ(b->numChildren(), 1);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(a->contains(c.get()));
    EXPECT_EQ(a->removeChild(c.get()), nullptr) << "only direct children are removed";
}

TEST_F(TreeTest, BoundsAndHitTestFollowTransforms) {
    auto p = std::make_shared<rt::Sprite>();
    p->setPosition(100, 50);
    p->setScale(2);
    auto s = std::make_shared<rt::Shape>();
    s->setPainter([](rt::Canvas&) {}, {0, 0, 10, 20});
    s->setX(5);
    p->addChild(s);
    stage().addChild(p);
    rt::Rect b = s->getBounds();
    EXPECT_DOUBLE_EQ(b.x, 110);
    EXPECT_DOUBLE_EQ(b.y, 50);
    EXPECT_DOUBLE_EQ(b.width, 20);
    EXPECT_DOUBLE_EQ(b.height, 40);
    EXPECT_DOUBLE_EQ(p->width(), 20);
    rt::Point g = s->localToGlobal({10, 20});
    EXPECT_DOUBLE_EQ(g.x, 130);
    EXPECT_DOUBLE_EQ(s->globalToLocal(g).y, 20);
    auto other = std::make_shared<rt::Shape>();
    other->setPainter([](rt::Canvas&) {}, {0, 0, 10, 10});
    stage().addChild(other);
    const std::pair<rt::Point, bool> cases[] = {{{125, 85}, true}, {{130, 90}, false}, {{99, 39}, false}};
    for (auto [at, hit] : cases) {
        other->setPosition(at.x, at.y);
        EXPECT_EQ(s->hitTestObject(*other), hit) << at.x << "," << at.y;
    }
}

TEST_F(TreeTest, EnterFrameReachesObjectsOnScreenOnly) {
    auto on = std::make_shared<rt::Shape>(), off = std::make_shared<rt::Shape>();
    auto overlaid = std::make_shared<rt::Shape>();
    stage().addChild(on);
    rt::Runtime::get().overlay().addChild(overlaid);
    int onCount = 0, offCount = 0, overlayCount = 0;
    on->addEventListener(rt::ev::EnterFrame, [&](rt::Event&) { ++onCount; });
    off->addEventListener(rt::ev::EnterFrame, [&](rt::Event&) { ++offCount; });
    overlaid->addEventListener(rt::ev::EnterFrame, [&](rt::Event&) { ++overlayCount; });
    advance(1000);
    EXPECT_EQ(onCount, 24);
    EXPECT_EQ(overlayCount, 24) << "views in the overlay tick too";
    EXPECT_EQ(offCount, 0);
}

// A bar at (700, 100), 200 high, over content `contentHeight` tall of which 200 units show.
struct ScrollBarTest : support::HeadlessTest {
    std::shared_ptr<rt::ScrollBar> bar = std::make_shared<rt::ScrollBar>(200, 16);
    std::shared_ptr<rt::Shape> content = std::make_shared<rt::Shape>();
    std::vector<double> reported;
    void build(double contentHeight) {
        content->setPainter([](rt::Canvas&) {}, {0, 0, 50, contentHeight});
        bar->setX(700);
        bar->setY(100);
        stage().addChild(bar);
        bar->setScrollTarget(content, 200);
        bar->setCallback([this](double p) { reported.push_back(p); });
    }
    void tapTrack(double localY) {
        stage().pointerDown({708, 100 + localY});
        stage().pointerUp({708, 100 + localY});
    }
};

TEST_F(ScrollBarTest, TrackPressesPageByOneWindowWithinTheRange) {
    struct Case {
        const char* what;
        double content;
        std::vector<double> taps;  // track points, in bar units
        std::vector<double> positions;
    } cases[] = {
        // Range 400, thumb 200 * 200 / 600 high: a page is half the range. A press near the
        // end of the track pages (it does not jump there).
        {"three windows", 600, {190, 190, 5, 5}, {0.5, 1, 0.5, 0}},
        // Range 88: a page goes to the end and no further.
        {"less than a page beyond", 288, {195, 5}, {1, 0}},
        // Nothing to scroll: the thumb fills the track, and a press on it is no page.
        {"content that fits", 150, {195, 5}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reported.clear();
        build(c.content);
        bar->setPosition(0);
        for (double y : c.taps) tapTrack(y);
        EXPECT_EQ(reported, c.positions);
    }
}

// Held on the track, a press pages again after a short wait, then steadily, until the thumb
// reaches the pointer (or the end of the track); the release or a pointer moved back over the
// thumb ends it sooner.
TEST_F(ScrollBarTest, AHeldTrackPressKeepsPagingUntilTheThumbReachesThePointer) {
    struct Case {
        const char* what;
        double start;                // the bar's position before the press
        double pressY;               // track point, in bar units
        double waitMs;               // held this long
        double moveToY;              // then the pointer moves here (NaN: it stays)
        bool releaseThenWait;        // released, then the clock runs on
        std::vector<double> positions;
    } cases[] = {
        // Content six windows tall (range 1000): a page is a fifth of the range and the thumb
        // 33.3 of the 200 units of track.
        {"held near the bottom: to the end", 0, 190, 2000, NAN, false, {0.2, 0.4, 0.6, 0.8, 1}},
        {"held midway: until the thumb covers the pointer", 0, 120, 2000, NAN, false, {0.2, 0.4, 0.6}},
        {"held near the top, going up", 1, 10, 2000, NAN, false, {0.8, 0.6, 0.4, 0.2, 0}},
        {"released within the wait", 0, 190, 399, NAN, true, {0.2}},
        {"released after the wait and two repeats", 0, 190, 500, NAN, true, {0.2, 0.4, 0.6}},
        {"pointer moved back above the thumb", 0, 190, 400, 20, false, {0.2, 0.4}},
    };
    const int pendingBefore = rt::pendingTimerCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        build(1200);
        bar->setPosition(c.start);
        reported.clear();
        stage().pointerDown({708, 100 + c.pressY});
        advance(c.waitMs);
        if (!std::isnan(c.moveToY)) {
            stage().pointerMove({708, 100 + c.moveToY});
            advance(2000);
        }
        if (c.releaseThenWait) {
            stage().pointerUp({708, 100 + c.pressY});
            advance(2000);
        }
        ASSERT_EQ(reported.size(), c.positions.size());
        for (size_t i = 0; i < reported.size(); ++i) EXPECT_NEAR(reported[i], c.positions[i], 1e-9) << "page " << i;
        stage().pointerUp({708, 100 + c.pressY});
        EXPECT_EQ(rt::pendingTimerCount(), pendingBefore) << "a repeat is left pending";
    }
    // The bar taken off the stage while held: nothing more pages, and the release is harmless.
    build(1200);
    bar->setPosition(0);
    reported.clear();
    stage().pointerDown({708, 290});
    stage().removeChild(bar.get());
    advance(2000);
    stage().pointerUp({708, 290});
    EXPECT_EQ(reported, (std::vector<double>{0.2}));
}

TEST_F(ScrollBarTest, TheThumbDragsFromWhereItWasHeld) {
    build(600);  // thumb 66.7 high, 133.3 of travel for the range of 400
    stage().pointerDown({708, 100 + 50});  // low on the thumb: no jump
    EXPECT_TRUE(reported.empty());
    EXPECT_DOUBLE_EQ(bar->position(), 0);
    stage().pointerMove({708, 100 + 70});
    EXPECT_NEAR(bar->position(), 20 / (200 - 200.0 / 3), 1e-9);
    EXPECT_NEAR(bar->offset(), 60, 1e-9);
    stage().pointerMove({50, 100 + 50 + 200.0 / 3});  // off the bar: it still follows, by height only
    EXPECT_NEAR(bar->position(), 0.5, 1e-9);
    stage().pointerMove({708, 400});
    EXPECT_DOUBLE_EQ(bar->position(), 1);
    stage().pointerUp({708, 400});
    stage().pointerMove({708, 100});
    EXPECT_DOUBLE_EQ(bar->position(), 1) << "released: no more following";
    EXPECT_EQ(reported.size(), 3u);
}

TEST_F(ScrollBarTest, TheWheelScrollsAFifthOfTheWindowPerNotch) {
    build(600);
    content->setPosition(0, 0);
    stage().addChild(content);
    // Over the bar: two notches toward the user, then one and a half back.
    stage().pointerWheel({708, 150}, -2);
    EXPECT_NEAR(bar->offset(), 80, 1e-9);
    stage().pointerWheel({708, 150}, 1.5);
    EXPECT_NEAR(bar->offset(), 20, 1e-9);
    stage().pointerWheel({708, 150}, 10);
    EXPECT_EQ(reported, (std::vector<double>{0.2, 0.05, 0}));
    // Elsewhere the wheel reaches whatever lies under the pointer, not the bar.
    double delta = 0;
    content->addEventListener(rt::ev::MouseWheel, [&](rt::Event& e) { delta = e.delta; });
    stage().pointerWheel({20, 20}, -1);
    EXPECT_EQ(delta, -1);
    EXPECT_EQ(reported.size(), 3u);
}

TEST_F(ScrollBarTest, TheThumbIsRedrawnWhenTheContentChangesAndOnlyThen) {
    build(600);
    advance(100);
    auto before = bar->revision();
    advance(1000);
    EXPECT_EQ(bar->revision(), before) << "nothing changed: nothing to redraw";
    EXPECT_TRUE(rt::Runtime::get().timelineIdle()) << "the bar keeps no tick of its own";
    content->setPainter([](rt::Canvas&) {}, {0, 0, 50, 1200});
    advance(10);
    EXPECT_GT(bar->revision(), before) << "the thumb's share of the track changed";
}

TEST_F(ScrollBarTest, AfterTheContentShrankTheOffsetComesBackIntoRange) {
    build(600);
    bar->setPosition(1, true);  // offset 400
    content->setPainter([](rt::Canvas&) {}, {0, 0, 50, 400});  // range now 200
    EXPECT_DOUBLE_EQ(bar->position(), 1);
    stage().pointerWheel({708, 150}, 1);  // up by 40 from the end of the new range
    EXPECT_NEAR(bar->offset(), 160, 1e-9);
}

}  // namespace

namespace {

// A child kept alive elsewhere must not point at its destroyed container.
TEST(ContainerLifetime, ChildOutlivingItsContainerHasNoParent) {
    auto child = std::make_shared<rt::Sprite>();
    {
        auto parent = std::make_shared<rt::Sprite>();
        parent->addChild(child);
        ASSERT_EQ(child->parent(), parent.get());
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->stage(), nullptr);
}

}  // namespace
