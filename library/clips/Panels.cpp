// The twenty-four-switch order panel: numbered switches scattered over the panel, a cover
// plate `B` and the solved picture with the first knob piece.
// Their pictures: the order panel and its plate.
#include <cmath>
#include <iterator>

#include "library/art/ViewPictures.h"
#include "library/clips/ClipTable.h"
#include "library/clips/Painters.h"
#include "library/clips/Parts.h"
#include "library/kit/Kit.h"
#include "library/views/Hints.h"

namespace library::views {

namespace {
constexpr ClipSpec kClips[] = {
    {"Symbol6copy10_178", 2, {0, 0, 560, 330}, "switch panel"},
    {"PanelPlate", 1, {0, 0, 500, 40}, "press them in order"},
};
}  // namespace

void registerPanelSymbols() {
    std::vector<ClipRow> clips = clipRows(kClips, std::size(kClips), nullptr, 0);
    std::vector<Part>& parts = clips.front().parts;
    // A fixed scatter of the 24 switches over a 6 by 4 grid, so the numbers must be searched.
    static const int kCellOf[24] = {13, 2, 20, 7, 16, 0, 22, 9, 4, 18, 11, 1, 15, 23, 6, 10, 19, 3, 14, 8, 21, 5, 17, 12};
    for (int n = 1; n <= 24; ++n) {
        int cell = kCellOf[n - 1];
        double x = 30 + (cell % 6) * 86, y = 70 + (cell / 6) * 62;
        parts.push_back({"S" + std::to_string(n), kOrderSwitch, 1, 1, x, y});
    }
    parts.push_back({"B", "PanelPlate", 1, 1, 30, 16});
    addClips(clips);
}

}  // namespace library::views

namespace library::art {

using namespace library::kit;

namespace {

void orderPanel(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    ironPlate(c, r, 10, true);
    fillRound(c, r.x + 16, r.y + 60, r.width - 32, r.height - 76, 8, 0x000000, 0.35);
    if (f.frame >= 2) {
        // Solved: the cover plate has dropped away; the first knob piece is painted behind it.
        rt::Rect recess{r.x + 16, r.y + 16, r.width - 32, r.height - 32};
        fillRound(c, recess, 8, vertical(r.y, r.bottom(), 0x15171a, 0x23272d));
        // The glow stays in the recess the cover left.
        c.save();
        c.beginPath();
        c.roundRect(recess.x, recess.y, recess.width, recess.height, 8);
        c.clip();
        warmLight(c, r.x + r.width / 2, r.y + r.height / 2, 200, 0.15);
        c.restore();
        knobSign(c, r.x + r.width / 2, r.y + r.height / 2, views::kKnobPieces[0], 1.5);
    }
}

void panelPlate(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    fillV(c, r, 0xcfc6ad, 0x9d947c, 6);
    strokeRound(c, r, 6, 0x000000, 0.5, 1.5);
    text(c, "1 \u2192 2 \u2192 3 \u2192 \u2026 \u2192 24", r.x + r.width / 2, r.y + 8, 20, pal::kInk, Align::Center, true);
}

}  // namespace

void addPanelPainters(const PainterTable& add) {
    add("Symbol6copy10_178", orderPanel);
    add("PanelPlate", panelPlate);
}

}  // namespace library::art
