#pragma once
// Debug lines of the ad classes: "[tag]", a tab, then each value and a blank; and the app's
// traced and error lines for the manifest loader and the store helpers.
#include <cstdint>
#include <string>
#include <vector>

#include "rt/Json.h"
#include "rt/Log.h"

namespace ads {

class AdBase;

inline std::string logText(const std::string& s) { return s; }
inline std::string logText(const char* s) { return s ? s : "null"; }
inline std::string logText(bool b) { return b ? "true" : "false"; }
inline std::string logText(int v) { return std::to_string(v); }
inline std::string logText(long v) { return std::to_string(v); }
inline std::string logText(long long v) { return std::to_string(v); }
inline std::string logText(unsigned v) { return std::to_string(v); }
inline std::string logText(unsigned long v) { return std::to_string(v); }
std::string logText(double v);
std::string logText(const rt::Json& v);

template <class... A>
std::string taggedLine(const std::string& tag, const A&... a) {
    std::string s = "[" + tag + "]\t";
    ((s += logText(a), s += ' '), ...);
    return s;
}

template <class... A>
void tracedLine(const A&... a) {
    std::string s = "Traced Log:\t";
    ((s += logText(a), s += ' '), ...);
    rt::logLine(s);
}

template <class... A>
void errorLine(const A&... a) {
    std::string s = "Error Log:\t";
    ((s += logText(a), s += ' '), ...);
    rt::logLine(s);
}

}  // namespace ads
