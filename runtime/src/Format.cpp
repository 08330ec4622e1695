// Numbers as text: integers here, reals laid out from the platform's digits.
#include "rt/Format.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace rt {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Digits come out lowest first and are copied back in reverse. The do loop gives zero its one
// digit. width is a minimum: 5 with width 3 gives "005", while 255 in base 16 with width 1 gives
// "FF" uncut.
void appendIn(std::string& out, unsigned long long v, unsigned base, int width) {
    char buf[64];
    int len = 0;
    do {
        buf[len++] = kHexDigits[v % base];
        v /= base;
    } while (v);
    for (; width > len; --width) out += '0';
    while (len) out += buf[--len];
}

// "nan", "inf", "-inf" as printf writes them; nothing for a finite d.
bool appendNotFinite(std::string& out, double d) {
    if (std::isnan(d)) {
        out += "nan";
        return true;
    }
    if (std::isinf(d)) {
        out += d < 0 ? "-inf" : "inf";
        return true;
    }
    return false;
}

}  // namespace

void appendDecimal(std::string& out, unsigned long long v, int width) { appendIn(out, v, 10, width); }
void appendHex(std::string& out, unsigned long long v, int width) { appendIn(out, v, 16, width); }

std::string integerText(long long v) {
    std::string out;
    if (v < 0) out += '-';
    // The magnitude in unsigned arithmetic, which holds that of LLONG_MIN too.
    appendIn(out, v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v), 10, 1);
    return out;
}

std::string unsignedText(unsigned long long v) {
    std::string out;
    appendIn(out, v, 10, 1);
    return out;
}

// Without a digit the result is 0 and end points at the start of text, before any skipped blanks
// or sign. overflow is only ever set to true, so the caller must clear it first.
long long parseInteger(const char* text, const char** end, bool* overflow) {
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (*p < '0' || *p > '9') {
        if (end) *end = text;
        return 0;
    }
    // Gathered as a negative number, whose range reaches LLONG_MIN.
    long long n = 0;
    bool over = false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        const int digit = *p - '0';
        // The division rounds toward zero, giving the lowest n that can still take this digit. For
        // digit 8 the bound is -922337203685477580, which leads exactly to LLONG_MIN; for 9 it is
        // one higher, so the same n is over.
        if (n < (LLONG_MIN + digit) / 10) over = true;
        // After an overflow the digits are still walked, so end lands behind the whole number.
        if (!over) n = n * 10 - digit;
    }
    if (end) *end = p;
    // 9223372036854775808 without a minus fits the negative range but is one more than LLONG_MAX.
    if (!negative && !over && n == LLONG_MIN) over = true;
    if (over) {
        if (overflow) *overflow = true;
        return negative ? LLONG_MIN : LLONG_MAX;
    }
    return negative ? n : -n;
}

// Splits the "d.ddde+xx" text: 1500 becomes digits "15" with exponent 3. A significant of 0 asks
// for the shortest digits that read back as d. generalText turns nan and infinity away first, as
// their letters would be copied as digits.
Digits digitsOf(double d, int significant) {
    Digits r{};
    r.negative = std::signbit(d);
    char buf[40];
    exponentialDigits(std::fabs(d), std::clamp(significant, 0, 17), buf, sizeof buf);
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.' && r.count < static_cast<int>(sizeof r.digits) - 1) r.digits[r.count++] = *p;
    while (r.count > 1 && r.digits[r.count - 1] == '0') --r.count;
    if (r.count == 0) r.digits[r.count++] = '0';
    r.digits[r.count] = '\0';
    if (*p == 'e') r.exponent = static_cast<int>(parseInteger(p + 1));
    if (r.digits[0] == '0') r.exponent = 0;
    return r;
}

std::string fixedText(double d, int decimals) {
    std::string out;
    if (appendNotFinite(out, d)) return out;
    // Taken from the sign bit, so negative zero and small values rounded to zero keep their minus:
    // -0.001 with 2 decimals gives "-0.00".
    if (std::signbit(d)) out += '-';
    // The largest double has 309 digits before the point.
    char buf[360];
    // With at most 40 decimals the longest text is 309 digits, the point, 40 decimals and the
    // terminator, 351 bytes in all.
    fixedDigits(std::fabs(d), std::clamp(decimals, 0, 40), buf, sizeof buf);
    out += buf;
    return out;
}

std::string generalText(double d, int significant) {
    std::string out;
    if (appendNotFinite(out, d)) return out;
    const Digits g = digitsOf(d, significant);
    if (g.negative) out += '-';
    // Without a given precision the digit count serves: 1500 has two digits and exponent 3, so it
    // becomes "1.5e+03", while with 6 significant digits it stays "1500".
    const int precision = significant > 0 ? significant : g.count;
    // The exponent after rounding: 999999.7 at 6 digits rounds to 1.00000e+06, so it is written
    // "1e+06".
    const int x = g.exponent;
    if (x < precision && x >= -4) {
        // Fixed: the digits around the point, no trailing zeros after it.
        if (x < 0) {
            out += "0.";
            // 0.0015 has exponent -3, so two zeros go before "15".
            out.append(static_cast<std::size_t>(-x - 1), '0');
            out.append(g.digits, static_cast<std::size_t>(g.count));
        } else if (g.count <= x + 1) {
            out.append(g.digits, static_cast<std::size_t>(g.count));
            out.append(static_cast<std::size_t>(x + 1 - g.count), '0');
        } else {
            out.append(g.digits, static_cast<std::size_t>(x + 1));
            out += '.';
            // 12.5 has exponent 1 and digits "125": two go before the point and one after.
            out.append(g.digits + x + 1, static_cast<std::size_t>(g.count - x - 1));
        }
        return out;
    }
    out += g.digits[0];
    if (g.count > 1) {
        out += '.';
        out.append(g.digits + 1, static_cast<std::size_t>(g.count - 1));
    }
    out += x < 0 ? "e-" : "e+";
    // At least two exponent digits: 7 gives "07", 100 stays "100".
    appendDecimal(out, static_cast<unsigned long long>(x < 0 ? -x : x), 2);
    return out;
}

}  // namespace rt
