// Clips that react to a used item, the two holder boards and their holders, the two-state
// pictures and the two-stage cabinet.
#include "library/views/ClipTable.h"
#include "library/views/Hints.h"
#include "library/views/Hotspots.h"
#include "library/views/Parts.h"

namespace library::views {
namespace {

ClipRow holder(const std::string& symbol, const std::string& caption, double size) {
    return {symbol, 15, {}, {0, 0, size, size}, caption, Look::Box};
}

// Names run from prefix1 to prefixN and the spacing is from left edge to left edge. The eight
// lamps below start at x = 30 with a step of 60, so D8 stands at 30 + 7 * 60 = 450. A count of
// zero gives an empty list.
std::vector<Part> row(const std::string& prefix, int count, const std::string& symbol, int first, int last,
                      double x0, double y, double dx) {
    std::vector<Part> out;
    for (int i = 1; i <= count; ++i) out.push_back({prefix + std::to_string(i), symbol, first, last, x0 + (i - 1) * dx, y});
    return out;
}

}  // namespace

// In most of these rows the object to take, `oc`, is present on the last frame alone, so it
// appears when the clip has played through. Its first and last frame repeat the clip's frame
// count: change one and the others must follow.
void registerReactionSymbols() {
    std::vector<ClipRow> clips;

    ClipRow floorBox{"sdd_87", 35, {}, {0, 0, 150, 100}, "floor box", Look::Box};
    floorBox.parts = {{"oc", itemSymbol(6), 35, 35, 48, 30}};
    clips.push_back(floorBox);

    ClipRow deskBox{"SA_104", 35, {}, {0, 0, 240, 150}, "desk box", Look::Box};
    deskBox.parts = {{"oc", itemSymbol(11), 35, 35, 50, 60}, {"C", kTie, 35, 35, 50, 60}};
    clips.push_back(deskBox);

    ClipRow corner{"XCXCXCX_354", 6, {}, {0, 0, 420, 260}, "dark corner", Look::Box};
    corner.parts = {{"f", kDropSpot, 1, 6, 60, 110}, {"oc", itemSymbol(8), 6, 6, 280, 120}};
    clips.push_back(corner);

    ClipRow mouth{"Symbol16_402", 38, {}, {50, 0, 120, 190}, "bottle mouth", Look::Box};
    mouth.parts = {{"oc", itemSymbol(20), 38, 38, 83, 110}};
    clips.push_back(mouth);

    // The grate: once lifted, the crawlspace opening and a side way back to the door wall.
    ClipRow grate{"Symbol11_142", 40, {}, {0, 0, 420, 280}, "floor grate", Look::Box};
    // Both ways exist on frame 40 alone. The range has to be given, since hotspot() defaults to
    // frame 1, where the grate is still closed.
    grate.extra = {hotspot("zoom85", kHotspot, rectOutline(110, 60, 200, 160), "crawlspace", 40, 40),
                   hotspot("main2", kHotspotStill, {{340, 90}, {410, 140}, {340, 190}}, "door wall", 40, 40)};
    clips.push_back(grate);

    ClipRow mirror{"Symbol82_289", 30, {}, {0, 0, 300, 280}, "grimy mirror", Look::Box};
    mirror.note = kMirrorHint;
    mirror.noteFrom = 30;
    clips.push_back(mirror);

    clips.push_back({"Symbol17_304", 15, {}, {0, 0, 100, 64}, "fuse socket", Look::Box});

    for (auto [sym, cap] : std::vector<std::pair<const char*, const char*>>{
             {"Symbol9_38", "slot 1"}, {"Symbol8_36", "slot 2"}, {"Symbol10_40", "slot 3"}, {"Symbol7_34", "slot 4"}})
        clips.push_back(holder(sym, cap, 90));
    for (auto sym : {"Symbol12_154", "Symbol13_155", "Symbol15copy_157", "Symbol14copy_156"})
        clips.push_back(holder(sym, "coin slot", 80));

    ClipRow chairSpot{"Symbol62copy_177", 2, {}, {0, 0, 150, 170}, "chair spot", Look::Box};
    chairSpot.note = "chair";
    chairSpot.noteFrom = 2;
    clips.push_back(chairSpot);

    // The match box stands here from frame 2 and the candle joins it on frame 3.
    ClipRow niche{"Symbol68_396", 3, {}, {0, 0, 320, 220}, "niche", Look::Box};
    niche.parts = {{"oc", itemSymbol(26), 3, 3, 40, 100}, {"Match_Box_133", "Match_Box_133", 2, 3, 150, 110}};
    niche.note = "match";
    niche.noteFrom = 2;
    clips.push_back(niche);

    // Uses the same frame ranges as the niche above, so one frame number shows the same state in
    // both.
    ClipRow nichePicture{"fgfgfgfgfgfgfgfgfgfgfgfgfgfgfgfg_132", 3, {}, {0, 0, 96, 70}, "", Look::Picture};
    nichePicture.parts = {{"oc", itemSymbol(26), 3, 3, 6, 30, 0.4},
                          {"Match_Box_133", "Match_Box_133", 2, 3, 40, 34, 0.4}};
    clips.push_back(nichePicture);

    // Here the coin appears on frame 3, while the close-up of the dark corner shows it on frame 6,
    // so the two clips do not share frame numbers.
    ClipRow cornerPicture{"Symbol70_71", 3, {}, {0, 0, 120, 70}, "", Look::Picture};
    cornerPicture.parts = {{"oc", itemSymbol(8), 3, 3, 70, 24, 0.5}};
    clips.push_back(cornerPicture);

    // The two drop spots divide the stages without overlap: `f` ends at frame 30 and `f1` takes
    // over at 31, the frame labelled "end". Both are gone on frame 70, when the wire and the safe
    // hint show. Moving the label means moving both ranges.
    ClipRow cabinet{"FGF_121", 70, {{"end", 31}, {"ss", 32}}, {0, 0, 380, 270}, "bolted cabinet", Look::Box};
    cabinet.parts = {{"f", kDropSpot, 1, 30, 40, 100}, {"f1", kDropSpot, 31, 69, 250, 100},
                     {"oc", itemSymbol(14), 70, 70, 40, 110}};
    cabinet.note = kSafeHint;
    cabinet.noteFrom = 70;
    clips.push_back(cabinet);

    // Slots, buttons and coin parts share a step of 120, which keeps the columns centred: slot 1
    // has its middle at 35 + 45 = 80 and the hint button under it at 52 + 28 = 80.
    ClipRow hintBoard{"xxcxc_32", 2, {}, {0, 0, 520, 330}, "hint board", Look::Box};
    hintBoard.parts.push_back({"B1", "Symbol9_38", 1, 2, 35, 36});
    hintBoard.parts.push_back({"B2", "Symbol8_36", 1, 2, 155, 36});
    hintBoard.parts.push_back({"B3", "Symbol10_40", 1, 2, 275, 36});
    hintBoard.parts.push_back({"B4", "Symbol7_34", 1, 2, 395, 36});
    for (const Part& p : row("S", 4, kHintButton, 1, 2, 52, 150, 120)) hintBoard.parts.push_back(p);
    // The names D1 to D8 carry meaning: lampDigit() reads the digit after the D, so D3 stands for
    // the third entry of its table, 8.
    for (const Part& p : row("D", 8, kLamp, 1, 2, 30, 240, 60)) hintBoard.parts.push_back(p);
    clips.push_back(hintBoard);

    // The holders and switches come in at frame 26, the label "end", and stay to the last frame,
    // where the rod joins them.
    ClipRow coinBoard{"Symbol80_148", 39, {{"end", 26}, {"end1", 27}, {"ss", 28}}, {0, 0, 520, 330}, "coin board",
                       Look::Box};
    coinBoard.parts.push_back({"B1", "Symbol12_154", 26, 39, 40, 40});
    coinBoard.parts.push_back({"B2", "Symbol13_155", 26, 39, 160, 40});
    coinBoard.parts.push_back({"B3", "Symbol15copy_157", 26, 39, 280, 40});
    coinBoard.parts.push_back({"B4", "Symbol14copy_156", 26, 39, 400, 40});
    for (const Part& p : row("S", 4, kCoinSwitch, 26, 39, 55, 160, 120)) coinBoard.parts.push_back(p);
    coinBoard.parts.push_back({"oc", itemSymbol(16), 39, 39, 233, 250});
    clips.push_back(coinBoard);

    addClips(clips);
}

}  // namespace library::views
