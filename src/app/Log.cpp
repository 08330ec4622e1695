/*
 * Turns values of mixed types into text and joins them into debug lines. writeLogValues hands its
 * packed kinds and addresses to joinLogValues, which picks the toText overload or number formatter
 * for each value, and sends the finished line to rt::logLine.
 */
#include "app/Log.h"

#include <cmath>
#include <cstdint>

#include "rt/Format.h"

namespace app {

// Numbers read as the host writes them: whole numbers without a point, NaN and infinities by name.
std::string toText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // 3.0 gives "3" and 2.5 goes to the general form, as do whole numbers from 1e15 up, which are
    // written with 15 significant digits.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return rt::fixedText(v, 0);
    return rt::generalText(v, 15);
}

std::string toText(const rt::Json& v) {
    if (v.is_null()) return "null";
    // Returned as it is, since dump would add quotes and escapes.
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return toText(v.get<bool>());
    // Tested before is_number, which is also true for integers; going through double would round
    // large ones.
    if (v.is_number_integer()) return rt::integerText(v.get<long long>());
    if (v.is_number()) return toText(v.get<double>());
    return v.dump();
}

std::string joinLogValues(std::string line, unsigned kinds, const void* const* values) {
    // The lowest four bits name the current value's kind, and the shift brings up the next. A
    // literal followed by an int gives 1 | 8 << 4 = 0x81: kind 1 is read first, then 8, then kinds
    // is 0 and the loop ends. This works because no value has kind 0.
    for (; kinds; kinds >>= 4, ++values) {
        const void* v = *values;
        switch (kinds & 15) {
            case kLogChars: line += static_cast<const char*>(v); break;
            // The list holds the address of the pointer, not of the characters, hence the extra
            // dereference; a null pointer reads as "null".
            case kLogCharPointer: line += toText(*static_cast<const char* const*>(v)); break;
            case kLogString: line += *static_cast<const std::string*>(v); break;
            case kLogFlag: line += toText(*static_cast<const bool*>(v)); break;
            case kLogFloat: line += toText(*static_cast<const float*>(v)); break;
            case kLogReal: line += toText(*static_cast<const double*>(v)); break;
            case kLogJson: line += toText(*static_cast<const rt::Json*>(v)); break;
            case kLogInt32: line += std::to_string(*static_cast<const std::int32_t*>(v)); break;
            case kLogUint32: line += std::to_string(*static_cast<const std::uint32_t*>(v)); break;
            case kLogInt64: line += rt::integerText(*static_cast<const std::int64_t*>(v)); break;
            case kLogUint64: line += rt::unsignedText(*static_cast<const std::uint64_t*>(v)); break;
        }
        line += ' ';
    }
    return line;
}

void writeLogValues(const char* head, unsigned kinds, const void* const* values) {
    rt::logLine(joinLogValues(head, kinds, values));
}

}  // namespace app
