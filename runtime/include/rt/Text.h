#pragma once
// Small text tests shared by the game, its library and the backends.
#include <string>

namespace rt {

// Whether s begins with prefix (every s begins with "").
inline bool startsWith(const std::string& s, const char* prefix) {
    const std::size_t n = std::char_traits<char>::length(prefix);
    return s.compare(0, n, prefix, n) == 0;
}

}  // namespace rt
