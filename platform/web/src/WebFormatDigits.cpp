// The digits of reals from the browser's own number formatting, in place of the C library's
// printf (rt/Format.h lays them out). toExponential() gives the fewest digits that read back as
// the number, toExponential(n) and toFixed(n) round it; toFixed stops at 1e21, where every
// double is a whole number that BigInt writes out in full.
#include <emscripten.h>

#include "rt/Format.h"

// mode 0: exponential with `digits` significant digits (0: the fewest); 1: fixed with `digits`
// decimals.
EM_JS(int, ihw_number_digits, (double x, int mode, int digits, char* out, int size), {
    var s;
    if (mode) {
        if (x < 1e21) {
            s = x.toFixed(digits);
        } else {
            s = BigInt(x).toString();
            if (digits) s += '.';
            for (var i = 0; i < digits; i++) s += '0';
        }
    } else {
        s = digits ? x.toExponential(digits - 1) : x.toExponential();
    }
    return stringToUTF8(s, out, size);
});

namespace {

std::size_t written(int n, std::size_t size) {
    if (n < 0) return 0;
    return static_cast<std::size_t>(n) < size ? static_cast<std::size_t>(n) : size - 1;
}

}  // namespace

namespace rt {

std::size_t exponentialDigits(double x, int significant, char* out, std::size_t size) {
    return written(ihw_number_digits(x, 0, significant, out, static_cast<int>(size)), size);
}

std::size_t fixedDigits(double x, int decimals, char* out, std::size_t size) {
    return written(ihw_number_digits(x, 1, decimals, out, static_cast<int>(size)), size);
}

}  // namespace rt
