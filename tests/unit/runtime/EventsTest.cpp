// Listener lists under change during a dispatch, tree events, and the scroll bar control.
#include <gtest/gtest.h>

#include "rt/ScrollBar.h"
#include "rt/Stage.h"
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

TEST_F(TreeTest, ScrollBarFollowsPressAndDrag) {
    auto bar = std::make_shared<rt::ScrollBar>(200, 16);
    bar->setPosition(0);
    bar->setX(700);
    bar->setY(100);
    stage().addChild(bar);
    std::vector<double> reported;
    bar->setCallback([&](double p) { reported.push_back(p); });
    stage().pointerDown({708, 299});  // the bottom of the track
    EXPECT_DOUBLE_EQ(bar->position(), 1);
    stage().pointerMove({50, 100 + 100});  // off the bar: still following, by height only
    EXPECT_NEAR(bar->position(), 0.5, 1e-9);
    stage().pointerUp({50, 200});
    stage().pointerMove({708, 100});
    EXPECT_NEAR(bar->position(), 0.5, 1e-9) << "released: no more following";
    EXPECT_EQ(reported.size(), 2u);
    bar->setPosition(7);
    EXPECT_DOUBLE_EQ(bar->position(), 1);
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
