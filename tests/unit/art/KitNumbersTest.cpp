// The kit's compact forms of numbers give the painters exactly the doubles the long forms gave:
// stop rows in hundredths read back as the decimals they stand for, and the kit's larger and
// smaller choose as std::max and std::min do, down to which of two equal numbers they return.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

#include "library/kit/Kit.h"

namespace {

namespace K = library::kit;

TEST(KitNumbers, StopRowsReadBackAsTheirDecimals) {
    // Every place and alpha a row can hold, against the decimal text a painter would write.
    for (int n = 0; n <= 255; ++n) {
        char text[16];
        std::snprintf(text, sizeof text, "%d.%02d", n / 100, n % 100);
        const double written = std::strtod(text, nullptr);
        const rt::Gradient g = K::vertical(0, 10, {{0x336699, std::uint8_t(n), std::uint8_t(n)}});
        ASSERT_EQ(g.stops.size(), 1u);
        EXPECT_EQ(g.stops[0].offset, written) << text;
        EXPECT_EQ(g.stops[0].color.a, written) << text;
    }
}

TEST(KitNumbers, StopRowGradientsMatchTheirLongForm) {
    const rt::Gradient rows = K::radial(40, 50, 90, {{0x2a2418, 0, 0}, {0xe9ecef, 34, 32}, {0x2a2418, 100, 34}});
    rt::Gradient written = K::radial(40, 50, 90, K::col(0x2a2418, 0), K::col(0x2a2418, 0.34));
    written.stops.insert(written.stops.begin() + 1, rt::Gradient::Stop{0.34, K::col(0xe9ecef, 0.32)});
    EXPECT_EQ(rows.kind, written.kind);
    EXPECT_EQ(rows.x0, written.x0);
    EXPECT_EQ(rows.y0, written.y0);
    EXPECT_EQ(rows.r0, written.r0);
    EXPECT_EQ(rows.x1, written.x1);
    EXPECT_EQ(rows.y1, written.y1);
    EXPECT_EQ(rows.r1, written.r1);
    ASSERT_EQ(rows.stops.size(), written.stops.size());
    for (size_t i = 0; i < rows.stops.size(); ++i) {
        const auto &a = rows.stops[i], &b = written.stops[i];
        EXPECT_EQ(a.offset, b.offset) << i;
        EXPECT_EQ(a.color.r, b.color.r) << i;
        EXPECT_EQ(a.color.g, b.color.g) << i;
        EXPECT_EQ(a.color.b, b.color.b) << i;
        EXPECT_EQ(a.color.a, b.color.a) << i;
    }
}

TEST(KitNumbers, LargerAndSmallerChooseAsTheStandardDoes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double pairs[][2] = {{1, 2}, {2, 1}, {0.0, -0.0}, {-0.0, 0.0}, {-3.5, -3.5}, {nan, 1}, {1, nan}};
    for (const auto& p : pairs) {
        const double a = p[0], b = p[1];
        const double big = K::larger(a, b), small = K::smaller(a, b), max = std::max(a, b), min = std::min(a, b);
        // The same number, bit for bit: the sign of a zero and a NaN's place included.
        EXPECT_EQ(std::isnan(big), std::isnan(max)) << a << " " << b;
        EXPECT_EQ(std::isnan(small), std::isnan(min)) << a << " " << b;
        if (!std::isnan(max)) {
            EXPECT_TRUE(big == max && std::signbit(big) == std::signbit(max)) << a << " " << b;
        }
        if (!std::isnan(min)) {
            EXPECT_TRUE(small == min && std::signbit(small) == std::signbit(min)) << a << " " << b;
        }
    }
    EXPECT_EQ(K::larger(3, 7), 7);
    EXPECT_EQ(K::smaller(3, 7), 3);
}

}  // namespace
