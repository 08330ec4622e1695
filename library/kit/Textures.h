#pragma once
// Surface detail for the large pictures: the room around a wall (ceiling, side walls and floor
// in perspective), rough stone with stains and cracks, worn metal, wood grain, the light of the
// lamp and the moon, and soft contact shadows. Every irregularity comes from a fixed seed, so a
// picture is the same on every draw.
#include "rt/Canvas.h"

namespace library::kit {

// The back wall of a room seen straight on: its rectangle inside the scene (x 130 to 800,
// y 0 to 480) and the point the side walls, ceiling and floor run towards.
struct Room {
    double left = 172, right = 758, top = 16, floor = 405;
    double vanishX = 465, vanishY = 220;
    rt::Rect wall() const { return {left, top, right - left, floor - top}; }
};

// The whole room around the back wall: ceiling, side walls, flagstone floor and the shade in the
// corners. The back wall itself is painted by the caller (roughStone) before or after.
void roomShell(rt::Canvas& c, const Room& room, int seed);
// Rough stone blocks: tints that vary from block to block, chipped edges, speckles, cracks.
void roughStone(rt::Canvas& c, const rt::Rect& r, int seed, double course = 46, double block = 104);
// Damp running down from the top of an area and grime rising from its foot.
void damp(rt::Canvas& c, const rt::Rect& r, int seed, int streaks = 6);
// A crack in stone: a jagged dark line with a pale lower lip.
void crack(rt::Canvas& c, double x, double y, double length, double angle, int seed);
// Fine bright scratches over metal.
void scratches(rt::Canvas& c, const rt::Rect& r, int seed, int count = 8);
// Rivets along the four edges of a plate, `step` apart.
void rivets(rt::Canvas& c, const rt::Rect& r, double inset = 6, double step = 22, double radius = 2.4);
// Wood grain: long wavy lines and a knot or two, over wood already painted in r.
void grain(rt::Canvas& c, const rt::Rect& r, int seed, bool vertical = false);

// A soft shadow on the floor under an object standing on it (an ellipse fading out).
void contactShadow(rt::Canvas& c, double cx, double cy, double rx, double ry, double alpha = 0.5);
// A pool of light on the floor (an ellipse in the light's colour fading out).
void lightPool(rt::Canvas& c, double cx, double cy, double rx, double ry, std::uint32_t colour, double strength);
// The light a hanging lamp throws downwards: a cone from (x, y) widening to the floor.
void lightCone(rt::Canvas& c, double x, double y, double floorY, double spread, std::uint32_t colour, double strength);
// Moonlight from a barred window: the pale shaft down to the floor and the patch it lights
// there, striped by the bars' shadows.
void moonlight(rt::Canvas& c, const rt::Rect& window, const rt::Rect& patch, int bars);

// The lamp of a room as a painter sees it: where its light comes from on the stage. Shadows fall
// away from it and the room darkens with distance from it, never below an ambient light.
struct Lamp {
    double x = 465, y = 30;
};
// The soft shadow an object on the wall casts on the stone behind it, thrown away from the lamp
// further the further the object is from it, and darkest close to the object's edge.
void castShadow(rt::Canvas& c, const Lamp& lamp, const rt::Rect& r, double radius = 4, double depth = 14);
// The shadow of an object standing on the floor, its foot from x0 to x1 at footY and `height`
// tall: dark where it touches, falling across the floor and up the wall away from the lamp.
void standingShadow(rt::Canvas& c, const Lamp& lamp, double x0, double x1, double footY, double height,
                    double wallFoot);
// The lamp catching the edges of an object that face it: its top and the side towards the lamp.
void lampRim(rt::Canvas& c, const Lamp& lamp, const rt::Rect& r);
// The room's shade: none near the lamp, deepening with distance to `darkest` beyond `reach`.
void lampFalloff(rt::Canvas& c, const Lamp& lamp, double reach, double darkest);

}  // namespace library::kit
