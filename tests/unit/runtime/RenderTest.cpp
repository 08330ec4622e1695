// The renderer: redraw only on change, the stage stretched to the pixel size, the overlay on
// top, and cached layers that follow the changes of their subtree.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "rt/Library.h"
#include "platform/cairo/SurfaceCanvas.h"
#include "rt/MovieClip.h"
#include "rt/Renderer.h"
#include "rt/Runtime.h"
#include "support/Headless.h"

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

std::shared_ptr<rt::Shape> filled(std::uint32_t rgb, rt::Rect r) {
    auto s = std::make_shared<rt::Shape>();
    s->setPainter([rgb, r](rt::Canvas& c) {
        c.setFill(rt::Color::rgb(rgb));
        c.fillRect(r.x, r.y, r.width, r.height);
    }, r);
    return s;
}

struct RenderTest : support::HeadlessTest {
    rt::Image frame(int w = 800, int h = 480) {
        auto img = host().render(w, h);
        if (!img) {
            ADD_FAILURE() << "rendering needs the Cairo backend";
            return {};
        }
        return *img;
    }
    static std::uint32_t at(const rt::Image& img, int x, int y) {
        if (x < 0 || y < 0 || x >= img.width || y >= img.height) return 0;
        return img.pixels[static_cast<std::size_t>(y) * img.width + x];
    }
};

TEST_F(RenderTest, AnIdleScreenIsNotRedrawn) {
    auto s = filled(0xFF0000, {0, 0, 10, 10});
    stage().addChild(s);
    auto clip = std::make_shared<rt::MovieClip>();  // one frame: ticking changes nothing
    clip->begin();
    stage().addChild(clip);
    frame();
    EXPECT_FALSE(rt::Runtime::get().needsRedraw());
    advance(2000);
    EXPECT_FALSE(rt::Runtime::get().needsRedraw()) << "timeline ticks of a still scene draw nothing";
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"move", [&] { s->setX(5); }},
        {"alpha", [&] { s->setAlpha(0.5); }},
        {"hide", [&] { s->setVisible(false); }},
        {"reorder", [&] { stage().setChildIndex(s.get(), 1); }},
        {"remove", [&] { stage().removeChild(clip.get()); }},
    };
    for (const auto& [what, change] : changes) {
        frame();
        change();
        EXPECT_TRUE(rt::Runtime::get().needsRedraw()) << what;
    }
    frame();
    s->setX(s->x());  // no change
    EXPECT_FALSE(rt::Runtime::get().needsRedraw());
}

TEST_F(RenderTest, TheStageStretchesToThePixelSizeInBothDirections) {
    stage().addChild(filled(0xFF0000, {0, 0, 400, 240}));  // the top-left quarter
    const std::pair<int, int> sizes[] = {{800, 480}, {400, 300}, {1280, 720}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        rt::Image img = frame(w, h);
        EXPECT_EQ(at(img, w / 2 - 2, h / 2 - 2), kRed);
        EXPECT_EQ(at(img, w / 2 + 2, h / 2 + 2), kWhite);
        EXPECT_EQ(at(img, w / 2 + 2, 2), kWhite);
        EXPECT_EQ(at(img, 2, h / 2 + 2), kWhite);
    }
}

TEST_F(RenderTest, TransformsAlphaAndTheOverlayApply) {
    auto parent = std::make_shared<rt::Sprite>();
    parent->setPosition(100, 100);
    parent->setScale(2);
    parent->addChild(filled(0x0000FF, {0, 0, 10, 10}));  // 100..120 on the stage
    stage().addChild(parent);
    auto faded = filled(0xFF0000, {300, 0, 10, 10});
    faded->setAlpha(0.5);
    stage().addChild(faded);
    stage().addChild(filled(0x0000FF, {500, 0, 50, 50}));
    rt::Runtime::get().overlay().addChild(filled(0xFF0000, {500, 0, 50, 50}));
    rt::Image img = frame();
    EXPECT_EQ(at(img, 118, 118), kBlue);
    EXPECT_EQ(at(img, 122, 122), kWhite);
    std::uint32_t half = at(img, 305, 5);
    EXPECT_NEAR((half >> 8) & 0xFF, 0x80, 2) << std::hex << half;  // red over white at 50 %
    EXPECT_EQ(at(img, 520, 20), kRed) << "the overlay is drawn above the stage";
}

