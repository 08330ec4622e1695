// Pointer routing: which object a press targets, bubbling, taps, dragging, leaving the stage,
// and keys with a cancelable default.
#include <gtest/gtest.h>

#include "rt/Stage.h"
#include "support/Headless.h"

namespace {

// A small scene of nested boxes receives presses, moves, releases and keys through the stage, and
// the tests check which objects hear them. The boxes paint nothing; their given bounds alone make
// them hittable. Listeners write what they hear into a shared log, which is compared as a whole,
// so order and missing events count too. Table tests rebuild the scene for each row, and anything
// attached to the old objects must then be attached again.
std::shared_ptr<rt::Shape> box(const std::string& name, rt::Rect r) {
    auto s = std::make_shared<rt::Shape>();
    s->setName(name);
    s->setPainter([](rt::Canvas&) {}, r);
    return s;
}

// stage: back (whole stage) < panel at (100,100) { btn { face 0..100 x 0..50, icon 10..30 } }
struct InputTest : support::HeadlessTest {
    std::shared_ptr<rt::Shape> back, face, icon;
    std::shared_ptr<rt::Sprite> panel, btn;
    // Filled by the listeners from listen. Rebuilding the scene does not empty it, so tests that
    // reuse it clear it themselves.
    std::vector<std::string> events;

