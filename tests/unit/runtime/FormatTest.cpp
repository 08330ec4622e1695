// Numbers as text the way printf writes them (%.*f, %.*g, %0*llu, %0*llX), and integers read
// the way strtoll reads them.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "rt/Decimal.h"
#include "rt/Format.h"

namespace {

// Tables of inputs and expected text hold the number formatting and the integer reader to exact
// results. Reals go out through fixedText or generalText, and their shortest digits are taken with
// digitsOf and read back with parseDecimal. Whole numbers are appended to a string or returned as
// text, and parseInteger is checked for its value, its stopping point and its overflow flag
// together. The tests share no state, so they may run in any order.
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(FormatTest, RealsAsPrintfWritesThem) {
    struct Case {
        double value;
        // Picks the function in the loop below: 'f' calls fixedText, anything else generalText.
        char kind;  // 'f': fixedText, 'g': generalText
        // Places after the point for 'f', significant digits for 'g'. With 'g', 0 asks for the
        // shortest text that reads back: 0.1 + 0.2 gives 0.3 at 15 but 0.30000000000000004 at 0.
        // The exponent form then depends on the digits kept: 100 has one digit and exponent 2, so
        // 1e+02, while 123456 has six digits and exponent 5 and stays plain.
        int digits;
        const char* text;
    };
    // Rounding comes before the choice of form: 999.9996 at three digits carries to 1000, whose
    // exponent 3 no longer fits three digits, so it becomes 1e+03. A negative value that rounds to
    // zero keeps its sign.
    const Case cases[] = {
        {0.0, 'f', 0, "0"},
        {-0.0, 'f', 2, "-0.00"},
        {-0.0001, 'f', 2, "-0.00"},
        {1234.5678, 'f', 3, "1234.568"},
        {0.1 + 0.2, 'f', 17, "0.30000000000000004"},
        {1e-7, 'f', 6, "0.000000"},
        {123456789012345680.0, 'f', 0, "123456789012345680"},
        {1e21, 'f', 0, "1000000000000000000000"},
        {1e22, 'f', 1, "10000000000000000000000.0"},
        {std::nan(""), 'f', 3, "nan"},
        {-kInf, 'f', 0, "-inf"},
        {kInf, 'g', 3, "inf"},
        {0.0, 'g', 15, "0"},
        {-0.0, 'g', 0, "-0"},
        {0.1 + 0.2, 'g', 15, "0.3"},
        {0.1 + 0.2, 'g', 0, "0.30000000000000004"},
        {100.0, 'g', 0, "1e+02"},
        {123456.0, 'g', 0, "123456"},
        {100.25, 'g', 0, "100.25"},
        {1234567.0, 'g', 3, "1.23e+06"},
        {999.9996, 'g', 3, "1e+03"},
        {0.0001234, 'g', 3, "0.000123"},
        {0.00001234, 'g', 3, "1.23e-05"},
        {1e-7, 'g', 0, "1e-07"},
        {1e21, 'g', 0, "1e+21"},
        {5e-324, 'g', 0, "5e-324"},
        {std::ldexp(1.0, -1017), 'g', 0, "7.120236347223045e-307"},  // 16 digits read back, the nearest 16 not
        {DBL_MAX, 'g', 0, "1.7976931348623157e+308"},
        {9007199254740993.0, 'g', 15, "9.00719925474099e+15"},
        {-1.5e300, 'g', 0, "-1.5e+300"},
    };
    for (const auto& c : cases) {
        const std::string text = c.kind == 'f' ? rt::fixedText(c.value, c.digits) : rt::generalText(c.value, c.digits);
        EXPECT_EQ(text, c.text) << c.kind << c.digits << " of " << c.text;
    }
}

TEST(FormatTest, ShortestDigitsReadBack) {
    // The range's ends are here: the smallest normal double, the smallest subnormal and the
    // largest finite one.
    const double values[] = {0.1, 1.0 / 3, 2.2250738585072014e-308, 4.9406564584124654e-324, 1e23, 6.02214076e23,
                             DBL_MAX, 123456789.125};
    for (double v : values) {
        const rt::Digits d = rt::digitsOf(v);
        // A trailing zero would mean the digits are not the shortest.
        EXPECT_NE(d.digits[d.count - 1], '0') << d.digits;
        EXPECT_EQ(rt::parseDecimal(rt::generalText(v, 0).c_str()), v) << rt::generalText(v, 0);
    }
    // With a count given the digits are cut to it. The sign is kept apart and the exponent belongs
    // to the first digit: 3.333e-1.
    const rt::Digits third = rt::digitsOf(-1.0 / 3, 4);
    EXPECT_STREQ(third.digits, "3333");
    EXPECT_EQ(third.exponent, -1);
    EXPECT_TRUE(third.negative);
}

TEST(FormatTest, IntegersPaddedInDecimalAndHex) {
    std::string s;
    rt::appendDecimal(s, 0);
    s += ' ';
    // The width is a minimum: 7 is padded to 07, but 1234 below is not cut to two digits.
    rt::appendDecimal(s, 7, 2);
    s += ' ';
    rt::appendDecimal(s, 1234, 2);
    s += ' ';
    rt::appendDecimal(s, ULLONG_MAX);
    s += ' ';
    rt::appendHex(s, 0x0A, 2);
    s += ' ';
    rt::appendHex(s, 0xBEEF);
    EXPECT_EQ(s, "0 07 1234 18446744073709551615 0A BEEF");
}

TEST(FormatTest, WholeNumbersAsToStringWritesThem) {
    // LLONG_MIN has no positive counterpart in long long, so plain negation would overflow.
    const long long signedCases[] = {0, 7, -7, 1234567890123LL, LLONG_MAX, LLONG_MIN};
    for (long long v : signedCases) EXPECT_EQ(rt::integerText(v), std::to_string(v));
    const unsigned long long unsignedCases[] = {0, 9, 10, ULLONG_MAX};
    for (unsigned long long v : unsignedCases) EXPECT_EQ(rt::unsignedText(v), std::to_string(v));
}

TEST(FormatTest, IntegersReadAsStrtollReadsThem) {
    struct Case {
        const char* text;
        long long value;
        int used;  // characters read; 0 when there is no number
        bool overflow;
    };
    // Blanks and the sign count as read: in the second row two blanks, a sign and two digits make
    // 5. A sign without a digit reads nothing, so the end goes back to the start. On overflow the
    // value is clamped, yet the remaining digits are still consumed.
    const Case cases[] = {
        {"42", 42, 2, false},
        {" \t-17x", -17, 5, false},
        {"+5", 5, 2, false},
        {"007", 7, 3, false},
        {"", 0, 0, false},
        {"-", 0, 0, false},
        {"+ 1", 0, 0, false},
        {"x1", 0, 0, false},
        {"9223372036854775807", LLONG_MAX, 19, false},
        {"9223372036854775808", LLONG_MAX, 19, true},
        {"-9223372036854775808", LLONG_MIN, 20, false},
        {"-9223372036854775809", LLONG_MIN, 20, true},
        {"123456789012345678901234567890 ", LLONG_MAX, 30, true},
    };
    for (const auto& c : cases) {
        const char* end = nullptr;
        bool overflow = false;
        EXPECT_EQ(rt::parseInteger(c.text, &end, &overflow), c.value) << '"' << c.text << '"';
        EXPECT_EQ(end - c.text, c.used) << '"' << c.text << '"';
        EXPECT_EQ(overflow, c.overflow) << '"' << c.text << '"';
    }
}

}  // namespace
