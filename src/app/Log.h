#pragma once
// Debug lines: "Traced Log:\t" or "Error Log:\t", then each value as text followed by one blank.
// They go to the debug output only.
#include <string>
#include <type_traits>

#include "rt/Json.h"
#include "rt/Log.h"

namespace app {

inline std::string toText(const std::string& v) { return v; }
inline std::string toText(const char* v) { return v ? v : "null"; }
inline std::string toText(bool v) { return v ? "true" : "false"; }
std::string toText(double v);
inline std::string toText(float v) { return toText(static_cast<double>(v)); }
std::string toText(const rt::Json& v);
template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
std::string toText(T v) {
    return std::to_string(v);
}

struct Log {
    template <class... A>
    static void traced(const A&... values) {
        rt::logLine(join("Traced Log:\t", values...));
    }
    template <class... A>
    static void error(const A&... values) {
        rt::logLine(join("Error Log:\t", values...));
    }
    template <class... A>
    static std::string join(std::string line, const A&... values) {
        ((line += toText(values), line += ' '), ...);
        return line;
    }
};

}  // namespace app
