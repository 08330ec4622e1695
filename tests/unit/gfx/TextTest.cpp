// Text through Pango: scripts the default family lacks must come from fallback fonts, land
// where the alignment says, and scale with the transform.
#include <gtest/gtest.h>

#include "PixelProbe.h"

using namespace gfxtest;
using platform::cairo::SurfaceCanvas;

namespace {

struct TextCase {
    const char* name;
    const char* text;
    rt::TextAlign align;
};

class ScriptText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ScriptText, InkWhereTheGlyphsAreAndNoUnknownGlyph) {
    const TextCase& tc = GetParam();
    SurfaceCanvas s(400, 100);
    auto& c = s.cairoCanvas();
    rt::Font f;
    f.size = 32;
    double w = c.measureText(tc.text, f);
    ASSERT_GT(w, 60);
    ASSERT_LT(w, 390);
    EXPECT_EQ(c.lastUnknownGlyphs(), 0) << "a glyph of " << tc.name << " found no font";

    double anchor = tc.align == rt::TextAlign::Left ? 5 : tc.align == rt::TextAlign::Center ? 200 : 395;
    double left = tc.align == rt::TextAlign::Left ? 5 : tc.align == rt::TextAlign::Center ? 200 - w / 2 : 395 - w;
    c.setFill(rt::Color::rgb(0x000000));
    c.fillText(tc.text, anchor, 20, f, tc.align);
    EXPECT_EQ(c.lastUnknownGlyphs(), 0);

    int l = static_cast<int>(left), r = static_cast<int>(left + w + 1);
    int inside = inkIn(s, l, 20, r, 70);
    int total = inkIn(s, 0, 0, 400, 100);
    EXPECT_GT(inside, 300) << tc.name << ": too little ink in the text box";
    EXPECT_GT(inside, total * 95 / 100) << tc.name << ": ink outside the text box";
    // Ink spreads over the width, not a single glyph at one end (a missing-glyph box would
    // still be ink, so the unknown count above is the check for boxes).
    EXPECT_GT(inkIn(s, l, 20, static_cast<int>(left + w / 3), 70), 50);
    EXPECT_GT(inkIn(s, static_cast<int>(left + 2 * w / 3), 20, r, 70), 50);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptText,
                         ::testing::Values(TextCase{"Chinese", "密室逃脱游戏", rt::TextAlign::Left},
                                           TextCase{"Russian", "Побег из комнаты", rt::TextAlign::Center},
                                           TextCase{"Latin", "Escape the room", rt::TextAlign::Right}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Text, SizeIsInUserUnitsAndScalesWithTheTransform) {
    SurfaceCanvas s(600, 200);
    auto& c = s.cairoCanvas();
    rt::Font f;
    f.size = 20;
    double w1 = c.measureText("Ironhold", f);
    f.size = 40;
    double w2 = c.measureText("Ironhold", f);
    EXPECT_NEAR(w2, 2 * w1, w1 * 0.05);

    // Drawn at size 20 under a scale of 2, the ink is as wide as at size 40.
    f.size = 20;
    c.scale(2, 2);
    c.setFill(rt::Color::rgb(0x000000));
    c.fillText("Ironhold", 0, 0, f);
    int right = 0;
    for (int x = 0; x < 600; ++x)
        if (inkIn(s, x, 0, x + 1, 200) > 0) right = x;
    EXPECT_NEAR(right, w2, w2 * 0.08);
}

TEST(Text, AnUnevenScaleStretchesTheGlyphsAndTheirSpacingAlike) {
    // A window of another shape than the stage stretches the stage more one way than the
    // other: the text must stretch as a picture would, its width following the x scale only.
    struct Case {
        double sx, sy;
    } cases[] = {{2, 1}, {1, 2}, {1.5, 0.8}, {0.875, 1.25}};
    for (const auto& k : cases) {
        SCOPED_TRACE("scale " + std::to_string(k.sx) + " x " + std::to_string(k.sy));
        SurfaceCanvas s(600, 200);
        auto& c = s.cairoCanvas();
        rt::Font f;
        f.size = 20;
        double w = c.measureText("Ironhold", f);
        c.scale(k.sx, k.sy);
        EXPECT_NEAR(c.measureText("Ironhold", f), w, w * 0.02) << "measured in user units";
        c.setFill(rt::Color::rgb(0x000000));
        c.fillText("Ironhold", 0, 0, f);
        int right = 0;
        for (int x = 0; x < 600; ++x)
            if (inkIn(s, x, 0, x + 1, 200) > 0) right = x;
        EXPECT_NEAR(right, w * k.sx, w * k.sx * 0.06);
    }
}

TEST(Text, BoldIsWiderAndMalformedUtf8DrawsWithoutCrashing) {
    SurfaceCanvas s(300, 60);
    auto& c = s.cairoCanvas();
    rt::Font f;
    f.size = 24;
    double normal = c.measureText("Bold words", f);
    f.bold = true;
    EXPECT_GT(c.measureText("Bold words", f), normal);

    c.setFill(rt::Color::rgb(0x000000));
    c.fillText(std::string("ok\xff\xfe ok"), 0, 0, f);
    EXPECT_GT(inkIn(s, 0, 0, 300, 60), 50);
}

}  // namespace
