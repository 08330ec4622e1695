// Low rendering quality on the Cairo canvas: gradients come from a half-resolution picture but
// stay smooth and keep the fill's own edge; layers follow their canvas.
#include <gtest/gtest.h>

#include <cstdlib>

#include "PixelProbe.h"
#include "platform/cairo/SurfaceCanvas.h"
#include "rt/Renderer.h"
#include "rt/Runtime.h"
#include "rt/Stage.h"
#include "support/Headless.h"

using platform::cairo::SurfaceCanvas;
using namespace gfxtest;

namespace {

// Paints one radial gradient on a normal and on a low-quality Cairo canvas and compares the two
// pixel by pixel, edge and colour apart. The other tests follow the quality flag itself, from a
// canvas to a layer made from it and from the stage through rt::renderStage to the canvas.
void gradientBox(rt::Canvas& c) {
    rt::Gradient g;
    g.kind = rt::Gradient::Kind::Radial;
    g.x0 = 60, g.y0 = 50, g.r0 = 4, g.x1 = 80, g.y1 = 60, g.r1 = 120;
    g.stops = {{0, rt::Color::rgb(0xF0C020)}, {0.5, rt::Color::rgb(0x2060A0)}, {1, rt::Color::rgb(0x101820)}};
    c.setFill(g);
    c.beginPath();
    // The fractional position and the round corners give partly covered edge pixels; these are
    // what the alpha comparison is about.
    c.roundRect(7.5, 5.25, 170, 110, 20);
    c.fill();
}

TEST(LowQuality, GradientsStaySmoothAndKeepTheFillsEdge) {
    SurfaceCanvas high(200, 130), low(200, 130);
    low.cairoCanvas().setLowQuality(true);
    for (int i = 0; i < 3; ++i) {  // first painted, then kept and reused
        high.canvas().clearRect(0, 0, 200, 130);
        low.canvas().clearRect(0, 0, 200, 130);
        gradientBox(high.canvas());
        gradientBox(low.canvas());
        high.flush();
        low.flush();
        int worst = 0, edgeDiffers = 0, colourDiffers = 0;
        for (int y = 0; y < 130; ++y)
            for (int x = 0; x < 200; ++x) {
                std::uint32_t h = high.pixel(x, y), l = low.pixel(x, y);
                if (A(h) != A(l)) ++edgeDiffers;  // coverage is the path's, at full resolution
                // Colours are compared only where the pixel is opaque, since premultiplied
                // channels of edge pixels also depend on coverage.
                if (A(h) == 255) {
                    // The two measures work together: worst limits how far any channel may drift,
                    // while colourDiffers must not be zero, or low quality would have painted just
                    // what high quality does.
                    worst = std::max({worst, std::abs(R(h) - R(l)), std::abs(G(h) - G(l)), std::abs(B(h) - B(l))});
                    colourDiffers += h != l;
                }
            }
        EXPECT_EQ(edgeDiffers, 0) << "fill " << i;
        EXPECT_LE(worst, 8) << "fill " << i << ": the half-resolution picture must look the same";
        EXPECT_GT(colourDiffers, 0) << "fill " << i << ": painted from the half-resolution picture";
    }
    // Three equal fills leave a single entry, so the later ones did not add pictures of their own.
    EXPECT_EQ(low.cairoCanvas().cachedGradients(), 1) << "the half-resolution picture is kept";
}

TEST(LowQuality, ALayerOfALowQualityCanvasIsLowQualityToo) {
    SurfaceCanvas low(10, 10);
    low.cairoCanvas().setLowQuality(true);
    auto layer = low.canvas().createLayer(200, 130);
    auto* sc = dynamic_cast<SurfaceCanvas*>(layer.get());
    ASSERT_TRUE(sc);
    EXPECT_TRUE(sc->cairoCanvas().lowQuality());
}

class StageQuality : public support::HeadlessTest {};

// Every frame tells the canvas the stage's quality.
TEST_F(StageQuality, TheFrameCarriesTheStagesQualityToTheCanvas) {
    SurfaceCanvas surface(80, 48);
    // Low comes before High so that the flag has to be switched on and off again on the same
    // canvas.
    for (auto q : {rt::StageQuality::Low, rt::StageQuality::High}) {
        stage().quality = q;
        rt::renderStage(surface.canvas(), 80, 48);
        EXPECT_EQ(surface.cairoCanvas().lowQuality(), q == rt::StageQuality::Low);
    }
}

}  // namespace
