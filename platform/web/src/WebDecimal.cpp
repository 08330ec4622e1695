// The slow path of reading decimal text (rt/Decimal.h) by the browser's own number parser, which
// rounds correctly to the nearest double, in place of big-number arithmetic in the module.
#include <emscripten.h>

#include "rt/Decimal.h"
#include "rt/Format.h"

EM_JS(double, ihw_decimal_value, (const char* text), { return Number(UTF8ToString(text)); });

namespace rt {

double nearestDecimal(const std::string& digits, int exp10) {
    std::string text = digits;
    text += exp10 < 0 ? "e-" : "e";
    appendDecimal(text, static_cast<unsigned long long>(exp10 < 0 ? -static_cast<long long>(exp10) : exp10));
    return ihw_decimal_value(text.c_str());
}

}  // namespace rt