TEST_F(RenderTest, CachedSubtreeRedrawsWhenItChanges) {
    auto group = std::make_shared<rt::Sprite>();
    group->cacheAsBitmap = true;
    auto a = filled(0xFF0000, {0, 0, 20, 20});
    auto b = filled(0x0000FF, {40, 0, 20, 20});
    group->addChild(a);
    group->addChild(b);
    group->setPosition(10, 10);
    stage().addChild(group);
    rt::Image first = frame();
    EXPECT_EQ(at(first, 15, 15), kRed);
    EXPECT_EQ(at(first, 55, 15), kBlue);
    b->setVisible(false);  // a change deep inside the cached group
    rt::Image second = frame();
    EXPECT_EQ(at(second, 55, 15), kWhite);
    group->setX(110);  // moving the whole group
    rt::Image third = frame();
    EXPECT_EQ(at(third, 15, 15), kWhite);
    EXPECT_EQ(at(third, 115, 15), kRed);
}

// A stopped two-frame clip with cached own art (red on frame 1, blue on 2) that counts its paints.
std::shared_ptr<rt::MovieClip> twoFrameOwnArt(const char* name, int& painted) {
    rt::SymbolDef d;
    d.name = name;
    d.totalFrames = 2;
    d.bounds = [](int) { return rt::Rect{0, 0, 100, 100}; };
    d.draw = [&painted](rt::Canvas& c, int frame, const rt::DisplayObject&) {
        ++painted;
        c.setFill(rt::Color::rgb(frame == 1 ? 0xFF0000 : 0x0000FF));
        c.fillRect(0, 0, 100, 100);
    };
    rt::Library::instance().addSymbol(d);
    auto clip = rt::createAs<rt::MovieClip>(name);
    if (clip) {
        clip->stop();
        clip->cacheOwnArt = true;
    }
    return clip;
}

TEST_F(RenderTest, CachedOwnArtIsDrawnOncePerArtFrame) {
    int painted = 0;
    auto clip = twoFrameOwnArt("OwnArtBackdrop", painted);
    ASSERT_TRUE(clip);
    auto child = filled(0x00FF00, {0, 0, 10, 10});
    clip->addChild(child);
    stage().addChild(clip);

    rt::Image first = frame();
    EXPECT_EQ(at(first, 50, 50), kRed);
    child->setPosition(40, 40);  // only a child moves: the backdrop comes from its layer
    rt::Image second = frame();
    EXPECT_EQ(at(second, 45, 45), 0xFF00FF00u);
    EXPECT_EQ(at(second, 5, 5), kRed);
    EXPECT_EQ(painted, 1);
    clip->gotoAndStop(2);  // another frame: its own art again
    rt::Image third = frame();
    EXPECT_EQ(at(third, 5, 5), kBlue);
    EXPECT_EQ(painted, 2);
}

// While its art frame changes on every draw (an animation playing) the art is drawn straight,
// each frame right; once it stands still it is kept in a layer again.
TEST_F(RenderTest, OwnArtThatChangesEveryFrameIsRightAndCachedAgainWhenStill) {
    int painted = 0;
    auto clip = twoFrameOwnArt("OwnArtPlaying", painted);
    ASSERT_TRUE(clip);
    stage().addChild(clip);
    for (int i = 0; i < 6; ++i) {
        clip->gotoAndStop(1 + i % 2);
        EXPECT_EQ(at(frame(), 50, 50), i % 2 ? kBlue : kRed) << "draw " << i;
    }
    EXPECT_EQ(painted, 6);
    auto child = filled(0x00FF00, {0, 0, 10, 10});
    clip->addChild(child);
    for (int i = 0; i < 3; ++i) {
        child->setPosition(10 * i, 10 * i);  // only a child moves: the art stands still
        rt::Image still = frame();
        EXPECT_EQ(at(still, 80, 80), kBlue);
        EXPECT_EQ(at(still, 10 * i + 5, 10 * i + 5), 0xFF00FF00u);
    }
    EXPECT_EQ(painted, 7) << "the still art is painted once more, into its layer, then copied";
}

