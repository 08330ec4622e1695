// The small parts the scene clips are built from: dial faces, switches, knobs, lamps, the
// objects the player takes, and the spots that take a tap or a dropped item.
#include <tuple>

#include "library/views/ClipTable.h"
#include "library/views/Parts.h"

namespace library::views {

// Captions are not unique: items 5, 10, 13 and 17 are all "key" and 6 to 9 are all "coin", so an
// item must be told apart by its number. Item 21 and numbers outside 1 to 26 give an empty
// caption.
const char* itemCaption(int item) {
    switch (item) {
        case 1: return "plate 1";
        case 2: return "plate 2";
        case 3: return "plate 3";
        case 4: return "plate 4";
        case 5: return "key";
        case 6: case 7: case 8: case 9: return "coin";
        case 10: return "key";
        case 11: return "wrench";
        case 12: return "chair";
        case 13: return "key";
        case 14: return "wire";
        case 15: return "match";
        case 16: return "rod";
        case 17: return "key";
        case 18: return "cloth";
        case 19: return "water";
        case 20: return "wet cloth";
        case 22: return "fuse";
        case 23: return "phone";
        case 24: return "paper";
        case 25: return "handle";
        case 26: return "candle";
        default: return "";
    }
}

// The registration below and the clips that place an item both build the name here, so the two
// always match. The number is not checked: 21 yields a name that registerPartSymbols() does not
// register.
std::string itemSymbol(int item) { return "SceneItem" + std::to_string(item); }

void registerPartSymbols() {
    std::vector<ClipRow> parts = {
        {kDial10, 10, {}, {0, 0, 46, 56}, "", Look::Dial},
        {kDial9, 9, {}, {0, 0, 46, 56}, "", Look::Dial},
        {kToggle, 2, {}, {0, 0, 36, 60}, "", Look::Switch},
        {kKnob, 8, {}, {0, 0, 64, 64}, "", Look::Knob},
        {kLamp, 2, {}, {0, 0, 40, 40}, "", Look::Lamp},
        {kOrderSwitch, 3, {}, {0, 0, 44, 44}, "", Look::Order},
        {kCoinSwitch, 2, {}, {0, 0, 50, 50}, "", Look::Order},
        {kHintButton, 1, {}, {0, 0, 56, 36}, "", Look::Button},
        {kTapArea, 1, {}, {0, 0, 64, 30}, "turn", Look::Button},
        {kDropSpot, 1, {}, {0, 0, 90, 70}, "", Look::Picture},
        {kMoveSpot, 1, {}, {0, 0, 100, 100}, "", Look::Picture},
        {kCover, 1, {}, {0, 0, 560, 220}, "covered: no power", Look::Picture},
        {kBackdrop, 2, {}, {0, 0, 100, 60}, "", Look::Picture},
    };
    // Companion pictures lie over their object and let its taps through: one tap takes both.
    for (auto [sym, size, cap] : {std::tuple{kCompanion, 68.0, "torn corner"}, std::tuple{kTie, 54.0, "tie"}}) {
        // The sizes fit the 54 by 54 items. The tie covers its item exactly when placed at the
        // same point, while the 68 wide corner on the poster starts 7 before its item and ends 7
        // after it.
        ClipRow row{sym, 1, {}, {0, 0, size, size}, cap, Look::Picture};
        row.hit = [](int, rt::Point) { return false; };
        parts.push_back(row);
    }
    // The upper bound follows the highest number in itemCaption(); a new item needs both changed.
    for (int item = 1; item <= 26; ++item) {
        if (item == 21) continue;
        parts.push_back({itemSymbol(item), 1, {}, {0, 0, 54, 54}, itemCaption(item), Look::Item});
    }
    addClips(parts);
}

}  // namespace library::views
