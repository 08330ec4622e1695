// What the Cairo canvas puts where: paints, gradients, clip, alpha, transforms, dashes,
// save/restore, images and layers. Cairo keeps 8 bits per channel, so expected colours are
// n/255 values compared with a small tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PixelProbe.h"

using namespace gfxtest;
using platform::cairo::CairoCanvas;
using platform::cairo::SurfaceCanvas;

namespace {

// A table of small drawings is run one by one, each on a new 100 by 100 surface, and a handful of
// pixels is read back and held against the expected premultiplied colour. Behaviour that needs a
// scaled context, an image, a layer or two surfaces has its own test further down. The gradient
// tests compare whole surfaces: the same fill goes through two routes and the differing pixels are
// counted. Surfaces are local to a test or a turn of its loop, so no drawing carries over.
struct Probe {
    int x, y;
    std::uint32_t want;  // premultiplied 0xAARRGGBB
    // Zero suits pixels that must stay untouched; gradients need more, because a pixel is sampled
    // at its centre and not exactly on a stop.
    int tol;
};

struct DrawCase {
    const char* name;
    std::function<void(rt::Canvas&)> draw;
    std::vector<Probe> probes;
};

rt::Gradient linear(double x0, double x1, rt::Color a, rt::Color b) {
    rt::Gradient g;
    g.kind = rt::Gradient::Kind::Linear;
    g.x0 = x0;
    g.x1 = x1;
    g.stops = {{0, a}, {1, b}};
    return g;
}

const rt::Color kRed = rt::Color::rgb(0xFF0000), kBlue = rt::Color::rgb(0x0000FF), kGreen = rt::Color::rgb(0x00FF00);

std::vector<DrawCase> cases() {
    return {
        {"SolidFillInsideOnly",
         [](rt::Canvas& c) {
             // The rectangle covers x 10 to 40 and y 10 to 30, so the probes at 9, 41 and 31 lie
             // just outside three of its edges.
             c.setFill(rt::Color::rgb(0x336699));
             c.fillRect(10, 10, 30, 20);
         },
         {{20, 20, 0xFF336699, 1}, {9, 20, 0, 0}, {41, 20, 0, 0}, {20, 31, 0, 0}}},
        {"LinearGradientEndsAndMiddle",
         [](rt::Canvas& c) {
             // Pixel 1 has its centre at 1.5, which is 0.015 of the way: red is about 251 and blue
             // about 4. Pixel 98 mirrors that, and pixel 50 is at 0.505, almost an even mix.
             c.setFill(linear(0, 100, kRed, kBlue));
             c.fillRect(0, 0, 100, 10);
         },
         {{1, 5, 0xFFFC0003, 4}, {98, 5, 0xFF0300FC, 4}, {50, 5, 0xFF7F0080, 4}}},
        {"RadialGradientCentreToRim",
         [](rt::Canvas& c) {
             rt::Gradient g;
             g.kind = rt::Gradient::Kind::Radial;
             g.x0 = g.x1 = 50;
             g.y0 = g.y1 = 50;
             // With one centre and an inner radius of 0, the offset is simply distance / 40. Pixel
             // (50,30) is 19.5 away in y, so about 0.49 and nearly half green, half red. The
             // corner at (95,95) is some 64 away, past the rim, and must show the last stop.
             g.r0 = 0;
             g.r1 = 40;
             g.stops = {{0, kGreen}, {1, kRed}};
             c.setFill(g);
             c.fillRect(0, 0, 100, 100);
         },
         {{50, 50, 0xFF00FF00, 8}, {50, 10, 0xFFFF0000, 8}, {95, 95, 0xFFFF0000, 2}, {50, 30, 0xFF807F00, 10}}},
        {"GlobalAlphaScalesFills",
         [](rt::Canvas& c) {
             // 0.4 * 255 = 102 = 0x66. White is premultiplied, so its colour channels take the
             // same value as the alpha.
             c.setGlobalAlpha(0.4);
             c.setFill(rt::Color::rgb(0xFFFFFF));
             c.fillRect(0, 0, 50, 50);
         },
         {{25, 25, 0x66666666, 1}}},
        {"AlphaOfColourAndGlobalAlphaMultiply",
         [](rt::Canvas& c) {
             // 0.5 * 0.5 = 0.25, and 0.25 * 255 rounds to 64 = 0x40. If either alpha replaced the
             // other, the result would be about 0x80.
             c.setGlobalAlpha(0.5);
             c.setFill(rt::Color::rgb(0xFFFFFF, 0.5));
             c.fillRect(0, 0, 50, 50);
         },
         {{25, 25, 0x40404040, 1}}},
        {"ClipLimitsLaterDrawingUntilRestore",
         [](rt::Canvas& c) {
             // A clip can only be narrowed by further clips, so the save is what makes it possible
             // to lift it again. The blue band reaches x = 75, where the red was cut off, and
             // shows that restore did so.
             c.save();
             c.beginPath();
             c.rect(0, 0, 50, 100);
             c.clip();
             c.setFill(kRed);
             c.fillRect(0, 0, 100, 100);
             c.restore();
             c.setFill(kBlue);
             c.fillRect(0, 60, 100, 10);
         },
         {{25, 25, 0xFFFF0000, 1}, {75, 25, 0, 0}, {75, 65, 0xFF0000FF, 1}}},
        {"SaveRestoreCoverPaintAlphaAndTransform",
         [](rt::Canvas& c) {
             c.setFill(kRed);
             // Each of the three changes that follow would show if it survived the restore: the
             // square would be blue, faint, or at x 50 to 60, where the second probe looks.
             c.save();
             c.setFill(kBlue);
             c.setGlobalAlpha(0.2);
             c.translate(50, 0);
             c.restore();
             c.fillRect(0, 0, 10, 10);
         },
         {{5, 5, 0xFFFF0000, 1}, {55, 5, 0, 0}}},
        {"ScaleOfZeroDrawsNothingAndDoesNotBreakTheCanvas",
         [](rt::Canvas& c) {
             c.save();
             // A zero scale has no inverse, and Cairo answers such a matrix with an error that
             // stays on the context and silences later drawing. The canvas has to keep it away
             // from Cairo; the blue square after the restore tells whether it did.
             c.scale(0, 1);
             c.setFill(kRed);
             c.fillRect(0, 0, 50, 50);
             c.restore();
             c.setFill(kBlue);
             c.fillRect(60, 0, 10, 10);
         },
         {{65, 5, 0xFF0000FF, 1}, {10, 10, 0, 0}}},
        {"StrokeWidthAndDashGaps",
         [](rt::Canvas& c) {
             c.setStroke(kBlue);
             c.setLineWidth(4);
             // Counted from x = 0 the line is inked over 0 to 10 and 20 to 30, with a gap between,
             // so x = 15 is empty. Width 4 around y = 20 covers y 18 to 22, which leaves row 24
             // clear.
             c.setLineDash({10, 10});
             c.beginPath();
             c.moveTo(0, 20);
             c.lineTo(100, 20);
             c.stroke();
         },
         {{5, 20, 0xFF0000FF, 1}, {15, 20, 0, 0}, {25, 19, 0xFF0000FF, 1}, {5, 24, 0, 0}}},
        {"InvalidDashIsIgnored",
         [](rt::Canvas& c) {
             // Cairo takes a negative dash length as an error that sticks to the context. The
             // previous state, a solid line, has to remain, so x = 8 is inked although it lies
             // beyond the first 5 units.
             c.setLineDash({5, -1});
             c.setStroke(kBlue);
             c.setLineWidth(2);
             c.beginPath();
             c.moveTo(0, 10);
             c.lineTo(100, 10);
             c.stroke();
             c.setLineDash({0, 0});  // all zeros: solid, not an error state
             c.beginPath();
             c.moveTo(0, 30);
             c.lineTo(100, 30);
             c.stroke();
         },
         {{8, 10, 0xFF0000FF, 1}, {8, 30, 0xFF0000FF, 1}}},
        {"RoundCapReachesPastTheEnd",
         [](rt::Canvas& c) {
             c.setStroke(kBlue);
             // The round cap adds half the width, 5 units, at both ends: ink runs from 15 to 45
             // along the axis. Pixels 17 and 43 are therefore inside, and 47 is outside.
             c.setLineWidth(10);
             c.setLineCap(rt::LineCap::Round);
             c.beginPath();
             c.moveTo(20, 20);
             c.lineTo(40, 20);
             c.stroke();
         },
         {{43, 20, 0xFF0000FF, 1}, {17, 20, 0xFF0000FF, 1}, {47, 20, 0, 0}}},
        {"EllipseArcAndRoundRect",
         [](rt::Canvas& c) {
             c.setFill(kRed);
             c.beginPath();
             // The last two numbers are radii: the shape spans x 10 to 50 and y 20 to 40. Were
             // they full widths, the probe at (48,30) would miss it.
             c.ellipse(30, 30, 20, 10);
             c.fill();
             c.beginPath();
             c.arc(80, 30, 10, 0, M_PI);  // lower half, clockwise with y down
             // Joins the arc's two ends along y = 30, which gives a half disc: (80,36) is inside
             // and (80,24) is above the straight edge.
             c.closePath();
             c.fill();
             c.beginPath();
             // The corner circle is centred on (10,70). Pixel (0,60) is more than 12 units from it
             // at its nearest point, beyond the radius of 10, so it must stay fully clear.
             c.roundRect(0, 60, 40, 30, 10);
             c.fill();
         },
         {{30, 30, 0xFFFF0000, 1}, {30, 17, 0, 0}, {48, 30, 0xFFFF0000, 40}, {80, 36, 0xFFFF0000, 1},
          {80, 24, 0, 0}, {20, 75, 0xFFFF0000, 1}, {0, 60, 0, 0}}},
        {"ClearRectPunchesAHole",
         [](rt::Canvas& c) {
             c.setFill(kGreen);
             c.fillRect(0, 0, 100, 100);
             // Clearing has to replace the pixels. A transparent colour merely painted over the
             // green would leave the green as it was.
             c.clearRect(40, 40, 20, 20);
         },
         {{50, 50, 0, 0}, {30, 30, 0xFF00FF00, 0}}},
        {"ShadowFallsAtTheOffset",
         [](rt::Canvas& c) {
             // Blur 0 gives the shadow hard edges, so the square at 10 to 30 throws one at exactly
             // 30 to 50: (45,45) is solid black, (60,60) is empty.
             c.setShadow(rt::Color::rgb(0x000000, 1), 0, 20, 20);
             c.setFill(kRed);
             c.fillRect(10, 10, 20, 20);
         },
         {{15, 15, 0xFFFF0000, 1}, {45, 45, 0xFF000000, 1}, {60, 60, 0, 0}}},
    };
}

class Draw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(Draw, PixelsWhereExpected) {
    const DrawCase& dc = GetParam();
    SurfaceCanvas s(100, 100);
    dc.draw(s.canvas());
    // A Cairo error stays on its context, so one check after the drawing catches a bad call made
    // anywhere in the case, even when the probed pixels happen to match.
    EXPECT_EQ(cairo_status(s.cairoCanvas().context()), CAIRO_STATUS_SUCCESS);
    for (const Probe& p : dc.probes) {
        std::uint32_t got = s.pixel(p.x, p.y);
        EXPECT_TRUE(near(got, p.want, p.tol))
            << dc.name << " at (" << p.x << "," << p.y << "): got " << std::hex << got << " want " << p.want;
    }
}

// The case name becomes part of the test's name, where GoogleTest accepts letters, digits and
// underscores only and wants no duplicates. That is why the names in the table have no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, Draw, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Transform, SetTransformIsRelativeToTheCanvasBase) {
    // A canvas made on a context that is already scaled (the window's device scale) keeps
    // that scale under setTransform and reports only its own part.
    SurfaceCanvas s(100, 100);
    // A second context on the same surface: what it draws is read back through s.pixel below.
    cairo_t* cr = cairo_create(s.surface());
    cairo_scale(cr, 2, 2);
    {
        CairoCanvas c(cr);
        // Asks for an offset of 10 in canvas units, so the base scale of 2 turns it into 20 device
        // pixels. An offset applied after the scale would put the square at device 10 to 20, where
        // the probe at x = 15 would find it.
        c.setTransform({1, 0, 0, 1, 10, 0});
        rt::Matrix m = c.currentTransform();
        EXPECT_DOUBLE_EQ(m.tx, 10);
        EXPECT_DOUBLE_EQ(m.a, 1);
        c.setFill(kRed);
        c.fillRect(0, 0, 5, 5);  // device 20..30
    }
    cairo_destroy(cr);
    EXPECT_TRUE(near(s.pixel(25, 5), 0xFFFF0000));
    EXPECT_EQ(s.pixel(15, 5), 0u);
}

