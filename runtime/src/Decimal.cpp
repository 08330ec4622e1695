// Decimal to double: an exact product in doubles when the digits and the power of ten are
// small enough, otherwise an estimate corrected one step at a time by comparing the decimal
// with the midpoints to its neighbours in exact integer arithmetic.
#include "rt/Decimal.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace rt {

namespace {

// Unsigned integers of any size, least significant 32 bits first.
struct Big {
    std::vector<std::uint32_t> limb;

    void mulAdd(std::uint32_t m, std::uint32_t add) {
        std::uint64_t carry = add;
        for (std::uint32_t& l : limb) {
            std::uint64_t t = static_cast<std::uint64_t>(l) * m + carry;
            l = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry) limb.push_back(static_cast<std::uint32_t>(carry));
    }
    void mulPow10(int n) {
        for (; n >= 9; n -= 9) mulAdd(1000000000u, 0);
        std::uint32_t p = 1;
        while (n-- > 0) p *= 10;
        if (p > 1) mulAdd(p, 0);
    }
    void shiftLeft(int bits) {
        if (limb.empty()) return;
        const int whole = bits / 32, part = bits % 32;
        if (part) {
            std::uint32_t carry = 0;
            for (std::uint32_t& l : limb) {
                std::uint32_t next = l >> (32 - part);
                l = (l << part) | carry;
                carry = next;
            }
            if (carry) limb.push_back(carry);
        }
        limb.insert(limb.begin(), static_cast<std::size_t>(whole), 0u);
    }
    static Big of(std::uint64_t v) {
        Big b;
        while (v) {
            b.limb.push_back(static_cast<std::uint32_t>(v));
            v >>= 32;
        }
        return b;
    }
    friend int compare(const Big& a, const Big& b) {
        if (a.limb.size() != b.limb.size()) return a.limb.size() < b.limb.size() ? -1 : 1;
        for (std::size_t i = a.limb.size(); i-- > 0;)
            if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
        return 0;
    }
};

// A finite non-negative double as mantissa * 2^exponent; exponent 972 with the mantissa 2^52
// stands for 2^1024, the step past the largest double.
struct Bits {
    std::uint64_t mantissa;
    int exponent;
};

Bits bitsOf(double d) {
    std::uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    const int e = static_cast<int>((u >> 52) & 0x7FF);
    const std::uint64_t f = u & ((std::uint64_t{1} << 52) - 1);
    if (e == 0) return {f, -1074};
    return {f | (std::uint64_t{1} << 52), e - 1075};
}

constexpr Bits kPastMax{std::uint64_t{1} << 52, 972};

// The next double up (by 1) or down (by -1) from a positive finite d: the bits of positive
// doubles are ordered as the numbers are (up from the largest is the infinity, down from the
// smallest zero).
double stepped(double d, int by) {
    std::uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    u += static_cast<std::uint64_t>(static_cast<std::int64_t>(by));
    std::memcpy(&d, &u, sizeof u);
    return d;
}

// Sign of value - (a + b) / 2, where value = digits * 10^exp10.
int compareToMidpoint(const Big& digits, int exp10, Bits a, Bits b) {
    const int k = std::min(a.exponent, b.exponent);
    const std::uint64_t sum = (a.mantissa << (a.exponent - k)) + (b.mantissa << (b.exponent - k));
    Big left = digits, right = Big::of(sum);
    if (exp10 >= 0)
        left.mulPow10(exp10);
    else
        right.mulPow10(-exp10);
    // (a + b) / 2 = sum * 2^(k - 1)
    if (k - 1 >= 0)
        right.shiftLeft(k - 1);
    else
        left.shiftLeft(1 - k);
    return compare(left, right);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsWithNoCase(const char* p, const char* word) {
    for (; *word; ++p, ++word)
        if ((*p | 0x20) != *word) return false;
    return true;
}

constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Digits kept; the rest only tell whether anything non-zero follows.
constexpr std::size_t kMaxDigits = 800;

}  // namespace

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
        if (digits.empty() && *p == '0') continue;
        if (digits.size() < kMaxDigits)
            digits += *p;
        else {
            ++exp10;
            sticky |= *p != '0';
        }
    }
    if (*p == '.' && (any || isDigit(p[1]))) {
        for (++p; isDigit(*p); ++p) {
            any = true;
            if (digits.empty() && *p == '0') {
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
        if (isDigit(*q)) {
            long long e = 0;
            for (; isDigit(*q); ++q)
                if (e < 100000) e = e * 10 + (*q - '0');
            exp10 += expNegative ? -e : e;
            p = q;
        }
    }
    if (end) *end = p;
    if (digits.empty()) return sign * 0.0;
    if (sticky) {
        digits += '1';
        --exp10;
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exp10;
    }
    const long long n = static_cast<long long>(digits.size());
    if (n + exp10 > 310) return sign * std::numeric_limits<double>::infinity();
    if (n + exp10 < -324) return sign * 0.0;
    const int e = static_cast<int>(exp10);

    // The leading 19 digits exactly.
    std::uint64_t lead = 0;
    const std::size_t leadCount = std::min<std::size_t>(digits.size(), 19);
    for (std::size_t i = 0; i < leadCount; ++i) lead = lead * 10 + static_cast<std::uint64_t>(digits[i] - '0');
    if (n <= 15 && e >= -22 && e <= 22)
        return sign * (e >= 0 ? static_cast<double>(lead) * kExact[e] : static_cast<double>(lead) / kExact[-e]);

    // An estimate within a few steps, then exact corrections.
    const int leadExp = e + static_cast<int>(digits.size() - leadCount);
    double d = static_cast<double>(lead);
    for (int left = leadExp; left != 0;) {
        const int step = left > 300 ? 300 : left < -300 ? -300 : left;
        d = step > 0 ? d * std::pow(10.0, step) : d / std::pow(10.0, -step);
        left -= step;
    }
    if (!(d <= DBL_MAX)) d = DBL_MAX;
    if (d < std::numeric_limits<double>::denorm_min()) d = std::numeric_limits<double>::denorm_min();

    Big big;
    for (char c : digits) big.mulAdd(10, static_cast<std::uint32_t>(c - '0'));
    for (int step = 0; step < 4000; ++step) {
        const Bits here = bitsOf(d);
        const bool odd = here.mantissa & 1;
        const Bits up = d == DBL_MAX ? kPastMax : bitsOf(stepped(d, 1));
        const int c = compareToMidpoint(big, e, here, up);
        if (c > 0 || (c == 0 && odd)) {
            if (d == DBL_MAX) return sign * std::numeric_limits<double>::infinity();
            d = stepped(d, 1);
            continue;
        }
        const double below = stepped(d, -1);
        const int c2 = compareToMidpoint(big, e, bitsOf(below), here);
        if (c2 < 0 || (c2 == 0 && odd)) {
            if (below == 0) return sign * 0.0;
            d = below;
            continue;
        }
        break;
    }
    return sign * d;
}

}  // namespace rt
