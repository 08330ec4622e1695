// Partial redraws: after every kind of change, a frame drawn only inside the damaged parts
// over the previous frame must equal a frame drawn whole (up to a unit of rounding: cached
// gradients), and a small change must stay small.
#include <gtest/gtest.h>

#include <functional>

#include "PixelProbe.h"
#include "rt/Runtime.h"
#include "sdl/FrameRenderer.h"
#include "support/Headless.h"

using platform::cairo::SurfaceCanvas;
using namespace platform::sdl;
using rt::DamageTracker;
using gfxtest::near;

namespace {

// One surface and one tracker live through a list of scene changes, and renderFrame repaints on
// that surface only what the tracker finds damaged. After each change the same scene is drawn on a
// new surface with a new tracker, which gives a whole frame to compare with. A pixel that differs
// was left stale by the partial frame. The size of the redrawn boxes is checked too, as redrawing
// everything would pass the first test without saving work.
std::shared_ptr<rt::Shape> box(std::uint32_t colour, double w, double h, bool shadow = false) {
    auto s = std::make_shared<rt::Shape>();
    s->setPainter(
        [=](rt::Canvas& c) {
            if (shadow) c.setShadow(rt::Color::rgb(0, 0.5), 2, 3, 3);
            c.setFill(rt::Color::rgb(colour));
            c.beginPath();
            c.roundRect(0, 0, w, h, 6);
            c.fill();
            c.setStroke(rt::Color::rgb(0x000000));
            c.setLineWidth(3);
            c.stroke();
        },
        {0, 0, w, h});
    return s;
}

// The scene holds its own reference to each node, so a shape that a step takes out of the tree
// stays alive for the steps after it.
struct Scene {
    std::shared_ptr<rt::Sprite> a = std::make_shared<rt::Sprite>(), b = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Shape> bg = std::make_shared<rt::Shape>(), s1 = box(0xCC3333, 50, 40, true),
                               s2 = box(0x3355CC, 40, 40);
    std::shared_ptr<rt::TextField> text = std::make_shared<rt::TextField>();
};

struct Step {
    const char* name;
    std::function<void(Scene&)> change;
    bool small;  // expected to redraw well under a quarter of the frame
};

class PartialRedraw : public support::HeadlessTest {};

TEST_F(PartialRedraw, EqualsAFullRedrawAfterEveryKindOfChange) {
    Scene sc;
    sc.bg->setPainter(
        [](rt::Canvas& c) {
            rt::Gradient g;
            g.kind = rt::Gradient::Kind::Radial;
            g.x0 = g.x1 = 400;
            g.y0 = g.y1 = 240;
            g.r1 = 400;
            g.stops = {{0, rt::Color::rgb(0x806040)}, {1, rt::Color::rgb(0x101820)}};
            c.setFill(g);
            c.fillRect(0, 0, 800, 480);
        },
        {0, 0, 800, 480});
    stage().addChild(sc.bg);
    stage().addChild(sc.a);
    stage().addChild(sc.b);
    sc.a->setPosition(100, 100);
    sc.a->addChild(sc.s1);
    sc.a->addChild(sc.s2);
    sc.s2->setX(70);
    sc.b->setPosition(400, 300);
    sc.text->setText("Побег 密室");
    sc.text->setSize(200, 30);
    sc.b->addChild(sc.text);

    // The order matters, as each step starts from the scene the previous one left: "show" needs
    // "hide" before it, and "reparent" moves s2 out of the container that "remove" then empties of
    // s1.
    const Step steps[] = {
        {"move a child", [](Scene& s) { s.s1->setPosition(20, 30); }, true},
        {"container alpha", [](Scene& s) { s.a->setAlpha(0.5); }, true},
        {"hide", [](Scene& s) { s.s2->setVisible(false); }, true},
        {"show", [](Scene& s) { s.s2->setVisible(true); }, true},
        {"new child", [](Scene& s) { s.b->addChild(box(0x33CC33, 30, 30))->setPosition(210, 0); }, true},
        {"text", [](Scene& s) { s.text->setText("Escape"); }, true},
        {"container and child in one frame",
         [](Scene& s) {
             // Both the container and its child move, so the child's old place must be found with
             // the old container position. In stage units s2 goes from (170,100) to (200,115);
             // using the new x for the old place would leave a stale strip.
             s.a->setX(130);
             s.s2->setY(15);
         },
         true},
        {"own art and a sibling",
         [](Scene& s) {
             // The new art is 60 by 20 where the old was 40 by 40, so the old bounds have to be
             // repainted as well: the lower half of the old box is not covered by the new one.
             s.s2->setPainter([](rt::Canvas& c) { c.setFill(rt::Color::rgb(0xEEEE00)); c.fillRect(0, 0, 60, 20); },
                              {0, 0, 60, 20});
             s.s1->setX(0);
         },
         true},
        {"reparent", [](Scene& s) { s.b->addChild(s.s2); }, true},
        {"remove", [](Scene& s) { s.a->removeChild(s.s1.get()); }, true},
        {"hide a container", [](Scene& s) { s.b->setVisible(false); }, true},
        {"change under a hidden container", [](Scene& s) { s.text->setText("Hidden"); }, true},
        {"show the container", [](Scene& s) { s.b->setVisible(true); }, true},
        {"scale and rotate",
         [](Scene& s) {
             s.b->setScale(1.5);
             s.b->setRotation(10);
         },
         false},
        {"overlay", [](Scene&) { rt::Runtime::get().overlay().addChild(box(0xFFFFFF, 100, 50))->setPosition(600, 20); },
         true},
        {"background", [](Scene& s) { s.bg->setAlpha(0.8); }, false},
        // The reveal's outlines lie outside the tree: drawn whole while shown and once after.
        {"a button under the reveal",
         [](Scene& s) {
             s.s2->buttonMode = true;
             rt::Runtime::get().setReveal(true);
         },
         false},
        {"a move under the reveal", [](Scene& s) { s.a->setX(160); }, false},
        {"reveal off", [](Scene&) { rt::Runtime::get().setReveal(false); }, false},
        {"nothing", [](Scene&) {}, true},
    };

    // Half the 800 by 480 background on each side, so an odd stage position such as y = 115 falls
    // on half a pixel, and a damaged box must take in the partly covered pixels at its edges.
    const int W = 400, H = 240;
    SurfaceCanvas partial(W, H);
    DamageTracker tracker;
    FrameUpdate first = renderFrame(partial, tracker);
    // With no earlier frame to build on, the first one must be whole. The reference frames below
    // depend on the same behaviour of a new tracker.
    ASSERT_TRUE(first.full);
    for (const Step& st : steps) {
        st.change(sc);
        FrameUpdate u = renderFrame(partial, tracker);
        SurfaceCanvas whole(W, H);
        DamageTracker fresh;
        renderFrame(whole, fresh);
        int differ = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (!near(partial.pixel(x, y), whole.pixel(x, y))) ++differ;
        EXPECT_EQ(differ, 0) << st.name << ": stale pixels left by a partial redraw";
        if (st.small) {
            long area = 0;
            // Overlapping boxes are counted twice, so the sum is never less than the area really
            // touched. The limit is 96000 / 4 = 24000 pixels.
            for (const auto& b : u.boxes) area += static_cast<long>(b.w) * b.h;
            EXPECT_FALSE(u.full) << st.name;
            EXPECT_LT(area, W * H / 4) << st.name;
        }
        // Neither step changes anything visible, so no frame may be drawn. The text altered while
        // hidden still has to appear in the next step, when its container is shown.
        if (std::string(st.name) == "nothing" || std::string(st.name) == "change under a hidden container") {
            EXPECT_FALSE(u.drawn);
        }
    }
}

}  // namespace
