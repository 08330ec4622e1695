// The slow path of decimal to double: an estimate corrected one step at a time by comparing the
// decimal with the midpoints to its neighbours in exact integer arithmetic. (The web build has
// the browser's own number parser instead.)
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "rt/Decimal.h"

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

}  // namespace

double nearestDecimal(const std::string& digits, int e) {
    // The leading 19 digits exactly.
    std::uint64_t lead = 0;
    const std::size_t leadCount = std::min<std::size_t>(digits.size(), 19);
    for (std::size_t i = 0; i < leadCount; ++i) lead = lead * 10 + static_cast<std::uint64_t>(digits[i] - '0');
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
            if (d == DBL_MAX) return std::numeric_limits<double>::infinity();
            d = stepped(d, 1);
            continue;
        }
        const double below = stepped(d, -1);
        const int c2 = compareToMidpoint(big, e, bitsOf(below), here);
        if (c2 < 0 || (c2 == 0 && odd)) {
            if (below == 0) return 0.0;
            d = below;
            continue;
        }
        break;
    }
    return d;
}

}  // namespace rt
