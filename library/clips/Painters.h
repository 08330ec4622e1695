#pragma once
// The pictures of the scene clips, by symbol name. A family's rows (ClipTable.h) keep how big
// each clip's box is; its painter, in the same family's file, draws the clip's own art for a
// frame inside that box.
#include "rt/Function.h"
#include <string>
#include <vector>

#include "rt/Canvas.h"
#include "rt/Display.h"

namespace library::art {

struct ClipFrame {
    int frame;
    int frames;
    rt::Rect box;
    const std::string& caption;
    const rt::DisplayObject& self;
    double t(int first, int last) const;  // 0..1 progress of frame from first to last
};
using ClipPainter = rt::Function<void(rt::Canvas&, const ClipFrame&)>;

// The painter of a symbol, or nullptr when it has none.
const ClipPainter* clipPainter(const std::string& symbol);
// The symbols that have a painter, sorted.
std::vector<std::string> paintedSymbols();

// Registration of the painter families (library/clips, one file each with the family's rows).
using PainterTable = rt::Function<void(const std::string&, ClipPainter)>;
void addPartPainters(const PainterTable& add);
void addPickupPainters(const PainterTable& add);
void addLockPainters(const PainterTable& add);
void addReactionPainters(const PainterTable& add);
void addMoverPainters(const PainterTable& add);
void addPanelPainters(const PainterTable& add);
void addInterfacePainters(const PainterTable& add);

// A box whose lid lifts open (hinged at the back) between frames 2 and the last (Reactions.cpp).
void lidBox(rt::Canvas& c, const ClipFrame& f, bool wood, bool keyholeOnFront);

}  // namespace library::art
