#include "app/Log.h"

#include <cmath>
#include <cstdio>

namespace app {

// Numbers read as the host writes them: whole numbers without a point, NaN and infinities by name.
std::string toText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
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
