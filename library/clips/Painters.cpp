/*
 * Gathers the painters of the seven clip families into one table keyed by symbol name, built on
 * first use and only read afterwards.
 */
#include "library/clips/Painters.h"

#include <algorithm>
#include <map>

#include "library/kit/Kit.h"

namespace library::art {

using namespace library::kit;

double ClipFrame::t(int first, int last) const { return progress(frame, first, last); }

namespace {

const std::map<std::string, ClipPainter>& painters() {
    static const std::map<std::string, ClipPainter> table = [] {
        std::map<std::string, ClipPainter> t;
        // A name added twice keeps the later painter, so the order of the calls below matters;
        // `add` refers to the local map and must not outlive this lambda.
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
    return table;
}

}  // namespace

const ClipPainter* clipPainter(const std::string& symbol) {
    const auto& table = painters();
    auto it = table.find(symbol);
    // Points into the static table, which never changes once built, so the pointer stays valid
    // between calls.
    return it == table.end() ? nullptr : &it->second;
}

std::vector<std::string> paintedSymbols() {
    std::vector<std::string> out;
    for (const auto& [name, painter] : painters()) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace library::art
