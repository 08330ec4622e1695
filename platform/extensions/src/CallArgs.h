#pragma once
// Reading the arguments of an extension call: a missing argument or one of the wrong kind reads
// as the empty value (or the fallback), never as an error.
#include <cstddef>
#include <string>
#include <vector>

#include "rt/Json.h"

namespace platform::extensions {

inline std::string textAt(const std::vector<rt::Json>& args, std::size_t i) {
    return i < args.size() && args[i].is_string() ? args[i].get<std::string>() : std::string();
}

inline double numArg(const std::vector<rt::Json>& args, std::size_t i) {
    if (i >= args.size() || !args[i].is_number()) return 0;
    return args[i].get<double>();
}

// Numbers beyond a billion either way read as the fallback.
inline int intArg(const std::vector<rt::Json>& args, std::size_t i, int fallback = 0) {
    if (i >= args.size() || !args[i].is_number()) return fallback;
    const double v = args[i].get<double>();
    if (!(v > -1e9 && v < 1e9)) return fallback;
    return static_cast<int>(v);
}

inline bool boolArg(const std::vector<rt::Json>& args, std::size_t i) {
    return i < args.size() && args[i].is_boolean() && args[i].get<bool>();
}

}  // namespace platform::extensions
