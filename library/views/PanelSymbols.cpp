// The twenty-four-switch order panel: numbered switches scattered over the panel, a cover
// plate `B` and the solved picture with the first knob piece.
#include "library/views/ClipTable.h"
#include "library/views/Hints.h"
#include "library/views/Parts.h"

namespace library::views {

void registerPanelSymbols() {
    ClipRow panel{"Symbol6copy10_178", 2, {}, {0, 0, 560, 330}, "switch panel", Look::Box};
    // A fixed scatter of the 24 switches over a 6 by 4 grid, so the numbers must be searched.
    static const int kCellOf[24] = {13, 2, 20, 7, 16, 0, 22, 9, 4, 18, 11, 1, 15, 23, 6, 10, 19, 3, 14, 8, 21, 5, 17, 12};
    for (int n = 1; n <= 24; ++n) {
        int cell = kCellOf[n - 1];
        double x = 30 + (cell % 6) * 86, y = 70 + (cell / 6) * 62;
        panel.parts.push_back({"S" + std::to_string(n), kOrderSwitch, 1, 1, x, y});
    }
    panel.parts.push_back({"B", "PanelPlate", 1, 1, 30, 16});
    panel.note = knobPieceText(1);
    panel.noteFrom = 2;
    addClips({panel, {"PanelPlate", 1, {}, {0, 0, 500, 40}, "press them in order", Look::Picture}});
}

}  // namespace library::views
