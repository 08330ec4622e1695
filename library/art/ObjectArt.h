#pragma once
// Larger pictures of single objects, shared by a close-up's own art and the clip that stands in
// it: the cell door and its swing, the mirror over the sink, the loose bricks, the box on the
// high shelf. Each draws in the caller's space (the clip's box or the stage).
#include <vector>

#include "rt/Canvas.h"

namespace library::art {

// The cell door in its doorway box (the close-up's clip box), swung open by `open` (0 shut, 1
// standing open against its right jamb), seen in perspective down the corridor.
void cellDoor(rt::Canvas& c, const rt::Rect& box, double open);
// Where cellDoor paints (every pixel of it, anti-aliasing included) at `open`.
rt::Rect cellDoorExtent(const rt::Rect& box, double open);
// Where cellDoor paints opaquely at `open`: rectangles of its leaf round the window, apart.
std::vector<rt::Rect> cellDoorSolid(const rt::Rect& box, double open);
// The doorway of the cell door and the barred hatch beside it, as the close-up's backdrop.
void cellDoorway(rt::Canvas& c);

// The mirror over the sink in its frame; `clean` is how far the grime is wiped (0..1). The code
// written on the glass shows only where the grime is wiped; `code` is the mirror hint's text.
void grimyMirror(rt::Canvas& c, const rt::Rect& box, double clean);
void grimyMirror(rt::Canvas& c, const rt::Rect& box, double clean, const char* code);
// The stone wall round the mirror and the sink's rim below it.
void mirrorWall(rt::Canvas& c);

// The patch of brick in the stone wall with the holes the loose pieces leave.
void brickPatch(rt::Canvas& c);
// One loose piece of the patch still in its place (`at`: stage box of the piece).
void looseBricks(rt::Canvas& c, const rt::Rect& at, int seed);

// The high shelf, its brackets and the wall under the ceiling.
void highShelfWall(rt::Canvas& c);
// The wooden box on the high shelf, its lid springing open by `open` (0..1).
void shelfBox(rt::Canvas& c, const rt::Rect& box, double open);

}  // namespace library::art