// An opaque layer is copied over what lies beneath; painted again with a hole (an art frame of
// the same size, so the layer is reused), the hole must show what lies beneath once more.
TEST_F(RenderTest, AnOwnArtLayerPaintedAgainWithAHoleShowsWhatLiesBeneath) {
    rt::SymbolDef d;
    d.name = "OwnArtWithAHole";
    d.totalFrames = 2;
    d.bounds = [](int) { return rt::Rect{0, 0, 100, 100}; };
    d.draw = [](rt::Canvas& c, int frame, const rt::DisplayObject&) {
        c.setFill(rt::Color::rgb(0xFF0000));
        c.fillRect(0, 0, 100, 100);
        if (frame == 2) c.clearRect(40, 40, 20, 20);
    };
    rt::Library::instance().addSymbol(d);
    auto clip = rt::createAs<rt::MovieClip>("OwnArtWithAHole");
    ASSERT_TRUE(clip);
    clip->stop();
    clip->cacheOwnArt = true;
    stage().addChild(filled(0x0000FF, {0, 0, 200, 200}));
    stage().addChild(clip);
    EXPECT_EQ(at(frame(), 50, 50), kRed);
    clip->gotoAndStop(2);
    rt::Image holed = frame();
    EXPECT_EQ(at(holed, 50, 50), kBlue) << "the hole copied over what lies beneath";
    EXPECT_EQ(at(holed, 20, 20), kRed);
}

// A clip whose kept layer is opaque over the whole stage (its own bounds; the paint margin round
// them stays clear), deep in a container, hides what lies beneath it in every container up the
// tree: that is not drawn, until the layer has a hole, the clip or its holder fades, or it moves.
TEST_F(RenderTest, AKeptOpaqueLayerOverTheWholeFrameSkipsWhatLiesBeneath) {
    rt::SymbolDef d;
    d.name = "NightOverAll";
    d.totalFrames = 2;
    d.paintMargin = 20;
    d.bounds = [](int) { return rt::Rect{0, 0, 800, 480}; };
    d.draw = [](rt::Canvas& c, int frame, const rt::DisplayObject&) {
        c.setFill(rt::Color::rgb(0x0000FF));
        c.fillRect(0, 0, 800, 480);
        if (frame == 2) c.clearRect(100, 100, 10, 10);
    };
    rt::Library::instance().addSymbol(d);
    auto night = rt::createAs<rt::MovieClip>("NightOverAll");
    ASSERT_TRUE(night);
    night->stop();
    night->cacheOwnArt = true;
    int underDraws = 0;
    auto under = std::make_shared<rt::Shape>();
    under->setPainter([&underDraws](rt::Canvas& c) {
        ++underDraws;
        c.setFill(rt::Color::rgb(0xFF0000));
        c.fillRect(0, 0, 800, 480);
    }, {0, 0, 800, 480});
    auto view = std::make_shared<rt::Sprite>(), holder = std::make_shared<rt::Sprite>();
    stage().addChild(view);
    view->addChild(under);
    view->addChild(holder);
    holder->addChild(night);
    auto above = filled(0x00FF00, {0, 0, 10, 10});
    view->addChild(above);

    EXPECT_EQ(at(frame(), 400, 240), kBlue);
    EXPECT_EQ(underDraws, 1) << "the first time the night's layer is not yet known";
    rt::Runtime::get().markDirty();
    rt::Image img = frame();
    EXPECT_EQ(underDraws, 1) << "drawn beneath the kept opaque night";
    EXPECT_EQ(at(img, 400, 240), kBlue);
    EXPECT_EQ(at(img, 5, 5), 0xFF00FF00u) << "what stands above the night is still drawn";

    struct Case {
        const char* what;
        std::function<void()> change, undo;
        bool hole = false;
    };
    std::vector<Case> cases = {
        {"a hole in the night", [&] { night->gotoAndStop(2); }, [&] { night->gotoAndStop(1); }, true},
        {"the night fades", [&] { night->setAlpha(0.5); }, [&] { night->setAlpha(1); }},
        {"its holder fades", [&] { holder->setAlpha(0.5); }, [&] { holder->setAlpha(1); }},
        {"moved off the left edge", [&] { night->setX(1); }, [&] { night->setX(0); }},
    };
    for (const Case& k : cases) {
        k.change();
        rt::Runtime::get().markDirty();
        underDraws = 0;
        frame();  // the layer painted anew (if it is) and kept
        rt::Runtime::get().markDirty();
        rt::Image shown = frame();
        EXPECT_EQ(underDraws, 2) << k.what;
        if (k.hole) {
            EXPECT_EQ(at(shown, 105, 105), kRed) << "the hole shows what lies beneath";
        }
        k.undo();
        rt::Runtime::get().markDirty();
        frame();
    }
}

}  // namespace

