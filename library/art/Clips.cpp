/*
 * Looks up painters by symbol in one table that the seven registration functions fill, and
 * measures a frame's progress between two frames.
 */
#include "library/art/Clips.h"

#include <unordered_map>

#include "library/kit/Kit.h"

namespace library::art {

using namespace library::kit;

double ClipFrame::t(int first, int last) const { return progress(frame, first, last); }

const ClipPainter* clipPainter(const std::string& symbol) {
    static const std::unordered_map<std::string, ClipPainter> table = [] {
        std::unordered_map<std::string, ClipPainter> t;
        // Assignment replaces, so if two groups add the same name, the later call below wins.
        PainterTable add = [&t](const std::string& name, ClipPainter p) { t[name] = std::move(p); };
        addPartPainters(add);
        addPickupPainters(add);
        addLockPainters(add);
        addReactionPainters(add);
        addMoverPainters(add);
        addPanelPainters(add);
        addInterfacePainters(add);
        return t;
    }();
    auto it = table.find(symbol);
    // The table never changes once built, so the pointer stays good until program exit; an unknown
    // symbol gives null.
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace library::art
