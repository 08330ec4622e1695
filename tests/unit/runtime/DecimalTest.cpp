// Decimal text reads as the nearest double, ties to even, as the C library's strtod reads it
// (the host's is correctly rounded), and stops where strtod stops.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "rt/Decimal.h"

namespace {

void expectAsStrtod(const std::string& s) {
    char* libEnd = nullptr;
    const char* end = nullptr;
    const double want = std::strtod(s.c_str(), &libEnd);
    const double got = rt::parseDecimal(s.c_str(), &end);
    if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << s;
    } else {
        EXPECT_EQ(std::memcmp(&want, &got, sizeof got), 0) << s << ": " << want << " read as " << got;
    }
    EXPECT_EQ(end - s.c_str(), libEnd - s.c_str()) << s;
}

TEST(DecimalTest, ReadsEdgeCasesAsStrtod) {
    const char* cases[] = {
        "0", "-0", "1", "0.1", "  12", "+5", ".5", "5.", ".", "e5", "1e", "1e+", "-.e1", "1.e5", "3.14abc", "00012.50",
        "inf", "-Infinity", "nan", "1e309", "-1e309", "1e-400", "1e23", "8.98846567431158e307",
        "4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",  // half the least subnormal
        "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308",      // the largest double
        "2.2250738585072011e-308", "2.2250738585072012e-308",                              // the least normal
        "9007199254740993", "9007199254740992.5", "123456789012345678901234567890",
        "0.000000000000000000000000000000000000001",
    };
    for (const char* c : cases) expectAsStrtod(c);
}

TEST(DecimalTest, ReadsPrintedDoublesMidpointsAndLongDigitRuns) {
    std::mt19937_64 g(7);
    char buf[1000];
    for (int i = 0; i < 3000; ++i) {
        std::uint64_t u = g();
        double d;
        std::memcpy(&d, &u, sizeof d);
        if (!std::isfinite(d)) continue;
        d = std::fabs(d);
        std::snprintf(buf, sizeof buf, "%.*e", static_cast<int>(1 + g() % 20), d);
        expectAsStrtod(buf);
        std::snprintf(buf, sizeof buf, "%.17g", d);
        expectAsStrtod(buf);
        // The exact midpoint to the next double (a long double holds it), and just above it.
        const double up = std::nextafter(d, INFINITY);
        if (std::isfinite(up) && d > 1e-300) {
            std::snprintf(buf, sizeof buf, "%.800Lg", (static_cast<long double>(d) + up) / 2);
            expectAsStrtod(buf);
            expectAsStrtod(std::string(buf) + "1");
        }
    }
    for (int i = 0; i < 3000; ++i) {
        std::string s(1 + g() % (i < 50 ? 1200 : 40), '0');
        for (char& c : s) c = static_cast<char>('0' + g() % 10);
        if (g() % 2) s.insert(g() % s.size(), ".");
        expectAsStrtod(s + "e" + std::to_string(static_cast<int>(g() % 700) - 350));
    }
}

}  // namespace
