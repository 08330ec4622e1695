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

// The values of a line travel as an array of their addresses and one number that holds the
// kind of each, four bits apiece, the first value lowest: a call site only stores addresses,
// and one function turns them into text by the rules of toText above. Call sites whose value
// types differ only in the length of a literal compile to the same code.
enum LogKind : unsigned {
    kLogEnd, kLogChars, kLogCharPointer, kLogString, kLogFlag, kLogFloat, kLogReal, kLogJson,
    kLogInt32, kLogUint32, kLogInt64, kLogUint64
};

template <class T>
constexpr unsigned logKind() {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_array_v<U>) {
        static_assert(std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, char>, "a debug value of an unknown kind");
        return kLogChars;
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        return kLogCharPointer;
    } else if constexpr (std::is_same_v<U, std::string>) {
        return kLogString;
    } else if constexpr (std::is_same_v<U, bool>) {
        return kLogFlag;
    } else if constexpr (std::is_same_v<U, float>) {
        return kLogFloat;
    } else if constexpr (std::is_same_v<U, double>) {
        return kLogReal;
    } else if constexpr (std::is_same_v<U, rt::Json>) {
        return kLogJson;
    } else {
        static_assert(std::is_integral_v<U> && (sizeof(U) == 4 || sizeof(U) == 8), "a debug value of an unknown kind");
        if constexpr (sizeof(U) == 4) return std::is_signed_v<U> ? kLogInt32 : kLogUint32;
        else return std::is_signed_v<U> ? kLogInt64 : kLogUint64;
    }
}

template <class... A>
constexpr unsigned logKinds() {
    static_assert(sizeof...(A) <= 8, "at most eight values on a debug line");
    unsigned kinds = 0, shift = 0;
    ((kinds |= logKind<A>() << shift, shift += 4), ...);
    return kinds;
}

// line, then each value's text and a blank.
std::string joinLogValues(std::string line, unsigned kinds, const void* const* values);
// head, then each value's text and a blank, written to the debug output.
void writeLogValues(const char* head, unsigned kinds, const void* const* values);

struct Log {
    template <class... A>
    static void traced(const A&... values) {
        const void* const list[] = {&values..., nullptr};
        writeLogValues("Traced Log:\t", logKinds<A...>(), list);
    }
    template <class... A>
    static void error(const A&... values) {
        const void* const list[] = {&values..., nullptr};
        writeLogValues("Error Log:\t", logKinds<A...>(), list);
    }
    template <class... A>
    static std::string join(std::string line, const A&... values) {
        const void* const list[] = {&values..., nullptr};
        return joinLogValues(std::move(line), logKinds<A...>(), list);
    }
};

}  // namespace app