// An opaque cover over the whole stage hides what lies beneath it: that is not drawn at all,
// until the cover is moved off an edge, faded, hidden or unmarked.
TEST_F(RenderTest, AStageWideOpaqueCoverSkipsWhatLiesBeneath) {
    int underDraws = 0;
    auto under = std::make_shared<rt::Shape>();
    under->setPainter([&underDraws](rt::Canvas& c) {
        ++underDraws;
        c.setFill(rt::Color::rgb(0xFF0000));
        c.fillRect(0, 0, 800, 480);
    }, {0, 0, 800, 480});
    stage().addChild(under);
    // Half-size art scaled up to the stage, as the splash is placed.
    auto cover = filled(0x0000FF, {0, 0, 400, 240});
    cover->setScaleX(2);
    cover->setScaleY(2);
    cover->opaqueCover = true;
    stage().addChild(cover);
    auto above = filled(0xFF0000, {0, 0, 10, 10});
    stage().addChild(above);

    rt::Image img = frame();
    EXPECT_EQ(underDraws, 0) << "drawn beneath an opaque stage-wide cover";
    EXPECT_EQ(at(img, 400, 240), kBlue);
    EXPECT_EQ(at(img, 5, 5), kRed) << "what stands above the cover is still drawn";

    struct Case {
        const char* what;
        std::function<void()> change, undo;
    };
    std::vector<Case> cases = {
        {"moved off the left edge", [&] { cover->setX(1); }, [&] { cover->setX(0); }},
        {"faded", [&] { cover->setAlpha(0.5); }, [&] { cover->setAlpha(1); }},
        {"hidden", [&] { cover->setVisible(false); }, [&] { cover->setVisible(true); }},
        {"unmarked", [&] { cover->opaqueCover = false; }, [&] { cover->opaqueCover = true; }},
    };
    for (const Case& k : cases) {
        underDraws = 0;
        k.change();
        rt::Runtime::get().markDirty();
        frame();
        EXPECT_EQ(underDraws, 1) << k.what;
        k.undo();
    }
}

// Nor is the stage's white ground: a cover that keeps its promise paints every pixel anyway. A
// cover that paints nothing shows what that costs: the untouched (transparent) picture.
TEST_F(RenderTest, NoWhiteGroundIsDrawnBeneathAnOpaqueCover) {
    stage().addChild(filled(0xFF0000, {0, 0, 10, 10}));
    auto cover = std::make_shared<rt::Shape>();
    cover->setPainter([](rt::Canvas&) {}, {0, 0, 800, 480});
    cover->opaqueCover = true;
    stage().addChild(cover);
    EXPECT_EQ(at(frame(), 400, 240), 0u) << "the white ground was drawn beneath the cover";
    cover->opaqueCover = false;
    rt::Runtime::get().markDirty();
    EXPECT_EQ(at(frame(), 400, 240), kWhite);
}

