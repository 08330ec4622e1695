#pragma once
// Debug lines of the ad classes: "[", the tag, "]", a tab, then each value and a blank.
#include <string>

#include "app/Log.h"
#include "rt/Log.h"

namespace ads {

template <class... A>
std::string taggedLine(const std::string& tag, const A&... a) {
    std::string s = "[" + tag + "]\t";
    ((s += app::toText(a), s += ' '), ...);
    return s;
}

}  // namespace ads
