#include "app/Log.h"

#include <cmath>

#include "rt/Format.h"

namespace app {

// Numbers read as the host writes them: whole numbers without a point, NaN and infinities by name.
std::string toText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == std::floor(v) && std::fabs(v) < 1e15) return rt::fixedText(v, 0);
    return rt::generalText(v, 15);
}

std::string toText(const rt::Json& v) {
    if (v.is_null()) return "null";
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return toText(v.get<bool>());
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number()) return toText(v.get<double>());
    return v.dump();
}

}  // namespace app
