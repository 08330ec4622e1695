#pragma once
// Reading banner dimensions from loose values: a fraction is cut, anything that is not a number
// becomes 0, and values beyond the int range are clamped.
#include <string>

#include "rt/Json.h"

namespace ane {

// A whole decimal number in text ("728", " 90 ", "-2", "12.7"); anything else gives 0.
int dimensionFromText(const std::string& text);
// A JSON number or numeric text; anything else gives 0.
int dimensionFromValue(const rt::Json& value);
// The two dimensions of a "W_H" level text; a missing or unreadable piece gives 0.
void dimensionsFromLevel(const std::string& level, int& width, int& height);

}  // namespace ane
