/*
 * Turns loose text, JSON values and level texts into int dimensions. Each path ends in clampToInt
 * or in 0, so bad input gives a number and not an error.
 */
#include "ane/ad/BridgeValues.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "app/DecimalText.h"

namespace ane {
namespace {

int clampToInt(double v) {
    // NaN and infinities go first, since casting them to int is undefined. After that 12.7 gives
    // 12, -2.9 gives -2 and 3e9 gives INT_MAX.
    if (!std::isfinite(v)) return 0;
    v = std::trunc(v);
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

int dimensionFromText(const std::string& text) {
    const char* b = text.c_str();
    const char* e = b + text.size();
    while (b < e && isBlank(*b)) ++b;
    while (e > b && isBlank(e[-1])) --e;
    // Only plain decimal notation: digits with an optional sign and fraction.
    double v = 0;
    return app::wholeDecimal(b, e, false, &v) ? clampToInt(v) : 0;
}

int dimensionFromValue(const rt::Json& value) {
    if (value.is_number()) return clampToInt(value.get<double>());
    if (value.is_string()) return dimensionFromText(value.get<std::string>());
    return 0;
}

void dimensionsFromLevel(const std::string& level, int& width, int& height) {
    const size_t cut = level.find('_');
    // Without an underscore the whole text is the width: "320" gives 320 and 0.
    if (cut == std::string::npos) {
        width = dimensionFromText(level);
        height = 0;
        return;
    }
    width = dimensionFromText(level.substr(0, cut));
    const size_t next = level.find('_', cut + 1);
    // In "728_90_5" cut is 3 and next is 6, so two characters from index 4 are read, "90", and the
    // rest is ignored.
    height = dimensionFromText(level.substr(cut + 1, next == std::string::npos ? std::string::npos : next - cut - 1));
}

}  // namespace ane
