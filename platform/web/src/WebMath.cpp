// The browser's remainder and hypotenuse in place of the C library's, as -sJS_MATH does for the
// other functions of math.h: JavaScript's % is the exact remainder fmod computes.
#include <emscripten.h>

EM_JS(double, ihw_fmod, (double x, double y), { return x % y; });
EM_JS(double, ihw_hypot, (double x, double y), { return Math.hypot(x, y); });

extern "C" {
double fmod(double x, double y) { return ihw_fmod(x, y); }
double hypot(double x, double y) { return ihw_hypot(x, y); }
}
