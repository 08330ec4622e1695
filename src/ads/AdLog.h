#pragma once
// Debug lines of the ad classes: "[", the tag, "]", a tab, then each value and a blank.
#include <string>

#include "app/Log.h"
#include "rt/Log.h"

namespace ads {

// Writes the tagged line of the values (app::Log's form of them).
void writeTagged(const std::string& tag, unsigned kinds, const void* const* values);

}  // namespace ads
