// Free-standing pickups (each shows its object `oc`) and the mirror pictures of the same
// objects in wider views.
#include "library/views/ClipTable.h"
#include "library/views/Parts.h"

namespace library::views {

void registerPickupSymbols() {
    std::vector<ClipRow> clips;
    const std::pair<const char*, int> freeStanding[] = {
        {"Symbol4_350", 1},   {"Symbol18_351", 3},  {"Symbol20_352", 4},  {"Symbol62_145", 12},
        {"Symbol119_397", 15}, {"Symbol59_359", 18}, {"Symbol71_360", 19}, {"Symbol74_312", 22},
        {"Symbol86_362", 23},
    };
    for (auto [sym, item] : freeStanding) {
        ClipRow s{sym, 1, {}, {}, "", Look::None};
        s.parts = {{"oc", itemSymbol(item), 1, 1, 0, 0}};
        clips.push_back(s);
    }
    // The poster: plate 2 tucked behind its loose lower corner, which comes away with it.
    ClipRow poster{"jhi_91", 1, {}, {0, 0, 220, 280}, "poster", Look::Box};
    poster.parts = {{"oc", itemSymbol(2), 1, 1, 159, 219}, {"C", kCompanion, 1, 1, 152, 212}};
    clips.push_back(poster);

    const std::pair<const char*, const char*> mirrors[] = {
        {"Symbol65copy_59", "plate"}, {"Symbol64copy_97", "plate"}, {"Symbol66copy_131", "plate"},
        {"Symbol140_164", "match"},   {"sadcdscopy_290", "cloth"},  {"Symbol146copy_328", "water"},
        {"Symbol148_319", "phone"},
    };
    for (auto [sym, cap] : mirrors) clips.push_back({sym, 1, {}, {0, 0, 44, 30}, cap, Look::Picture});
    addClips(clips);
}

}  // namespace library::views
