// The prison's views. The scene fills x 140 to 790 (the inventory column is on the left); the
// side arrows of the walls stand at mid-height on both edges, the down button of close-ups at
// the bottom centre (screen furniture), so nothing of a view is placed there.
#include "library/views/ViewLayout.h"

#include <cstddef>
#include <iterator>

#include "library/kit/RowNumber.h"
#include "library/kit/Shapes.h"

namespace library::views {

using namespace library::kit;
namespace {

constexpr kit::RowPoint kLeftArrow[] = {{140, 240}, {172, 204}, {172, 226}, {195, 226}, {195, 254}, {172, 254}, {172, 276}};
constexpr kit::RowPoint kRightArrow[] = {{792, 240}, {760, 204}, {760, 226}, {741, 226}, {741, 254}, {760, 254}, {760, 276}};
constexpr kit::RowPoint kBunk[] = {{325, 300}, {580, 300}, {590, 420}, {315, 420}};
constexpr kit::RowPoint kDesk[] = {{540, 260}, {700, 260}, {712, 340}, {704, 412}, {536, 412}, {528, 340}};
// A way back from a close-up to the close-up it was opened from, beside the down button.
constexpr rt::Rect kBackStrip{560, 424, 160, 44};

// A hotspot as constant data: its outline is the rectangle, or the polygon when there is one.
// The numbers are stored compactly (library/kit/RowNumber.h) and read back exactly.
struct SpotRow {
    const char* view;
    const char* name;
    const char* symbol;
    kit::RowRect rect;
    const char* caption;
    const kit::RowPoint* points = nullptr;
    std::size_t pointCount = 0;
};

template <std::size_t N>
constexpr SpotRow polygon(const char* view, const char* name, const char* symbol, const kit::RowPoint (&points)[N],
                          const char* caption) {
    return {view, name, symbol, {}, caption, points, N};
}
constexpr SpotRow leftWay(const char* view, const char* name) { return polygon(view, name, kHotspotStill, kLeftArrow, ""); }
constexpr SpotRow rightWay(const char* view, const char* name) { return polygon(view, name, kHotspotStill, kRightArrow, ""); }

constexpr SpotRow kSpots[] = {
    {"main1", "zoom7", kHotspot, {200, 30, 120, 100}, "hint board"},
    {"main1", "zoom37", kHotspot, {335, 30, 150, 110}, "bookshelf"},
    {"main1", "zoom13", kHotspot, {490, 30, 90, 100}, "cabinet"},
    {"main1", "zoom32", kHotspot, {200, 150, 110, 90}, "niche"},
    {"main1", "zoom41", kHotspot, {325, 160, 130, 60}, "tally marks"},
    {"main1", "zoom36", kHotspot, {470, 150, 100, 140}, "locker"},
    {"main1", "zoom35", kHotspot, {200, 300, 110, 110}, "safe"},
    polygon("main1", "zoom33", kHotspot, kBunk, "bunk"),
    leftWay("main1", "bmain4"),
    rightWay("main1", "bmain2"),
    {"zoom33", "zoom62", kHotspot, {200, 60, 200, 100}, "pillow"},
    {"zoom33", "zoom15", kHotspot, {200, 300, 520, 100}, "under the bunk"},

    {"main2", "zoom52", kHotspot, {210, 40, 130, 110}, "control panel"},
    {"main2", "zoom17", kHotspot, {210, 180, 130, 100}, "coin board"},
    {"main2", "zoom58", kHotspot, {230, 300, 100, 110}, "poster"},
    {"main2", "zoom28", kHotspot, {360, 40, 160, 370}, "cell door"},
    {"main2", "zoom57", kHotspot, {545, 40, 110, 90}, "switch panel"},
    polygon("main2", "zoom10", kHotspot, kDesk, "desk"),
    leftWay("main2", "main1"),
    rightWay("main2", "bmain3"),
    {"zoom52", "zoom61", kHotspot, {620, 50, 130, 120}, "diagram"},
    {"zoom27", "zoom90", kHotspot, {560, 40, 180, 120}, "inside of the lid"},
    {"zoom10", "zoom55", kHotspot, {300, 330, 260, 70}, "drawer"},

    {"main3", "zoom83", kHotspot, {330, 60, 240, 200}, "window sill"},
    leftWay("main3", "bmain2"),
    rightWay("main3", "bmain4"),
    {"zoom83", "zoom86", kHotspot, {200, 40, 140, 300}, "window frame"},

    {"main4", "zoom73", kHotspot, {200, 60, 110, 110}, "loose bricks"},
    {"main4", "zoom21", kHotspot, {330, 30, 160, 130}, "mirror"},
    {"main4", "zoom68", kHotspot, {330, 240, 160, 130}, "sink cabinet"},
    {"main4", "zoom18", kHotspot, {540, 370, 150, 70}, "floor grate"},
    leftWay("main4", "bmain3"),
    rightWay("main4", "main1"),
    {"zoom18", "zoom87", kHotspot, {180, 360, 140, 50}, "drain"},

    // Views that set no back target also lead back to the close-up they came from.
    {"zoom86", "zoom83", kHotspotStill, kBackStrip, "window sill"},
    {"zoom87", "zoom18", kHotspotStill, kBackStrip, "floor grate"},
    {"zoom90", "zoom27", kHotspotStill, kBackStrip, "fuse box"},
    {"iner4", "iner8", kHotspot, {360, 110, 120, 190}, "screen"},
};

constexpr ViewClip kClips[] = {
    // Title and about: the interface clips and link buttons.
    {"start", "Symbol5copy18_249", "Symbol5copy18_249", 20, 20},
    {"start", "gregerg_18", "gregerg_18", 220, 210},
    // The information panel opens below the promotion bar (top centre, about y 5 to 95);
    // its button stands in the top right corner, clear of the bar and the lamp.
    {"start", "Symbol7copy16_238", "Symbol7copy16_238", 480, 108},
    {"start", "Symbol1copy14_237", "Symbol1copy14_237", 240, 412},
    {"start", "Symbol60copy_222", "Symbol60copy_222", 410, 412},
    {"about", "DuplicateItemsFolderram_14", "DuplicateItemsFolderram_14", 100, 180},
    {"about", "DuplicateItemsFolderram_275", "DuplicateItemsFolderram_275", 250, 180},
    {"about", "DuplicateItemsFolderram_17", "DuplicateItemsFolderram_17", 400, 180},
    {"about", "web03_24", "web03_24", 550, 180},
    {"about", "web06_25", "web06_25", 175, 228},
    {"about", "web07_27", "web07_27", 325, 228},
    {"about", "web08_26", "web08_26", 475, 228},
    {"about", "Symbol8copy97_411", "Symbol8copy97_411", 100, 290},
    {"about", "Symbol8copy98_412", "Symbol8copy98_412", 250, 290},
    {"about", "Symbol8copy99_406", "Symbol8copy99_406", 400, 290},
    {"about", "Symbol8copy100_410", "Symbol8copy100_410", 550, 290},
    {"about", "Symbol8copy101_413", "Symbol8copy101_413", 100, 332},
    {"about", "Symbol8copy102_418", "Symbol8copy102_418", 250, 332},
    {"about", "Symbol8copy103_417", "Symbol8copy103_417", 400, 332},
    {"about", "Symbol8copy104_416", "Symbol8copy104_416", 550, 332},
    {"about", "Symbol8copy105_419", "Symbol8copy105_419", 100, 374},
    {"about", "Symbol8copy106_415", "Symbol8copy106_415", 250, 374},
    {"about", "Symbol8copy107_414", "Symbol8copy107_414", 400, 374},
    {"about", "Symbol8copy108_420", "Symbol8copy108_420", 550, 374},

    // Wall 1: the bunk wall.
    {"main1", "A", "Symbol62copy_177", 590, 250},
    {"main1", "Symbol88copy3_197", "Symbol88copy3_197", 590, 40},
    {"main1", "Symbol65copy_59", "Symbol65copy_59", 350, 80},
    {"main1", "Symbol140_164", "Symbol140_164", 420, 80},
    {"main1", "fgfgfgfgfgfgfgfgfgfgfgfgfgfgfgfg_132", "fgfgfgfgfgfgfgfgfgfgfgfgfgfgfgfg_132", 207, 160},
    {"zoom7", "B", "xxcxc_32", 200, 60},
    {"zoom32", "B", "Symbol68_396", 300, 100},
    {"zoom33", "Symbol148_319", "Symbol148_319", 280, 100},
    {"zoom33", "Symbol70_71", "Symbol70_71", 400, 315},
    {"zoom33", "Symbol106_169", "Symbol106_169", 450, 150},
    {"zoom62", "Symbol86_362", "Symbol86_362", 440, 200},
    {"zoom15", "B", "XCXCXCX_354", 250, 90},
    {"zoom13", "B", "FGF_121", 270, 90},
    {"zoom35", "DFDFD_99", "DFDFD_99", 210, 110},
    {"zoom36", "Symbol2copy10_84", "Symbol2copy10_84", 210, 110},
    {"zoom37", "Symbol4_350", "Symbol4_350", 330, 200},
    {"zoom37", "Symbol119_397", "Symbol119_397", 520, 200},
    {"zoom12", "Symbol6_194", "Symbol6_194", 360, 160},

    // Wall 2: the door wall.
    {"zoom28", "Zzzasx_279", "Zzzasx_279", 290, 20},
    {"zoom28", "jjkkjjkjkjkjkcopy_329", "jjkkjjkjkjkjkcopy_329", 610, 60, 0.4},
    {"zoom28", "Symbol28copy4_395", "Symbol28copy4_395", 610, 300},
    {"zoom52", "Symbol100_366", "Symbol100_366", 160, 200},
    {"zoom52", "Symbol88copy4_348", "Symbol88copy4_348", 300, 60},
    {"zoom52", "Wire_Puzzlecopy_294", "Wire_Puzzlecopy_294", 460, 90},
    {"zoom27", "B", "Symbol100copy_302", 160, 200},
    {"zoom10", "B", "SA_104", 330, 120},
    {"zoom55", "SDSD_109", "SDSD_109", 210, 110},
    {"zoom17", "B", "Symbol80_148", 200, 60},
    {"zoom57", "Symbol6copy10_178", "Symbol6copy10_178", 180, 60},
    {"zoom58", "jhi_91", "jhi_91", 350, 80},
    {"zoom75", "jjkkjjkjkjkjk_379", "jjkkjjkjkjkjk_379", 260, 130},
    {"zoom30", "ddscopy_343", "ddscopy_343", 230, 20},
    {"zoom30", "dds_371", "dds_371", 580, 150, 0.5},

    // Wall 3: the window wall.
    {"main3", "Symbol62_145", "Symbol62_145", 245, 285},
    {"main3", "Symbol64copy_97", "Symbol64copy_97", 512, 202},
    {"zoom83", "Symbol3copy_166", "Symbol3copy_166", 380, 120},
    {"zoom83", "Symbol18_351", "Symbol18_351", 680, 330},

    // Wall 4: the sink wall.
    {"main4", "B", "sdd_87", 560, 220},
    {"main4", "Symbol146copy_328", "Symbol146copy_328", 360, 120},
    {"main4", "sadcdscopy_290", "sadcdscopy_290", 360, 300},
    {"main4", "Symbol66copy_131", "Symbol66copy_131", 200, 96},  // behind the loose brick
    {"zoom21", "B", "Symbol82_289", 300, 60},
    {"zoom21", "Symbol71_360", "Symbol71_360", 650, 300},
    {"zoom68", "Symbol12_309", "Symbol12_309", 230, 100},
    {"zoom68", "Symbol59_359", "Symbol59_359", 620, 300},
    {"zoom18", "B", "Symbol11_142", 300, 60},
    // The niche lock and item 4 lie behind the loose bricks, which stand over them.
    {"zoom73", "Symbol87_291", "Symbol87_291", 415, 85},
    {"zoom73", "Symbol20_352", "Symbol20_352", 243, 156},
    {"zoom73", "Symbol8copy4_320", "Symbol8copy4_320", kBricksAt.x, kBricksAt.y},
    {"zoom85", "XXZXcopy_364", "XXZXcopy_364", 260, 120},
    {"zoom85", "Symbol74_312", "Symbol74_312", 520, 300},

    // Item close-ups.
    {"iner3", "B", "Symbol16_402", 330, 120},

    // The ending lies over the door wall; it rests invisible until the exit is taken.
    {"main2", "sdkccopy3_313", "sdkccopy3_313", 0, 0},
};

}  // namespace

const std::vector<ViewClip>& viewClips() {
    static const std::vector<ViewClip> clips(std::begin(kClips), std::end(kClips));
    return clips;
}

const std::vector<ViewSpot>& viewSpots() {
    static const std::vector<ViewSpot> spots = [] {
        std::vector<ViewSpot> out;
        out.reserve(std::size(kSpots));
        for (const SpotRow& r : kSpots) {
            Outline outline;
            if (r.points) {
                for (std::size_t i = 0; i < r.pointCount; ++i) outline.push_back(r.points[i].point());
            } else {
                outline = rectOutline(r.rect.x, r.rect.y, r.rect.width, r.rect.height);
            }
            out.push_back({r.view, r.name, r.symbol, std::move(outline), r.caption});
        }
        return out;
    }();
    return spots;
}

namespace {
// Each row paints over the closed picture of its object (library/art/SolvedWalls.cpp), in the
// same place as the object's hotspot, so wall and close-up tell the same story.
constexpr ViewLayer kLayers[] = {
    // Wall 1: the pieces placed on the hint board, the opened cabinet, locker and safe.
    {"main1", "SolvedBoardPiece1", "i1_Hit", true, {207, 41, 26, 26}},
    {"main1", "SolvedBoardPiece2", "i2_Hit", true, {234, 41, 26, 26}},
    {"main1", "SolvedBoardPiece3", "i3_Hit", true, {261, 41, 26, 26}},
    {"main1", "SolvedBoardPiece4", "i4_Hit", true, {288, 41, 26, 26}},
    {"main1", "SolvedCabinet", "i13_Hit", true, {484, 26, 100, 108}},
    {"main1", "SolvedLocker", "num1_Corrected", true, {462, 146, 112, 148}},
    {"main1", "SolvedSafe", "num4_Corrected", true, {192, 296, 122, 118}},
    // Wall 2: the cell door standing open on the corridor, and the gate beyond it once open.
    {"main2", "SolvedCellDoor", "D1_opened", true, {350, 40, 180, 370}},
    {"main2", "SolvedGateBeyond", "D2_opened", true, {392, 130, 76, 190}},
    // The coins in the coin board's holders, the panel's lamp once the lever is pulled, the
    // switch panel pressed through, the desk box opened.
    {"main2", "SolvedCoin1", "i6_Hit", true, {225, 208, 20, 20}},
    {"main2", "SolvedCoin2", "i7_Hit", true, {252, 208, 20, 20}},
    {"main2", "SolvedCoin3", "i8_Hit", true, {279, 208, 20, 20}},
    {"main2", "SolvedCoin4", "i9_Hit", true, {306, 208, 20, 20}},
    {"main2", "SolvedPanelLamp", "L1_Move", true, {296, 58, 28, 28}},
    {"main2", "SolvedSwitchPanel", "puzzlesolved5", true, {557, 56, 88, 64}},
    {"main2", "SolvedDeskBox", "i10_Hit", true, {585, 266, 70, 50}},
    // Wall 4: the wiped mirror, the bricks taken out, the sink cabinet open.
    {"main4", "SolvedMirror", "i20_Hit", true, {330, 30, 160, 130}},
    // The loose brick stands proud of the wall over plate IV, which shows only once that
    // brick is out (the plate lies behind it, as in the close-up); the loose block beside it
    // hides the niche.
    {"main4", "LooseBrick1", "M1_Move", false, kWallLooseBrick, true},
    {"main4", "SolvedBrick1", "M1_Move", true, kWallLooseBrick},
    {"main4", "SolvedBrick2", "M2_Move", true, kWallLooseBlock},
    {"main4", "SolvedSinkCabinet", "num6_Corrected", true, {322, 240, 176, 134}},
    {"main4", "SolvedGrate", "i16_Hit", true, {540, 366, 150, 74}},
    // The corridor: the knob box on the gate post shows the code and a green lamp once the
    // gate opened (over its clip; taps still reach the clip's knobs beneath).
    {"zoom30", "SolvedPostBox", "D2_opened", true, {580, 150, 200, 100}, true},
};
}  // namespace

const std::vector<ViewLayer>& viewLayers() {
    static const std::vector<ViewLayer> layers(std::begin(kLayers), std::end(kLayers));
    return layers;
}

}  // namespace library::views
