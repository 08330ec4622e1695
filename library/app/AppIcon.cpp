#include "library/app/AppIcon.h"

#include "library/kit/Kit.h"

namespace library {

using namespace kit;

void drawAppIcon(rt::Canvas& c, double size, bool full) {
    // Drawn on a 512-unit square, scaled to the size asked for.
    c.save();
    c.scale(size / 512, size / 512);
    if (!full) {
        c.beginPath();
        c.roundRect(0, 0, 512, 512, 92);
        c.clip();
    }
    stoneWall(c, {0, 0, 512, 512}, 64, 150);
    // The doorway: light from the cell behind, the iron door frame, the bars.
    const rt::Rect door{136, 96, 240, 344};
    fillRect(c, door, vertical(door.y, door.y + door.height, pal::kWarm, pal::kWarmDeep));
    warmLight(c, 256, 220, 220, 0.45);
    strokeRound(c, door, 6, pal::kIronDark, 1, 22);
    bars(c, {door.x + 24, door.y, door.width - 48, door.height}, 4, 18);
    ironPlate(c, {door.x - 4, 292, door.width + 8, 34}, 3, true);
    keyhole(c, 256, 370, 16);
    floorShade(c, {0, 440, 512, 72}, 0.5);
    c.restore();
}

}  // namespace library