// A cover inside a container that paints nothing of its own (the game clip in its document)
// hides the ground too; a container that fades it or paints art of its own does not.
TEST_F(RenderTest, ACoverHeldByAPlainContainerHidesTheGround) {
    auto cover = std::make_shared<rt::Shape>();
    cover->setPainter([](rt::Canvas&) {}, {0, 0, 800, 480});
    cover->opaqueCover = true;
    auto holder = std::make_shared<rt::Sprite>();
    holder->addChild(cover);
    stage().addChild(holder);
    EXPECT_EQ(at(frame(), 400, 240), 0u) << "the white ground was drawn beneath the held cover";
    holder->setAlpha(0.5);
    EXPECT_EQ(at(frame(), 400, 240), kWhite) << "a faded holder";
    holder->setAlpha(1);
    stage().removeChild(holder.get());
    auto artHolder = std::make_shared<rt::MovieClip>();
    artHolder->addChild(cover);
    artHolder->cacheAsBitmap = true;  // drawn through its own layer: the cover is not seen through it
    stage().addChild(artHolder);
    EXPECT_EQ(at(frame(), 400, 240), kWhite) << "a holder kept as a layer";
}

// A partial frame draws only inside its boxes: what lies wholly outside them (past the
// tracker's padding) is not drawn at all, the rest of the picture stays as it was.
TEST_F(RenderTest, APartialFrameDrawsOnlyWhatReachesItsBoxes) {
    int leftDraws = 0, rightDraws = 0;
    auto counted = [](int& n, std::uint32_t rgb, rt::Rect r) {
        auto s = std::make_shared<rt::Shape>();
        s->setPainter([&n, rgb, r](rt::Canvas& c) {
            ++n;
            c.setFill(rt::Color::rgb(rgb));
            c.fillRect(r.x, r.y, r.width, r.height);
        }, r);
        return s;
    };
    stage().addChild(counted(leftDraws, 0xFF0000, {0, 0, 100, 100}));
    stage().addChild(counted(rightDraws, 0x0000FF, {600, 0, 100, 100}));
    platform::cairo::SurfaceCanvas surface(800, 480);
    rt::renderStage(surface.canvas(), 800, 480);
    ASSERT_EQ(leftDraws, 1);
    ASSERT_EQ(rightDraws, 1);
    // A box over the right square only; the left square's pixels are wiped first, so a stray
    // draw of it would show.
    surface.cairoCanvas().reset();
    surface.canvas().setFill(rt::Color::rgb(0x00FF00));
    surface.canvas().fillRect(0, 0, 100, 100);
    rt::renderStageIn(surface.canvas(), 800, 480, {{640, 20, 20, 20}});
    surface.flush();
    EXPECT_EQ(leftDraws, 1) << "drawn although it lies outside every box";
    EXPECT_EQ(rightDraws, 2);
    EXPECT_EQ(surface.pixel(50, 50), 0xFF00FF00u) << "drawn outside the boxes";
    // Within the padding of a box art may still reach in: that is drawn (clipped).
    surface.cairoCanvas().reset();
    rt::renderStageIn(surface.canvas(), 800, 480, {{105, 20, 10, 10}});
    EXPECT_EQ(leftDraws, 2) << "art within the padding of a box was skipped";
    surface.flush();
    EXPECT_EQ(surface.pixel(50, 50), 0xFF00FF00u) << "drawn outside the boxes";
}

// Changes inside a hidden clip show nothing, so they ask for no redraw; showing the clip does,
// and then draws what changed while it was hidden.
TEST_F(RenderTest, ChangesUnderAHiddenParentAskForNoRedraw) {
    auto box = std::make_shared<rt::Sprite>();
    auto s = filled(0xFF0000, {0, 0, 10, 10});
    box->addChild(s);
    stage().addChild(box);
    box->setVisible(false);
    frame();
    s->setX(20);
    s->setAlpha(0.5);
    EXPECT_FALSE(rt::Runtime::get().needsRedraw()) << "a change nobody can see asked for a redraw";
    box->setVisible(true);
    EXPECT_TRUE(rt::Runtime::get().needsRedraw());
    rt::Image img = frame();
    EXPECT_EQ(at(img, 5, 5), kWhite);
    EXPECT_NE(at(img, 25, 5), kWhite) << "the change made while hidden was not drawn";
}
