#pragma once
// The game's icon (desktop entry, installable web page): a barred cell door in warm light on a
// stone wall, drawn with the art kit into a square of `size` units at the origin.
#include "rt/Canvas.h"

namespace library {

// full: the whole square (a maskable web icon, whose corners the system may cut); otherwise a
// rounded square on a transparent ground.
void drawAppIcon(rt::Canvas& c, double size, bool full);

}  // namespace library