TEST(Images, DrawImageScalesAndHonoursGlobalAlpha) {
    rt::Image img;
    img.width = 2;
    img.height = 1;
    img.pixels = {0xFFFF0000, 0xFF0000FF};
    SurfaceCanvas s(100, 50);
    // Each of the two source pixels is stretched over 50 columns. The probes keep near the outer
    // edges, as smoothing may mix the colours towards the middle.
    s.canvas().drawImage(img, 0, 0, 100, 50);
    EXPECT_TRUE(near(s.pixel(10, 25), 0xFFFF0000, 3));
    EXPECT_TRUE(near(s.pixel(90, 25), 0xFF0000FF, 3));

    SurfaceCanvas t(10, 10);
    t.canvas().setGlobalAlpha(0.4);
    // The same image object gets new pixels before its second drawing. White at 0.4 is 0x66 in all
    // four channels; the red and blue drawn before would not match.
    img.pixels = {0xFFFFFFFF, 0xFFFFFFFF};
    t.canvas().drawImage(img, 0, 0, 10, 10);
    EXPECT_TRUE(near(t.pixel(5, 5), 0x66666666, 2));

    rt::Image broken;  // pixels missing for its size: ignored, no crash
    broken.width = 10;
    broken.height = 10;
    t.canvas().drawImage(broken, 0, 0, 10, 10);
}

