#pragma once
// Splits a code text of the manifest at each separator; empty pieces are kept, so "a||b" gives
// three pieces and "" gives one empty piece.
#include <cstddef>
#include <string>
#include <vector>

namespace ads {

inline std::vector<std::string> splitText(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t p = s.find(sep, start);
        out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    return out;
}

}  // namespace ads
