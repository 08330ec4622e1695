#pragma once
// The art of the hint, rate, video and share buttons: captioned buttons in the game's style,
// hit anywhere in their box.
#include <string>

#include "library/game/Drawing.h"

namespace component_buttons {

void addButtonSymbol(const std::string& symbol, double width, double height, const std::string& caption,
                     library::game::drawing::ButtonStyle style);

}  // namespace component_buttons
