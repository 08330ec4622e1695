// The digits of reals from the C library (the web build has the browser's instead).
#include <cfloat>
#include <cstdio>
#include <cstring>

#include "rt/Decimal.h"
#include "rt/Format.h"

namespace rt {
namespace {
std::size_t written(int n, std::size_t size) {
    if (n < 0) return 0;
    return static_cast<std::size_t>(n) < size ? static_cast<std::size_t>(n) : size - 1;
}

// text ("d.ddde+xx") one unit up in its last digit (the same length); false when its digits
// are all nines.
bool oneUp(const char* text, char* out, std::size_t size) {
    const std::size_t n = std::strlen(text);
    if (n + 1 > size) return false;
    std::memcpy(out, text, n + 1);
    const char* e = std::strchr(out, 'e');
    if (!e) return false;
    for (char* p = out + (e - out); p-- != out;) {
        if (*p == '.') continue;
        if (*p < '9') {
            ++*p;
            return true;
        }
        *p = '0';
    }
    return false;
}

}  // namespace

std::size_t exponentialDigits(double x, int significant, char* out, std::size_t size) {
    if (significant > 0) return written(std::snprintf(out, size, "%.*e", significant - 1, x), size);
    // A normal double's shortest form of up to 15 digits is its 15-digit rounding less the
    // trailing zeros; subnormals have fewer digits of their own.
    int n = 0;
    for (int precision = x < DBL_MIN ? 1 : 15; precision <= 17; ++precision) {
        n = std::snprintf(out, size, "%.*e", precision - 1, x);
        if (precision == 17 || parseDecimal(out) == x) break;
        // At a power of two the doubles below lie closer than those above: the nearest digits
        // may fall short where the next ones up read back (the browser takes those too).
        char up[40];
        if (oneUp(out, up, sizeof up) && parseDecimal(up) == x) {
            std::memcpy(out, up, std::strlen(up) + 1);
            break;
        }
    }
    return written(n, size);
}

std::size_t fixedDigits(double x, int decimals, char* out, std::size_t size) {
    return written(std::snprintf(out, size, "%.*f", decimals, x), size);
}

}  // namespace rt
