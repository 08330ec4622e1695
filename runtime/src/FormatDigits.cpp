// The digits of reals from the C library (the web build has the browser's instead).
#include <cfloat>
#include <cstdio>

#include "rt/Decimal.h"
#include "rt/Format.h"

namespace rt {
namespace {
std::size_t written(int n, std::size_t size) {
    if (n < 0) return 0;
    return static_cast<std::size_t>(n) < size ? static_cast<std::size_t>(n) : size - 1;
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
    }
    return written(n, size);
}

std::size_t fixedDigits(double x, int decimals, char* out, std::size_t size) {
    return written(std::snprintf(out, size, "%.*f", decimals, x), size);
}

}  // namespace rt
