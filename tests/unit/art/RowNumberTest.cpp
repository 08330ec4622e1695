// The compact numbers of the constant layout rows read back as the very doubles they were
// written as, so a table row and the double literal it replaces place things identically.
#include "library/kit/RowNumber.h"

#include <gtest/gtest.h>

namespace {

using library::kit::RowNumber;
using library::kit::RowPoint;
using library::kit::RowRect;
using library::kit::RowScale;

TEST(RowNumber, ScalesReadBackAsTheirLiterals) {
    // Decimals with no exact binary form: a read-back by multiplying (n * 0.01) or through a
    // float misses several of these by one bit.
    constexpr double literals[] = {0.07, 0.12, 0.29, 0.35, 0.45, 0.55, 0.57, 0.62, 0.7, 1.15, 2.4, 3.3, -0.35, 327.67};
    for (double v : literals) EXPECT_EQ(double(RowScale(v)), v) << v;
    // moveSpotPart writes its hotspot's size as w / 100 of a whole w.
    for (int w = -3000; w <= 3000; ++w) EXPECT_EQ(double(RowScale(w / 100.0)), w / 100.0) << w;
}

TEST(RowNumber, WholeUnitsAndShapesReadBackUnchanged) {
    for (double v : {0.0, -4.0, 140.0, 792.0, -32767.0, 32767.0}) EXPECT_EQ(double(RowNumber(v)), v) << v;
    constexpr rt::Rect stage{-10, 0, 800, 480};
    const rt::Rect r = RowRect(stage).rect();
    EXPECT_EQ(r.x, -10);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.width, 800);
    EXPECT_EQ(r.height, 480);
    const rt::Point p = RowPoint{741, -226}.point();
    EXPECT_EQ(p.x, 741);
    EXPECT_EQ(p.y, -226);
}

}  // namespace