TEST(Layers, CachedLayerDrawsBackExactlyAndWithAlpha) {
    SurfaceCanvas s(80, 40);
    auto layer = s.canvas().createLayer(40, 40);
    // One layer pixel per unit means that drawing the layer back at 40 by 40 resamples nothing,
    // which the exact comparisons below rely on.
    ASSERT_EQ(layer->pixelWidth(), 40);
    layer->canvas().setFill(rt::Color::rgb(0x336699));
    layer->canvas().fillRect(0, 0, 20, 40);
    s.canvas().drawLayer(*layer, 0, 0, 40, 40);
    s.canvas().setGlobalAlpha(0.4);
    s.canvas().drawLayer(*layer, 40, 0, 40, 40);
    EXPECT_EQ(s.pixel(10, 10), 0xFF336699u);
    EXPECT_EQ(s.pixel(30, 10), 0u);
    EXPECT_TRUE(near(s.pixel(50, 10), 0x66142A3D, 2));  // 0.4 of 0x336699, premultiplied
}

// A layer tells whether it is opaque by looking at every pixel (the last one too).
TEST(Layers, ScanOpaqueSeesEveryPixel) {
    SurfaceCanvas s(64, 48);
    EXPECT_FALSE(s.scanOpaque(0, 0, 64, 48)) << "a new layer is clear";
    s.canvas().setFill(rt::Color::rgb(0x336699));
    s.canvas().fillRect(0, 0, 64, 48);
    EXPECT_TRUE(s.scanOpaque(0, 0, 64, 48));
    EXPECT_TRUE(s.scanOpaque(-5, -5, 200, 200)) << "cut to the layer";
    // No pixel here is translucent, yet the answer must be false: an empty area does not count as
    // opaque.
    EXPECT_FALSE(s.scanOpaque(10, 10, 0, 5)) << "nothing to look at";
    // The hole comes first because 0.99 painted over an opaque pixel stays opaque: 0.99 + 0.01 * 1
    // = 1.
    s.canvas().clearRect(63, 47, 1, 1);
    s.canvas().setFill(rt::Color::rgb(0x336699, 0.99));
    s.canvas().fillRect(63, 47, 1, 1);
    EXPECT_FALSE(s.scanOpaque(0, 0, 64, 48)) << "one translucent pixel in the far corner";
    EXPECT_TRUE(s.scanOpaque(0, 0, 63, 48)) << "the rectangle beside it";
}

}  // namespace

