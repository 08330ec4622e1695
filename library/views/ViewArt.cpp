/*
 * Holds the caption shown in certain views and registers one note symbol for each. The table is
 * the single source: registration walks it, and the symbol name is derived from the view's label.
 */
#include "library/views/ViewArt.h"

#include "library/views/ClipTable.h"
#include "library/views/Hints.h"

namespace library::views {

const std::vector<ViewPicture>& viewPictures() {
    // Built on the first call and kept, so the hint texts are composed once and the returned
    // reference stays valid.
    static const std::vector<ViewPicture> pictures = {
        {"zoom41", tallyHintText(), 160, 220, 620},
        {"zoom61", std::string("wiring diagram: ") + kDiagramLegend, 160, 220, 620},
        {"zoom90", std::string("inside the lid: ") + kDiagramLegend, 160, 220, 620},
        {"zoom86", "scratched into the frame:  " + windowHintText(), 160, 220, 620},
        {"zoom87", "scratched on the rim of the drain:  " + knobPieceText(4), 160, 220, 620},
        {"zoom85", "a low crawlspace behind the grate", 160, 220, 620},
        {"iner1", "a length of wire", 160, 220, 620},
        {"iner2", "a piece of a handle", 160, 220, 620},
        {"iner3", "a bottle of water", 160, 80, 620},
        {"iner4", "a mobile phone: tap its screen", 160, 60, 620},
        {"iner5", "twelve marks:  " + paperHintText(), 160, 220, 620},
        {"iner8", std::string("new message:  ") + kPhoneHint, 160, 220, 620},
    };
    return pictures;
}

void registerViewArt() {
    for (const ViewPicture& p : viewPictures()) {
        // The zoom41 row becomes "ViewArt_zoom41" with a 620 by 40 area at its own origin; the
        // row's x and y are not used here.
        ClipRow s(viewArtSymbol(p.view), 1, {}, {0, 0, p.width, 40}, "", Look::Note);
        s.note = p.text;
        s.noteFrom = 1;
        s.mouseChildren = false;
        addClip(s);
    }
}

}  // namespace library::views
