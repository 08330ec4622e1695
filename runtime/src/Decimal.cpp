// Decimal to double: the text read as strtod reads it, then an exact product in doubles when
// the digits and the power of ten are small enough, otherwise nearestDecimal.
#include "rt/Decimal.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace rt {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The word must be given in lower-case letters, since only the text is folded by setting bit 0x20.
// The end of the text never equals a letter, so the comparison stops there and does not read past
// it.
bool startsWithNoCase(const char* p, const char* word) {
    for (; *word; ++p, ++word)
        if ((*p | 0x20) != *word) return false;
    return true;
}

// Powers of ten up to 10^22 are exact as doubles, which the short path in parseDecimal relies on.
constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Digits kept; the rest only tell whether anything non-zero follows.
constexpr std::size_t kMaxDigits = 800;

}  // namespace

// Where no number is found, the result is 0 and end is set back to the start of the text, before
// any skipped blanks.
double parseDecimal(const char* text, const char** end) {
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    const double sign = negative ? -1.0 : 1.0;
    if (startsWithNoCase(p, "inf")) {
        p += startsWithNoCase(p, "infinity") ? 8 : 3;
        if (end) *end = p;
        return sign * std::numeric_limits<double>::infinity();
    }
    if (startsWithNoCase(p, "nan")) {
        if (end) *end = p + 3;
        return std::numeric_limits<double>::quiet_NaN();
    }

    // value = digits * 10^exp10
    std::string digits;
    long long exp10 = 0;
    bool any = false, sticky = false;
    for (; isDigit(*p); ++p) {
        any = true;
        // Leading zeros count as digits seen but are not stored, so they use up none of the kept
        // digits.
        if (digits.empty() && *p == '0') continue;
        if (digits.size() < kMaxDigits)
            digits += *p;
        else {
            // An integer digit that is not kept still makes the value ten times larger.
            ++exp10;
            sticky |= *p != '0';
        }
    }
    if (*p == '.' && (any || isDigit(p[1]))) {
        for (++p; isDigit(*p); ++p) {
            any = true;
            if (digits.empty() && *p == '0') {
                // Zeros right after the point only move the exponent: "0.005" becomes digits "5"
                // with exp10 -3.
                --exp10;
            } else if (digits.size() < kMaxDigits) {
                digits += *p;
                --exp10;
            } else {
                sticky |= *p != '0';
            }
        }
    }
    if (!any) {
        if (end) *end = text;
        return 0;
    }
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        bool expNegative = false;
        if (*q == '+' || *q == '-') expNegative = *q++ == '-';
        // An exponent mark without digits is left unread, so "2e" gives 2 and end points at the
        // "e".
        if (isDigit(*q)) {
            long long e = 0;
            // The value stops growing once it reaches 100000, so a long exponent cannot overflow,
            // yet all its digits are consumed.
            for (; isDigit(*q); ++q)
                if (e < 100000) e = e * 10 + (*q - '0');
            exp10 += expNegative ? -e : e;
            p = q;
        }
    }
    if (end) *end = p;
    if (digits.empty()) return sign * 0.0;
    // A final 1 stands for the dropped non-zero tail. It keeps the value just above the kept
    // digits, so that it is not taken for an exact tie between two doubles.
    if (sticky) {
        digits += '1';
        --exp10;
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exp10;
    }
    const long long n = static_cast<long long>(digits.size());
    // The value lies from 10^(n+exp10-1) up to 10^(n+exp10). Past these two limits it is surely
    // infinite or rounds to zero, and within them exp10 fits an int.
    if (n + exp10 > 310) return sign * std::numeric_limits<double>::infinity();
    if (n + exp10 < -324) return sign * 0.0;
    const int e = static_cast<int>(exp10);

    // The leading 19 digits exactly.
    std::uint64_t lead = 0;
    const std::size_t leadCount = std::min<std::size_t>(digits.size(), 19);
    for (std::size_t i = 0; i < leadCount; ++i) lead = lead * 10 + static_cast<std::uint64_t>(digits[i] - '0');
    // Up to 15 digits are exact in a double, as is the power, so the single operation rounds once
    // and correctly: "1.25" is 125 / 10^2.
    if (n <= 15 && e >= -22 && e <= 22)
        return sign * (e >= 0 ? static_cast<double>(lead) * kExact[e] : static_cast<double>(lead) / kExact[-e]);

    return sign * nearestDecimal(digits, e);
}

}  // namespace rt
