#pragma once
// The pictures of the inventory items, one per item number (1 to 26), centred on (0, 0) and
// about 44 units across.
#include "rt/Canvas.h"

namespace library::items {

inline constexpr int kItemCount = 26;

// Draws item n (anything outside 1..26 draws a question mark).
void drawItem(rt::Canvas& c, int n);

}  // namespace library::items
