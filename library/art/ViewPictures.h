#pragma once
// The pictures of the game clip's frames: the title, about, story and end screens, the four
// walls, every close-up with the hints painted in it, and the item close-ups. The scene clips
// and hotspots of a view stand on top of these.
#include <string>
#include <vector>

#include "rt/Canvas.h"
#include "rt/Display.h"

#include "library/views/Hints.h"

namespace library::art {

// The whole stage for the game clip's frame with this label ("" for unlabelled frames).
void drawView(rt::Canvas& c, const std::string& label, const rt::DisplayObject& gameClip);

// The splash shown at start: the cell's bars, the lamp, a padlock and the name.
void drawSplash(rt::Canvas& c);

// Family painters (one file each); false when the label is not theirs.
bool drawWall(rt::Canvas& c, const std::string& label);
bool drawCloseUp(rt::Canvas& c, const std::string& label);
bool drawItemCloseUp(rt::Canvas& c, const std::string& label);
bool drawScreen(rt::Canvas& c, const std::string& label, int language);
// The solved state of a wall object, painted over its closed picture in `area` (stage space);
// false when no painter has this name.
bool drawSolvedLayer(rt::Canvas& c, const std::string& name, const rt::Rect& area, const rt::DisplayObject& self);

// The clutter of the walls: things that belong in a cell (a cup, a blanket, pipes, a vent,
// chains, pictures scratched in the stone), pictures only. Each box (stage space) holds everything its
// picture paints and stands clear of everything a player taps. Those in front are drawn over
// the wall's objects, the others just after the bare wall.
struct Clutter {
    enum class Kind { Cup, Blanket, Bucket, Vent, Pipe, CeilingPipe, Graffiti, Shackles, RustHook, Cobweb };
    const char* view;
    Kind kind;
    rt::Rect box;
    bool front;
};
const std::vector<Clutter>& wallClutter();
// The name of the piece (library/art/Extent.h) the clutter with this index is drawn as.
std::string clutterPiece(size_t index);

// The night outside the prison from the top of its wall, over the whole stage (the ending and
// the end view), and "You escaped!" on its plate where the end view shows it.
void nightOutside(rt::Canvas& c);
void escapedTitle(rt::Canvas& c, int language);

// Pieces shared between walls and close-ups.
void hangingLamp(rt::Canvas& c, double x, double y, double scale = 1);
void diagramSheet(rt::Canvas& c, const rt::Rect& r, bool large);
void windowWithBars(rt::Canvas& c, const rt::Rect& r);
// The cell's wooden chair standing on the floor, its feet on r's bottom edge (r about 2 by 3),
// its shadow falling to `shadowSide` (-1 left, 1 right: away from the lamp).
void standingChair(rt::Canvas& c, const rt::Rect& r, double shadowSide);
// A corridor seen in perspective through the opening `way`, running to its lit end `far`: side
// walls of stone courses, a flagged floor, a dark ceiling, the gate under its lamp at the end.
void corridorView(rt::Canvas& c, const rt::Rect& way, const rt::Rect& far);
// The bunk's mattress cover (ticking, tufts, stains); with its edges, also its seam and shadow.
void mattressCover(rt::Canvas& c, const rt::Rect& r, double radius, int seed, bool edges);
// The four-dial box standing on the window sill, as small as the wall shows it.
void windowBoxMini(rt::Canvas& c, const rt::Rect& r);
// The socket of the fuse box, empty or with the fuse seated in it.
void fuseSlot(rt::Canvas& c, const rt::Rect& r, bool withFuse);
// A knob piece of the gate code: a knob with its numeral and the number it must point to.
void knobSign(rt::Canvas& c, double cx, double cy, const views::KnobPiece& piece, double scale = 1,
              bool scratched = false);

}  // namespace library::art