namespace {

// A gradient filled again with the same geometry comes from the cache: the pixels must be the
// ones a direct paint gives (pixman's paths may round a channel by one unit differently), and
// only repeated fills are kept.
TEST(GradientCache, RepeatedFillsComeFromTheCacheWithIdenticalPixels) {
    struct Case {
        const char* name;
        rt::Gradient::Kind kind;
        rt::Matrix m;
    } cases[] = {
        {"linear", rt::Gradient::Kind::Linear, {}},
        {"radial", rt::Gradient::Kind::Radial, {}},
        {"radial scaled and moved", rt::Gradient::Kind::Radial, {1.7, 0, 0, 1.3, 3.25, -2.5}},
        {"linear rotated", rt::Gradient::Kind::Linear, {0.8, 0.6, -0.6, 0.8, 40, 0}},
    };
    for (const auto& c : cases) {
        rt::Gradient g;
        g.kind = c.kind;
        g.x0 = 10, g.y0 = 20, g.x1 = 150, g.y1 = 90, g.r0 = 5, g.r1 = 110;
        // A radial gradient needs its second centre closer. With x1 = 80 the centres are 99 apart,
        // less than 110 - 5 = 105, so the small circle lies inside the large one and every point
        // gets a colour. With 150 they would be about 157 apart, and parts of the plane would stay
        // unpainted.
        g.x1 = c.kind == rt::Gradient::Kind::Radial ? 80 : 150;
        g.stops = {{0, rt::Color::rgb(0xF0C020)}, {0.5, rt::Color::rgb(0x2060A0)}, {1, rt::Color::rgb(0x101820)}};
        auto paint = [&](rt::Canvas& cv) {
            cv.setTransform(c.m);
            cv.setFill(g);
            cv.beginPath();
            cv.roundRect(5, 5, 170, 110, 20);
            cv.fill();
        };
        SurfaceCanvas direct(200, 160), cached(200, 160);
        paint(direct.canvas());
        for (int i = 0; i < 3; ++i) {  // the second and third fill come from the cache
            // The transform is reset so that the clear reaches the whole surface. Without the
            // clear, the partly covered edge pixels would build up over three fills and differ
            // from the single direct one.
            cached.canvas().setTransform({});
            cached.canvas().clearRect(0, 0, 200, 160);
            paint(cached.canvas());
        }
        // This also proves that the direct surface never used a stored gradient and is a fair
        // reference.
        EXPECT_EQ(direct.cairoCanvas().cachedGradients(), 0) << c.name << ": a single fill is not kept";
        EXPECT_EQ(cached.cairoCanvas().cachedGradients(), 1) << c.name;
        int differ = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 200; ++x) differ += !near(direct.pixel(x, y), cached.pixel(x, y), 1);
        EXPECT_EQ(differ, 0) << c.name;
    }

