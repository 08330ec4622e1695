// Whether a player could tap an object now (rt::reachable), one case per rule, and finding
// objects by path. Every case stands a target over the same document and changes one thing.
#include <gtest/gtest.h>

#include "rt/Inspect.h"
#include "rt/Stage.h"
#include "support/Headless.h"

namespace {

std::shared_ptr<rt::Shape> shape(const std::string& name, rt::Rect r) {
    auto s = std::make_shared<rt::Shape>();
    s->setName(name);
    s->setPainter([](rt::Canvas&) {}, r);
    return s;
}

std::shared_ptr<rt::Sprite> sprite(const std::string& name) {
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    return s;
}

// A container with art of its own under its children (a view's backdrop): a press on that art
// that no child takes goes to the container.
struct Backdrop : rt::Sprite {
    bool hitSelf(rt::Point p) const override { return p.x >= 0 && p.y >= 0 && p.x < 800 && p.y < 480; }
};

// The document "doc" (a backdrop over the whole stage) holds "panel", which holds "target", a
// 60 by 40 shape at (100, 100). Each case changes one thing and names the object it asks about.
struct Scene {
    std::shared_ptr<Backdrop> doc = std::make_shared<Backdrop>();
    std::shared_ptr<rt::Sprite> panel = sprite("panel");
    std::shared_ptr<rt::Shape> target = shape("target", {100, 100, 60, 40});
    Scene() {
        doc->setName("doc");
        rt::Runtime::get().stage().addChild(doc);
        doc->addChild(panel);
        panel->addChild(target);
    }
};

struct Case {
    const char* what;
    // Changes the scene; returns the object asked about.
    const rt::DisplayObject& (*setUp)(Scene&);
    bool reachable;
    const char* why;  // part of the reason when not reachable
};

const Case kCases[] = {
    {"in plain sight", [](Scene& s) -> const rt::DisplayObject& { return *s.target; }, true, ""},
    {"a container whose child takes the press", [](Scene& s) -> const rt::DisplayObject& { return *s.panel; }, true, ""},
    {"inside a button that takes its whole inside's hits",
     [](Scene& s) -> const rt::DisplayObject& {
         s.panel->mouseChildren = false;
         return *s.target;
     },
     true, ""},
    {"removed from the stage",
     [](Scene& s) -> const rt::DisplayObject& {
         s.doc->removeChild(s.panel.get());
         return *s.target;
     },
     false, "not on the stage"},
    {"inside a hidden parent",
     [](Scene& s) -> const rt::DisplayObject& {
         s.panel->setVisible(false);
         return *s.target;
     },
     false, "hidden (inside hidden \"panel\")"},
    // The hit testing hears it; nobody sees it.
    {"inside a parent at alpha 0",
     [](Scene& s) -> const rt::DisplayObject& {
         s.panel->setAlpha(0);
         return *s.target;
     },
     false, "transparent (inside \"panel\" at alpha 0)"},
    {"an empty clip inside a whole-hit button",
     [](Scene& s) -> const rt::DisplayObject& {
         s.panel->mouseChildren = false;
         auto empty = s.panel->addChild(sprite("empty"));
         empty->setPosition(120, 110);
         return *empty;
     },
     false, "draws nothing"},
    // Hit testing does not stop at the stage's edge; a finger does.
    {"beyond the stage's right edge",
     [](Scene& s) -> const rt::DisplayObject& {
         s.target->setX(750);
         return *s.target;
     },
     false, "outside the stage"},
    {"covered by a sibling above",
     [](Scene& s) -> const rt::DisplayObject& {
         s.panel->addChild(shape("lid", {90, 90, 100, 100}));
         return *s.target;
     },
     false, "covered by \"lid\""},
    {"under a dialog in the overlay",
     [](Scene& s) -> const rt::DisplayObject& {
         rt::Runtime::get().overlay().addChild(shape("dialog", {0, 0, 800, 480}));
         return *s.target;
     },
     false, "covered by \"dialog\""},
    // The press lands on the backdrop of the container holding it: the container hears it,
    // the object does not.
    {"mouse-disabled over its container's own art",
     [](Scene& s) -> const rt::DisplayObject& {
         s.target->mouseEnabled = false;
         return *s.target;
     },
     false, "the tap goes to \"doc\" around it"},
};

struct InspectTest : support::HeadlessTest {};

TEST_F(InspectTest, ReachabilityRules) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        const rt::DisplayObject& obj = c.setUp(scene);
        std::string why;
        EXPECT_EQ(rt::reachable(obj, &why), c.reachable) << why;
        if (!c.reachable) {
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        }
        // A tap through the test helper goes exactly where a player's could.
        EXPECT_EQ(support::tap(obj), c.reachable);
        stage().removeAllChildren();
        rt::Runtime::get().overlay().removeAllChildren();
    }
}

TEST_F(InspectTest, PathsFromTheDocumentAndTheOverlay) {
    Scene scene;
    auto second = scene.doc->addChild(sprite("panel"));
    auto deep = std::dynamic_pointer_cast<rt::Container>(second)->addChild(shape("deep", {0, 0, 10, 10}));
    rt::Runtime::get().overlay().addChild(shape("dialog", {0, 0, 10, 10}));
    std::string why;
    EXPECT_EQ(rt::findPath("panel.target"), scene.target.get());
    // A name tries every child of that name: the second "panel" holds "deep".
    EXPECT_EQ(rt::findPath("panel.deep"), deep.get());
    EXPECT_EQ(rt::findPath("*.deep"), deep.get());
    EXPECT_EQ(rt::findPath(*scene.panel, "target"), scene.target.get());
    EXPECT_EQ(rt::findPath("overlay.dialog"), rt::Runtime::get().overlay().getChildByName("dialog").get());
    EXPECT_EQ(rt::findPath("panel.nothere", &why), nullptr);
    EXPECT_EQ(why, "no object at panel.nothere (nothing matches \"nothere\" below panel)");
    EXPECT_EQ(rt::findPath("panel..target", &why), nullptr);
    EXPECT_EQ(why, "\"panel..target\" is no path (an empty segment)");
}

}  // namespace
