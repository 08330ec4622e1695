// Objects the player moves aside, the lever, the doors that open by themselves, the two
// conditional ways and the clips of the escape.
#include "library/views/ClipTable.h"
#include "library/views/Hints.h"
#include "library/views/Hotspots.h"
#include "library/views/Parts.h"
#include "library/kit/Shapes.h"

namespace library::views {

using namespace library::kit;

void registerMoverSymbols() {
    std::vector<ClipRow> clips;

    ClipRow matchBox{"Match_Box_133", 51, {}, {0, 0, 130, 80}, "match box", Look::Box};
    matchBox.parts = {moveSpot("mc", 1, 51, 4, 12, 86, 60)};
    clips.push_back(matchBox);

    ClipRow mattress{"Symbol106_169", 4, {}, {0, 0, 240, 120}, "mattress corner", Look::Box};
    mattress.parts = {moveSpot("mc", 1, 4, 0, 0, 240, 120), {"oc", itemSymbol(13), 4, 4, 160, 44}};
    clips.push_back(mattress);

    // Two loose pieces of the wall: a brick (`mc`) and a block of bricks (`mc1`). What lies
    // behind them (item 4, the niche lock) stands beneath this clip in the view; a piece that is
    // out leaves its place open, so only the pieces still in take taps.
    ClipRow bricks{"Symbol8copy4_320", 3, {}, {0, 0, 520, 280}, "loose bricks", Look::Box};
    bricks.parts = {moveSpot("mc", 1, 1, kLooseBrick.x, kLooseBrick.y, kLooseBrick.width, kLooseBrick.height),
                    moveSpot("mc1", 2, 2, kLooseBlock.x, kLooseBlock.y, kLooseBlock.width, kLooseBlock.height)};
    bricks.hit = [](int frame, rt::Point p) {
        return (frame < 2 && kLooseBrick.contains(p)) || (frame < 3 && kLooseBlock.contains(p));
    };
    clips.push_back(bricks);

    ClipRow lever{"XXZXcopy_364", 3, {}, {0, 0, 130, 220}, "lever", Look::Box};
    lever.parts = {moveSpot("mc", 1, 2, 10, 4, 116, 212)};
    lever.note = "down";
    lever.noteFrom = 2;
    clips.push_back(lever);

    ClipRow cable{"Wire_Puzzlecopy_294", 2, {}, {0, 0, 140, 60}, "cable lamp", Look::Box};
    cable.note = "power";
    cable.noteFrom = 2;
    clips.push_back(cable);

    ClipRow springBox{"Symbol6_194", 15, {}, {0, 0, 220, 150}, "box", Look::Box};
    springBox.parts = {{"oc", itemSymbol(5), 15, 15, 83, 60}};
    clips.push_back(springBox);

    // The cell door; open, its doorway leads down the corridor to the gate lock.
    ClipRow door{"Zzzasx_279", 25, {}, {0, 0, 300, 400}, "cell door", Look::Box};
    door.extra = {hotspot("zoom75", kHotspot, rectOutline(60, 60, 180, 300), "corridor", 25, 25)};
    clips.push_back(door);

    ClipRow shelf{"Symbol88copy3_197", 1, {}, {0, 0, 180, 50}, "high shelf", Look::Box};
    shelf.buttonMode = true;
    clips.push_back(shelf);

    ClipRow fuseDoor{"Symbol88copy4_348", 1, {}, {0, 0, 130, 110}, "fuse box", Look::Box};
    fuseDoor.buttonMode = true;
    clips.push_back(fuseDoor);

    ClipRow gate{"ddscopy_343", 20, {{"end", 19}}, {0, 0, 340, 400}, "corridor gate", Look::Box};
    gate.parts = {onAll("B", kBackdrop, 20, 120, 40), moveSpot("mc", 19, 19, 132, 240, 76, 64)};
    clips.push_back(gate);

    clips.push_back({"Symbol28copy4_395", 17, {}, {0, 0, 160, 90}, "corridor", Look::Box});

    ClipRow ending{"sdkccopy3_313", 55, {}, {0, 0, 800, 480}, "free!", Look::Box};
    ending.blankFirstFrame = true;
    clips.push_back(ending);

    addClips(clips);
}

}  // namespace library::views
