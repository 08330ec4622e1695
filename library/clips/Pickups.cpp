// Free-standing pickups (each shows its object `oc`) and the mirror pictures of the same
// objects in wider views.
// Their pictures: the poster and the small copies of objects in the wider views.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "library/art/Extent.h"
#include "library/art/ObjectCloseUps.h"
#include "library/clips/Glint.h"
#include "library/clips/Painters.h"
#include "library/items/ItemArt.h"
#include "library/kit/Kit.h"
#include "library/clips/ClipTable.h"
#include "library/clips/Parts.h"

namespace library::art {
void drawMiniature(rt::Canvas& c, const rt::Rect& r, int item);  // below, with the painters
}  // namespace library::art

namespace library::views {
namespace {
constexpr double kMirrorW = 44, kMirrorH = 30;  // the box of a mirror picture
}  // namespace

rt::Rect miniaturePainted(int item) {
    // The items that have a mirror picture, as drawMiniature paints them in {0, 0, 44, 30}
    // (PaintedBoxTest measures them).
    static constexpr std::pair<int, rt::Rect> kPainted[] = {
        {1, {9.7550000000000008, 4.6150000000000002, 24.490000000000002, 20.770000000000003}},
        {3, {9.7550000000000008, 4.6150000000000002, 24.490000000000002, 20.770000000000003}},
        {4, {9.7550000000000008, 4.6150000000000002, 24.490000000000002, 20.770000000000003}},
        {15, {14.917110172707552, 6.3816275691863034, 15.767950993383813, 20.374398803947546}},
        {18, {8.5150000000000006, 2.7550000000000008, 26.349999999999994, 21.390000000000001}},
        {19, {15.955000000000002, 2.8480000000000008, 12.089999999999996, 25.637}},
        {23, {14.715, 2.1349999999999998, 14.57, 25.729999999999997}},
    };
    for (const auto& [it, box] : kPainted)
        if (it == item) return box;
    return {};
}

namespace {

constexpr ClipSpec kClips[] = {
    {"Symbol4_350", 1, {}, "", Look::None},
    {"Symbol18_351", 1, {}, "", Look::None},
    {"Symbol20_352", 1, {}, "", Look::None},
    {"Symbol62_145", 1, {}, "", Look::None},
    {"Symbol119_397", 1, {}, "", Look::None},
    {"Symbol59_359", 1, {}, "", Look::None},
    {"Symbol71_360", 1, {}, "", Look::None},
    {"Symbol74_312", 1, {}, "", Look::None},
    {"Symbol86_362", 1, {}, "", Look::None},
    {"jhi_91", 1, {0, 0, 220, 280}, "poster"},
    // The mirror pictures.
    {"Symbol65copy_59", 1, {0, 0, kMirrorW, kMirrorH}, "plate"},
    {"Symbol64copy_97", 1, {0, 0, kMirrorW, kMirrorH}, "plate"},
    {"Symbol66copy_131", 1, {0, 0, kMirrorW, kMirrorH}, "plate"},
    {"Symbol140_164", 1, {0, 0, kMirrorW, kMirrorH}, "match"},
    {"sadcdscopy_290", 1, {0, 0, kMirrorW, kMirrorH}, "cloth"},
    {"Symbol146copy_328", 1, {0, 0, kMirrorW, kMirrorH}, "water"},
    {"Symbol148_319", 1, {0, 0, kMirrorW, kMirrorH}, "phone"},
};

// The item each mirror picture shows.
struct MirrorRow {
    const char* symbol;
    int item;
};
constexpr MirrorRow kMirrors[] = {
    {"Symbol65copy_59", 1}, {"Symbol64copy_97", 3},   {"Symbol66copy_131", 4},  {"Symbol140_164", 15},
    {"sadcdscopy_290", 18}, {"Symbol146copy_328", 19}, {"Symbol148_319", 23},
};

// Item symbols (itemSymbol) are written out: "SceneItemN".
constexpr PartSpec kParts[] = {
    {"Symbol4_350", "oc", "SceneItem1"},
    {"Symbol18_351", "oc", "SceneItem3"},
    {"Symbol20_352", "oc", "SceneItem4"},
    {"Symbol62_145", "oc", "SceneItem12"},
    {"Symbol119_397", "oc", "SceneItem15"},
    {"Symbol59_359", "oc", "SceneItem18"},
    {"Symbol71_360", "oc", "SceneItem19"},
    {"Symbol74_312", "oc", "SceneItem22"},
    {"Symbol86_362", "oc", "SceneItem23"},
    // The poster: plate 2 tucked behind its loose lower corner, which comes away with it.
    {"jhi_91", "oc", "SceneItem2", 1, 1, 159, 219},
    {"jhi_91", "C", kCompanion, 1, 1, 152, 212},
};
}  // namespace

void registerPickupSymbols() {
    std::vector<ClipRow> clips = clipRows(kClips, std::size(kClips), kParts, std::size(kParts));

    // The mirrors glint like the objects they show: on the walls they are small.
    for (const MirrorRow& m : kMirrors) {
        rt::Rect drawn = miniaturePainted(m.item);
        constexpr double r = 9;
        rowOf(clips, m.symbol)
            .extra.push_back(glintPlacement(m.item, std::clamp(drawn.right() - 3, r, kMirrorW - r),
                                            std::clamp(drawn.y + 3, r, kMirrorH - r), r,
                                            kit::smaller(drawn.width, drawn.height)));
    }
    addClips(clips);
}

}  // namespace library::views

namespace library::art {

using namespace library::kit;

// The small copy of an object a mirror shows, centred in its box.
void drawMiniature(rt::Canvas& c, const rt::Rect& r, int item) {
    c.save();
    c.translate(r.x + r.width / 2, r.y + r.height / 2);
    c.scale(0.62, 0.62);
    items::drawItem(c, item);
    c.restore();
}

void addPickupPainters(const PainterTable& add) {
    // The poster: a faded picture of the open sea, its loose lower corner (the companion `C`,
    // part of plate 2's pickup) lying over the gap it tore, so that once it is taken the poster
    // shows the torn edge and the wall behind.
    add("jhi_91", [](rt::Canvas& c, const ClipFrame& f) { posterSheet(c, f.box); });
    for (const auto& m : views::kMirrors)
        add(m.symbol, [item = m.item](rt::Canvas& c, const ClipFrame& f) { drawMiniature(c, f.box, item); });
}

}  // namespace library::art
