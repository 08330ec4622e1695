// Code locks: eight-, five- and four-dial locks, the twelve-switch panels and the knob locks.
// Dials stand on the closed frame; the open frame shows what lay behind the lock.
#include "library/views/ClipTable.h"
#include "library/views/Hints.h"
#include "library/views/Parts.h"

namespace library::views {
namespace {

std::vector<Part> row(const std::string& prefix, int count, const std::string& symbol, int first, int last,
                      double x0, double y, double dx) {
    std::vector<Part> out;
    for (int i = 1; i <= count; ++i) out.push_back({prefix + std::to_string(i), symbol, first, last, x0 + (i - 1) * dx, y});
    return out;
}

std::vector<Part> join(std::vector<Part> a, const std::vector<Part>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

ClipRow dialLock(const std::string& symbol, int frames, int dials, const char* dial, const std::string& caption,
                  std::vector<Part> openParts) {
    double width = dials * 60 + 40;
    ClipRow s{symbol, frames, {}, {0, 0, width, 240}, caption, Look::Box};
    s.parts = join(row("N", dials, dial, 1, 1, 27, 120, 60), openParts);
    return s;
}

ClipRow twelveSwitches(const std::string& symbol, bool withSocket) {
    ClipRow s{symbol, 3, {}, {0, 0, 560, 220}, "switch panel", Look::Box};
    s.parts.push_back({"cover", kCover, 1, 1, 0, 0});
    s.parts = join(s.parts, row("N", 12, kToggle, 2, 3, 18, 110, 45));
    // The fuse socket is inside the fuse box: in the control panel's view it sits behind the
    // fuse box door (Symbol88copy4_348, drawn over this panel), out of sight.
    if (withSocket) s.parts.push_back(onAll("socket", "Symbol17_304", 3, 155, -117));
    return s;
}

ClipRow knobLock(const std::string& symbol, const std::string& caption) {
    ClipRow s{symbol, 3, {}, {0, 0, 400, 200}, caption, Look::Box};
    s.parts = join(row("B", 4, kKnob, 1, 3, 28, 50, 94), row("C", 4, kTapArea, 1, 1, 28, 130, 94));
    return s;
}

}  // namespace

void registerLockSymbols() {
    std::vector<ClipRow> locks = {
        dialLock("Symbol2copy10_84", 20, 8, kDial10, "locker lock", {{"oc", itemSymbol(7), 20, 20, 233, 100}}),
        dialLock("SDSD_109", 16, 8, kDial9, "drawer lock", {{"oc", itemSymbol(10), 16, 16, 233, 100}}),
        dialLock("Symbol3copy_166", 17, 4, kDial9, "window box", {{"oc", itemSymbol(25), 17, 17, 40, 150}}),
        dialLock("DFDFD_99", 20, 8, kDial9, "safe",
                 {{"oc", itemSymbol(9), 20, 20, 160, 100}, {"oc1", itemSymbol(17), 20, 20, 320, 100}}),
        dialLock("Symbol12_309", 20, 5, kDial9, "sink cabinet lock", {}),
        dialLock("Symbol87_291", 16, 4, kDial9, "niche lock",
                 {{"oc", itemSymbol(24), 16, 16, 60, 100}, {"C", kTie, 16, 16, 60, 100}}),
        twelveSwitches("Symbol100_366", true),
        twelveSwitches("Symbol100copy_302", false),
        knobLock("jjkkjjkjkjkjk_379", "gate lock"),
        knobLock("jjkkjjkjkjkjkcopy_329", "gate lock"),
        knobLock("dds_371", "post box"),
    };
    // Hints painted inside the opened locks.
    for (ClipRow& s : locks) {
        if (s.symbol == "Symbol3copy_166") { s.note = knobPieceText(3); s.noteFrom = 17; }
        if (s.symbol == "Symbol12_309") { s.note = knobPieceText(2); s.noteFrom = 20; }
    }
    addClips(locks);
}

}  // namespace library::views
