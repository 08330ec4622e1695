// A change of a scene clip in the open view shows in the very next frame the window draws: the
// window redraws only what changed (damage tracking) over the last picture, keeps the clips' own
// art as layers, and draws only when something asked for it. After every frame of a play, that
// picture must equal one drawn whole from scratch (every cached layer drawn anew), and the
// uncovered object must be in it.
#if __has_include("sdl/FrameRenderer.h")
#include <cmath>
#include <functional>
#include <vector>

#include "ScenesFixture.h"
#include "rt/Library.h"
#include "rt/Renderer.h"
#include "sdl/FrameRenderer.h"

namespace scenestest {
namespace {

using platform::cairo::SurfaceCanvas;
using rt::DamageTracker;
using platform::sdl::renderFrame;

class SceneRedrawTest : public ScenesTest {
  protected:
    static constexpr int W = 1200, H = 720;  // a desktop window: device pixels, not stage units
    SurfaceCanvas window{W, H};
    DamageTracker damage;

    // One frame of the window: drawn only when the runtime asked for a redraw, as the loop does.
    void drawIfAsked() {
        if (rt::Runtime::get().needsRedraw()) renderFrame(window, damage);
        rt::Runtime::get().clearDirty();
    }
    // Pixels of the window's picture that differ from a whole drawing of the stage from
    // scratch: no damage tracking, every cached layer drawn anew.
    int stalePixels() {
        rt::renderCacheClear();
        SurfaceCanvas whole(W, H);
        DamageTracker fresh;
        renderFrame(whole, fresh);
        rt::Runtime::get().clearDirty();
        int n = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (!near(window.pixel(x, y), whole.pixel(x, y))) ++n;
        return n;
    }
    static bool near(std::uint32_t a, std::uint32_t b) {
        for (int sh = 0; sh < 32; sh += 8)
            if (std::abs(int((a >> sh) & 0xFF) - int((b >> sh) & 0xFF)) > 2) return false;
        return true;
    }
    // Plays on frame by frame, drawing like the window; fails at the first stale frame.
    void playFrames(double ms, const std::string& what) {
        for (double t = 0; t < ms; t += 1000.0 / 24) {
            advance(1000.0 / 24);
            drawIfAsked();
            int stale = stalePixels();
            ASSERT_EQ(stale, 0) << what << ": the window shows a stale picture " << t << " ms on";
        }
    }
    // Pixels inside an object's stage bounds that differ between two pictures.
    int changedInside(const rt::DisplayObject& o, const std::vector<std::uint32_t>& before) {
        rt::Rect b = o.getBounds(nullptr);
        int n = 0;
        for (int y = std::max(0, int(b.y * H / 480)); y < std::min(H, int(b.bottom() * H / 480)); ++y)
            for (int x = std::max(0, int(b.x * W / 800)); x < std::min(W, int(b.right() * W / 800)); ++x)
                if (!near(window.pixel(x, y), before[size_t(y) * W + x])) ++n;
        return n;
    }
    std::vector<std::uint32_t> picture() {
        std::vector<std::uint32_t> p(size_t(W) * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) p[size_t(y) * W + x] = window.pixel(x, y);
        return p;
    }
};

TEST_F(SceneRedrawTest, WhatAClipUncoversShowsAtOnceWithoutEnteringTheViewAgain) {
    struct Case {
        const char* what;
        const char* view;
        std::function<void()> prepare, act;
        const char* uncovered;  // the object that must show afterwards
        double playMs;
    };
    const Case cases[] = {
        {"the match in the niche, the box slid aside: the candle", "zoom32",
         [this] { give(15, "match_taken"); },
         [this] {
             use(15, "B");
             playFrames(300, "the match laid in");
             tap("B.Match_Box_133.mc", 0);
         },
         "B.oc", 2500},
        {"the mattress corner lifted: the key", "zoom33", [] {},
         [this] { tap("Symbol106_169.mc", 0); }, "Symbol106_169.oc", 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play();
        c.prepare();
        go(c.view);
        damage.reset();
        playFrames(200, "the view shown");
        auto before = picture();
        c.act();
        playFrames(c.playMs, c.what);
        auto shown = find(c.uncovered);
        ASSERT_TRUE(shown && shown->visibleOnStage()) << c.uncovered << " is not in the view";
        EXPECT_GT(changedInside(*shown, before), 100) << c.uncovered << " is not drawn in the window";
    }
}

// The cell door swung frame by frame, opening and closing again: each frame redraws only what
// the leaf sweeps (its old and new extent, no padding), and must leave nothing of it behind.
// The picture to match is the stage drawn whole on each frame; the door is drawn straight in
// both (a layer of it would cut its art to the same extent in both pictures).
TEST_F(SceneRedrawTest, TheSwingingCellDoorLeavesNothingBehind) {
    play();
    go("zoom28");
    auto door = clip("Zzzasx_279");
    ASSERT_TRUE(door);
    door->cacheOwnArt = false;
    damage.reset();
    drawIfAsked();
    SurfaceCanvas whole(W, H);
    std::vector<int> frames;
    for (int f = 1; f <= door->totalFrames(); ++f) frames.push_back(f);
    for (int f = door->totalFrames() - 1; f >= 1; f -= 3) frames.push_back(f);
    for (int f : frames) {
        door->gotoAndStop(f);
        drawIfAsked();
        whole.cairoCanvas().reset();
        rt::renderStage(whole.canvas(), W, H);
        whole.flush();
        int stale = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) stale += !near(window.pixel(x, y), whole.pixel(x, y));
        ASSERT_EQ(stale, 0) << "the window shows a stale picture at the door's frame " << f;
    }
}

// Where the door's leaf says it covers the backdrop opaquely, the backdrop is not drawn: there
// the stage drawn whole must show the leaf alone, as it looks painted over black, on every frame
// of the swing (the ground under the stage is magenta, so a pixel left undrawn shows).
TEST_F(SceneRedrawTest, WhereTheDoorsLeafHidesTheBackdropTheLeafAloneShows) {
    play();
    go("zoom28");
    auto door = clip("Zzzasx_279");
    ASSERT_TRUE(door);
    ASSERT_TRUE(door->symbol() && door->symbol()->opaqueAreas);
    door->cacheOwnArt = false;  // drawn straight in both pictures
    const double sx = W / rt::kStageWidth, sy = H / rt::kStageHeight;
    SurfaceCanvas whole(W, H), alone(W, H);
    for (int f = 1; f <= door->totalFrames(); ++f) {
        SCOPED_TRACE(testing::Message() << "door frame " << f);
        door->gotoAndStop(f);
        auto ground = [](SurfaceCanvas& s, std::uint32_t rgb) {
            rt::Canvas& c = s.canvas();
            s.cairoCanvas().reset();
            c.setFill(rt::Color::rgb(rgb));
            c.fillRect(0, 0, W, H);
        };
        ground(whole, 0xFF00FF);
        rt::renderStage(whole.canvas(), W, H);
        whole.flush();
        ground(alone, 0x000000);
        rt::Canvas& c = alone.canvas();
        c.save();
        c.scale(sx, sy);
        c.transform(door->globalMatrix());
        door->drawSelf(c);
        c.restore();
        alone.flush();
        rt::Matrix m = door->globalMatrix();
        int checked = 0, differing = 0;
        for (const rt::Rect& a : door->symbol()->opaqueAreas(door->artFrame())) {
            rt::Rect d = m.apply(a);
            for (int y = int(std::ceil(d.y * sy)); y < int(std::floor(d.bottom() * sy)); ++y)
                for (int x = int(std::ceil(d.x * sx)); x < int(std::floor(d.right() * sx)); ++x, ++checked)
                    differing += !near(whole.pixel(x, y), alone.pixel(x, y));
        }
        EXPECT_GT(checked, W * H / 50) << "the leaf covers hardly anything";
        ASSERT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace scenestest
#endif
