// The renderer keeps the own art of symbols marked cacheArt as a layer per frame: a static view
// is not redrawn on every frame, a new frame or a new scale draws it again, and unmarked symbols
// are drawn every time.
#include <gtest/gtest.h>

#include <algorithm>

#include "rt/Library.h"
#include "rt/Renderer.h"
#include "rt/MovieClip.h"
#include "rt/Runtime.h"
#include "support/Headless.h"
#include "support/NullCanvas.h"

namespace {

// A canvas that draws nothing and counts the layers alive at once.
class LayerCountingCanvas : public support::NullCanvas {
  public:
    int live = 0, mostLive = 0;
    struct CountedLayer : rt::Layer {
        LayerCountingCanvas& owner;
        explicit CountedLayer(LayerCountingCanvas& o) : owner(o) { owner.mostLive = std::max(owner.mostLive, ++owner.live); }
        ~CountedLayer() override { --owner.live; }
        int pixelWidth() const override { return 1; }
        int pixelHeight() const override { return 1; }
        rt::Canvas& canvas() override { return owner; }
    };
    std::unique_ptr<rt::Layer> createLayer(int, int) override { return std::make_unique<CountedLayer>(*this); }
};

struct RenderCacheTest : support::HeadlessTest {
    int draws = 0;
    std::shared_ptr<rt::MovieClip> add(const std::string& name, bool cache) {
        rt::SymbolDef d;
        d.name = name;
        d.totalFrames = 2;
        d.cacheArt = cache;
        d.bounds = [](int) { return rt::Rect{0, 0, 100, 50}; };
        d.draw = [this](rt::Canvas& c, int frame, const rt::DisplayObject&) {
            ++draws;
            c.setFill(rt::Color::rgb(frame == 1 ? 0xff0000 : 0x0000ff));
            c.fillRect(0, 0, 100, 50);
        };
        rt::Library::instance().addSymbol(d);
        auto clip = rt::createAs<rt::MovieClip>(name);
        clip->stop();
        stage().addChild(clip);
        return clip;
    }
    std::uint32_t pixel(int w, int h, int x, int y) {
        auto img = host().renderStageImage(w, h);
        return img ? img->pixels[y * w + x] & 0xffffff : 0;
    }
};

TEST_F(RenderCacheTest, CachedArtIsDrawnOncePerFrameAndScale) {
    auto clip = add("CachedArtTest", true);
    EXPECT_EQ(pixel(800, 480, 10, 10), 0xff0000u);
    EXPECT_EQ(pixel(800, 480, 10, 10), 0xff0000u);
    EXPECT_EQ(draws, 1) << "an unchanged frame was drawn again";
    clip->setX(200);  // moving needs no new drawing
    EXPECT_EQ(pixel(800, 480, 210, 10), 0xff0000u);
    EXPECT_EQ(draws, 1);
    clip->gotoAndStop(2);
    EXPECT_EQ(pixel(800, 480, 210, 10), 0x0000ffu) << "the layer of the old frame was shown";
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(pixel(1600, 960, 420, 20), 0x0000ffu);
    EXPECT_EQ(draws, 3) << "a new device scale needs a new layer";
}

// A full-stage layer is 8 MB at 1920x1080: the layer of the old frame is let go before the one
// of the new frame is made, never both at once.
TEST_F(RenderCacheTest, ANewFrameLetsTheOldLayerGoFirst) {
    auto clip = add("LayerSwapTest", true);
    LayerCountingCanvas c;
    rt::renderStage(c, 800, 480);
    clip->gotoAndStop(2);
    rt::renderStage(c, 800, 480);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(c.live, 1);
    EXPECT_EQ(c.mostLive, 1);
    rt::renderCacheClear();  // its layers point at this canvas
    EXPECT_EQ(c.live, 0);
}

TEST_F(RenderCacheTest, UnmarkedArtIsDrawnEveryTime) {
    add("PlainArtTest", false);
    pixel(800, 480, 10, 10);
    pixel(800, 480, 10, 10);
    EXPECT_EQ(draws, 2);
}

}  // namespace