    // The base goes first because it sets up the runtime whose stage is used below. Children added
    // later lie on top: icon over face, panel over back. Tests also call this again after
    // TearDown, which replaces the old objects with new ones.
    void SetUp() override {
        HeadlessTest::SetUp();
        back = box("back", {0, 0, 800, 480});
        panel = std::make_shared<rt::Sprite>();
        panel->setName("panel");
        panel->setPosition(100, 100);
        btn = std::make_shared<rt::Sprite>();
        btn->setName("btn");
        face = box("face", {0, 0, 100, 50});
        icon = box("icon", {10, 10, 20, 20});
        btn->addChild(face);
        btn->addChild(icon);
        panel->addChild(btn);
        stage().addChild(back);
        stage().addChild(panel);
    }
    // A null object reads as the stage, so a hit on nothing can be compared by name as well.
    static std::string nameOf(rt::DisplayObject* o) { return o ? o->name() : "stage"; }
    // Records "<type>:<currentTarget>/<target>" for the type on every object of the scene.
    void listen(const char* type) {
        rt::DisplayObject* all[] = {back.get(), panel.get(), btn.get(), face.get(), icon.get(), &stage()};
        // The lambda keeps the pointer to the type's text, not a copy, so the text must outlast
        // the listeners.
        for (auto* o : all)
            o->addEventListener(type, [this, type](rt::Event& e) {
                events.push_back(std::string(type) + ":" + nameOf(e.currentTarget) + "/" + nameOf(e.target));
            });
    }
};

TEST_F(InputTest, TargetIsTheTopmostVisibleMouseEnabledObject) {
    struct Case {
        const char* what;
        // Gets the fixture as an argument, because the objects are made anew after the table is
        // built. Null leaves the scene as it is.
        std::function<void(InputTest&)> setup;
        rt::Point at;
        const char* target;
    };
    // Points are in stage coordinates. With the panel at (100, 100), (115, 115) is (15, 15) inside
    // it and hits the icon, while (180, 140) is (80, 40) and hits only the face. At scale 2, (260,
    // 180) is (160 / 2, 80 / 2), again (80, 40); unscaled, x 160 would miss the face.
    const Case cases[] = {
        {"innermost on top", nullptr, {115, 115}, "icon"},
        {"beside the icon", nullptr, {180, 140}, "face"},
        {"outside the panel", nullptr, {50, 50}, "back"},
        {"hidden object is skipped", [](InputTest& t) { t.icon->setVisible(false); }, {115, 115}, "face"},
        {"mouse-disabled object is skipped", [](InputTest& t) { t.icon->mouseEnabled = false; }, {115, 115}, "face"},
        {"hidden parent hides its children", [](InputTest& t) { t.btn->setVisible(false); }, {115, 115}, "back"},
        {"mouseChildren false targets the container", [](InputTest& t) { t.btn->mouseChildren = false; }, {115, 115}, "btn"},
        {"mouseChildren false but disabled", [](InputTest& t) { t.btn->mouseChildren = false; t.btn->mouseEnabled = false; }, {115, 115}, "back"},
        {"disabled container still lets its children be hit", [](InputTest& t) { t.btn->mouseEnabled = false; }, {115, 115}, "icon"},
        {"nothing under the point is the stage", [](InputTest& t) { t.back->setVisible(false); }, {50, 50}, "stage"},
        {"moved panel moves its hit area", [](InputTest& t) { t.panel->setX(400); }, {115, 115}, "back"},
        {"scaled panel scales its hit area", [](InputTest& t) { t.panel->setScale(2); }, {260, 180}, "face"},
        {"later sibling on top wins", [](InputTest& t) { t.stage().setChildIndex(t.back.get(), 1); }, {115, 115}, "back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each row, so the change made by one row can't affect the next.
        TearDown();
        SetUp();
        if (c.setup) c.setup(*this);
        EXPECT_EQ(nameOf(stage().hitTarget(c.at)), c.target);
    }
}

TEST_F(InputTest, PointerEventsBubbleFromTheTargetToTheStage) {
    listen(rt::ev::MouseDown);
    stage().pointerDown({115, 115});
    EXPECT_EQ(events, (std::vector<std::string>{"mouseDown:icon/icon", "mouseDown:btn/icon", "mouseDown:panel/icon",
                                                "mouseDown:stage/icon"}));
    events.clear();
    // Added after the logging listener, so the button is still logged; the panel and the stage
    // above it are not.
    btn->addEventListener(rt::ev::MouseDown, [](rt::Event& e) { e.stopPropagation(); });
    stage().pointerDown({115, 115});
    EXPECT_EQ(events, (std::vector<std::string>{"mouseDown:icon/icon", "mouseDown:btn/icon"}));
}

TEST_F(InputTest, ClickNeedsPressAndReleaseOnTheSameObject) {
    struct Case {
        const char* what;
        rt::Point down, up;
        std::vector<std::string> clicks;
    };
    // In the last row both points lie inside the button, but the press targets the icon and the
    // release the face, so not even the button hears a click.
    const Case cases[] = {
        {"same object", {115, 115}, {118, 112}, {"click:icon/icon", "click:btn/icon", "click:panel/icon", "click:stage/icon"}},
        {"released elsewhere", {115, 115}, {50, 50}, {}},
        {"pressed elsewhere", {50, 50}, {115, 115}, {}},
        {"sibling inside the same button", {115, 115}, {180, 140}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        TearDown();
        SetUp();
        // Has to follow SetUp, which has just replaced the objects.
        listen(rt::ev::Click);
        stage().pointerDown(c.down);
        stage().pointerUp(c.up);
        EXPECT_EQ(events, c.clicks);
    }
    // With mouseChildren false the button is the target of both, so a slide inside it clicks.
    TearDown();
    SetUp();
    btn->mouseChildren = false;
    int clicks = 0;
    btn->addEventListener(rt::ev::Click, [&](rt::Event&) { ++clicks; });
    stage().pointerDown({115, 115});
    stage().pointerUp({180, 140});
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ReleaseAfterTheTargetWasRemovedDoesNotClick) {
    int clicks = 0;
    icon->addEventListener(rt::ev::Click, [&](rt::Event&) { ++clicks; });
    // The press takes its own target off the stage while the event is being delivered. The fixture
    // still owns the icon, so it stays alive, and the release finds the face instead.
    icon->addEventListener(rt::ev::MouseDown, [&](rt::Event&) { btn->removeChild(icon.get()); });
    stage().pointerDown({115, 115});
    stage().pointerUp({115, 115});
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, DragKeepsTheOffsetOfThePress) {
    struct Case {
        const char* what;
        double parentScale;
        bool lockCenter;
        rt::Point expected;  // icon position in its parent after the move
    };
    // The pointer moves by (200, 100) on the stage. In a parent at scale 2 that is (100, 50) in
    // the parent's units, so the icon ends at (110, 60). With the centre locked the offset is
    // dropped, and (315, 215) less the panel's (100, 100) gives (215, 115).
    const Case cases[] = {
        {"offset kept", 1, false, {10 + 200, 10 + 100}},
        {"offset kept in a scaled parent", 2, false, {10 + 100, 10 + 50}},
        {"lock centre puts the origin at the pointer", 1, true, {(315 - 100), (215 - 100)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        panel->setScale(c.parentScale);
        icon->setPosition(10, 10);
        // The bounds now start at the icon's own origin, so its position alone places it and (5,
        // 5) lies inside it.
        icon->setPainter([](rt::Canvas&) {}, {0, 0, 20, 20});
        // Taken after scaling the parent: (115, 115) at scale 1, (130, 130) at scale 2.
        rt::Point press = icon->localToGlobal({5, 5});
        icon->addEventListener(rt::ev::MouseDown, [&, lock = c.lockCenter](rt::Event&) { icon->startDrag(lock); });
        icon->addEventListener(rt::ev::MouseUp, [&](rt::Event&) { icon->stopDrag(); });
        stage().pointerDown(press);
        EXPECT_TRUE(icon->dragging());
        rt::Point to = c.lockCenter ? rt::Point{315, 215} : rt::Point{press.x + 200, press.y + 100};
        // A stop on the way, which must not change where the drag ends.
        stage().pointerMove({press.x + 50, press.y + 50});
        stage().pointerMove(to);
        EXPECT_DOUBLE_EQ(icon->x(), c.expected.x);
        EXPECT_DOUBLE_EQ(icon->y(), c.expected.y);
        stage().pointerUp(to);
        EXPECT_FALSE(icon->dragging());
        stage().pointerMove({0, 0});
        EXPECT_DOUBLE_EQ(icon->x(), c.expected.x) << "stopDrag ends the following";
    }
}

TEST_F(InputTest, LeavingTheStageTellsTheStageOnly) {
    listen(rt::ev::MouseLeave);
    listen(rt::ev::MouseUp);
    stage().pointerDown({115, 115});
    stage().pointerLeave();
    // The press was still held, yet no release is reported to any object, and the leave does not
    // reach the pressed icon.
    EXPECT_EQ(events, std::vector<std::string>{"mouseLeave:stage/stage"});
}

TEST_F(InputTest, HandCursorFollowsButtonMode) {
    btn->buttonMode = true;
    // The point is over the icon, which is no button itself: the mode of the button around it
    // counts.
    EXPECT_TRUE(stage().handCursorAt({115, 115}));
    btn->useHandCursor = false;
    EXPECT_FALSE(stage().handCursorAt({115, 115}));
    EXPECT_FALSE(stage().handCursorAt({50, 50}));
}

TEST_F(InputTest, KeysHaveACancelableDefault) {
    std::vector<rt::Key> seen;
    bool block = false;
    stage().addEventListener(rt::ev::KeyDown, [&](rt::Event& e) {
        seen.push_back(e.key);
        if (block) e.preventDefault();
    });
    // The result tells whether the default action may still go ahead: true unless a listener
    // prevented it.
    EXPECT_TRUE(stage().keyDown(rt::Key::Back));
    block = true;
    EXPECT_FALSE(stage().keyDown(rt::Key::Menu));
    // The listener is for key down alone, so the block does not apply and nothing is added to
    // seen.
    EXPECT_TRUE(stage().keyUp(rt::Key::Menu));
    EXPECT_EQ(seen, (std::vector<rt::Key>{rt::Key::Back, rt::Key::Menu}));
}

TEST_F(InputTest, TapHelperRefusesHiddenAndCoveredObjects) {
    int clicks = 0;
    face->addEventListener(rt::ev::Click, [&](rt::Event&) { ++clicks; });
    std::string why;
    EXPECT_TRUE(support::tap(*face, &why)) << why;  // its centre (150,125) is beside the icon
    EXPECT_EQ(clicks, 1);
    auto cover = box("cover", {0, 0, 800, 480});
    stage().addChild(cover);
    EXPECT_FALSE(support::tap(*face, &why));
    EXPECT_EQ(why, "covered by \"cover\"");
    // Taken away first, so that the hidden button is the one reason left for the next refusal.
    stage().removeChild(cover.get());
    btn->setVisible(false);
    EXPECT_FALSE(support::tap(*face, &why));
    EXPECT_EQ(why, "hidden (inside hidden \"btn\")");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