    // A gradient that moves each time is never stored, nor a translucent one.
    SurfaceCanvas translucent(200, 160);
    rt::Gradient fade;
    fade.x1 = 100;
    fade.stops = {{0, rt::Color::rgb(0, 0)}, {1, rt::Color::rgb(0, 0.8)}};
    for (int i = 0; i < 3; ++i) {
        translucent.canvas().setFill(fade);
        translucent.canvas().fillRect(0, 0, 150, 150);
    }
    EXPECT_EQ(translucent.cairoCanvas().cachedGradients(), 0);
    SurfaceCanvas moving(200, 160);
    rt::Gradient g;
    g.x1 = 100;
    g.stops = {{0, kRed}, {1, kBlue}};
    for (int i = 0; i < 5; ++i) {
        // The offsets are 0, 0.5, 1, 1.5 and 2, so no two fills share a geometry; half a pixel is
        // enough to count as a move.
        moving.canvas().setTransform({1, 0, 0, 1, 0.5 * i, 0});
        moving.canvas().setFill(g);
        moving.canvas().fillRect(0, 0, 150, 150);
    }
    EXPECT_EQ(moving.cairoCanvas().cachedGradients(), 0);
}

}  // namespace

namespace {

// Linear gradients that change along one device axis are filled from a thin strip of
// themselves: the pixels must be those Cairo gives filling with the gradient itself, whatever
// the transform, the stops' alpha or the global alpha, on a path with a hole as the art's are.
TEST(GradientStrips, AxisAlignedGradientsFillAsCairoFillsThem) {
    struct Case {
        const char* name;
        rt::Matrix m;
        bool vertical;
        double stopAlpha, globalAlpha;
    } cases[] = {
        {"across, stage scale", {2.4, 0, 0, 2.25, 3.3, 1.7}, false, 1, 1},
        {"down, stage scale", {2.4, 0, 0, 2.25, 3.3, 1.7}, true, 1, 1},
        {"across, turned a quarter (down the device)", {0, 1.5, -1.5, 0, 380, 10}, false, 1, 1},
        {"across, mirrored", {-2, 0, 0, 2, 390, 0}, false, 1, 1},
        {"across, translucent stops", {2.4, 0, 0, 2.25, 0.5, 0}, false, 0.6, 1},
        {"down, under a global alpha", {2.4, 0, 0, 2.25, 0, 0.5}, true, 1, 0.45},
    };
    for (const auto& k : cases) {
        rt::Gradient g;
        g.kind = rt::Gradient::Kind::Linear;
        (k.vertical ? g.y0 : g.x0) = 20;
        (k.vertical ? g.y1 : g.x1) = 140;
        g.stops = {{0, rt::Color::rgb(0x767D84, k.stopAlpha)},
                   {0.45, rt::Color::rgb(0x586068, k.stopAlpha)},
                   {1, rt::Color::rgb(0x383D43, k.stopAlpha)}};
        // A slanted quadrilateral with a window cut out of it.
        auto path = [](auto&& moveTo, auto&& lineTo, auto&& close) {
            // The outline is written once against three callbacks, so the canvas and plain Cairo
            // are sure to receive the same points.
            moveTo(10.3, 5.2), lineTo(150.6, 20.1), lineTo(150.6, 110.4), lineTo(10.3, 125.7), close();
            // The window runs the opposite way round to the outline. Under Cairo's default winding
            // rule the two cancel to 0 inside it, which makes it a hole; in the same direction it
            // would be filled.
            moveTo(50.2, 40.6), lineTo(50.2, 80.3), lineTo(110.7, 75.5), lineTo(110.7, 45.1), close();
        };
        SurfaceCanvas strip(400, 300), direct(400, 300);
        for (int i = 0; i < 3; ++i) {  // repeated, as a frame's fills are
            rt::Canvas& c = strip.canvas();
            c.setTransform(k.m);
            c.setGlobalAlpha(k.globalAlpha);
            c.setFill(g);
            c.beginPath();
            path([&](double x, double y) { c.moveTo(x, y); }, [&](double x, double y) { c.lineTo(x, y); },
                 [&] { c.closePath(); });
            c.fill();
        }
        EXPECT_EQ(strip.cairoCanvas().cachedGradients(), 0) << k.name << ": a strip is made for each fill, none kept";
        // The same fill through Cairo's own gradient.
        cairo_t* cr = direct.cairoCanvas().context();
        // The count must equal the loop above, since neither surface is cleared between fills. At
        // alpha 0.6, three fills add up to about 0.94, one to just 0.6.
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_matrix_t cm;
            cairo_matrix_init(&cm, k.m.a, k.m.b, k.m.c, k.m.d, k.m.tx, k.m.ty);
            // Replaces the matrix outright, which agrees with setTransform only as long as the
            // surface has no base scale of its own.
            cairo_set_matrix(cr, &cm);
            path([&](double x, double y) { cairo_move_to(cr, x, y); }, [&](double x, double y) { cairo_line_to(cr, x, y); },
                 [&] { cairo_close_path(cr); });
            cairo_pattern_t* pat = cairo_pattern_create_linear(g.x0, g.y0, g.x1, g.y1);
            for (const auto& st : g.stops)
                cairo_pattern_add_color_stop_rgba(pat, st.offset, st.color.r, st.color.g, st.color.b, st.color.a * k.globalAlpha);
            // Across, the shape reaches from 10.3 to 150.6 but the gradient only from 20 to 140,
            // so the end colours have to continue past both stops.
            cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
            // Cairo fixes the pattern to the user space in force at this call, so the matrix must
            // be set before it. The context then holds its own reference, and the pattern can be
            // released at once.
            cairo_set_source(cr, pat);
            cairo_pattern_destroy(pat);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        int differ = 0, ink = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                // Coverage is the path's either way; colours within a unit (a few on an edge,
                // where Cairo blends a partly covered pixel by another path).
                std::uint32_t got = strip.pixel(x, y), want = direct.pixel(x, y);
                // Alpha must match exactly. Where stops or global alpha are translucent no pixel
                // reaches 255 even after three fills, so those cases use the looser colour bound
                // of 4 throughout.
                differ += A(got) != A(want) || !near(got, want, A(want) == 255 ? 1 : 4);
                ink += A(direct.pixel(x, y)) > 0;
            }
        // Guards against an empty pass: two blank surfaces would also have no differences.
        EXPECT_GT(ink, 10000) << k.name;
        EXPECT_EQ(differ, 0) << k.name;
    }
}

}  // namespace
