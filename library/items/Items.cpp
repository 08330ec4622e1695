// The inventory slot clip and the flying item clip: frame N of each shows item N.
#include "library/Library.h"
#include "library/items/ItemArt.h"
#include "rt/Library.h"

namespace library {

namespace {
// A slot: a 76 by 52 box centred on x 0, from y 2 to 54, in a cell of the column's 56 units.
// The cell is the slot's extent: the column, as tall as its slots, then ends flush with the
// first and the last, and a scrolled window shows whole slots and no sliver of the next.
constexpr rt::Rect kSlotBox{-38, 2, 76, 52};
constexpr rt::Rect kSlotCell{-38, 0, 76, 56};
constexpr rt::Rect kFlyingBox{-24, -24, 48, 48};
}  // namespace

void registerItems() {
    auto& lib = rt::Library::instance();

    rt::SymbolDef slot;
    slot.name = "containermc";
    slot.totalFrames = items::kItemCount;
    slot.staticArt = false;
    slot.bounds = [](int) { return kSlotCell; };
    slot.paintMargin = 1;  // the frame's stroke, half outside the cell's sides
    slot.draw = [](rt::Canvas& c, int frame, const rt::DisplayObject&) {
        c.beginPath();
        c.roundRect(kSlotBox.x, kSlotBox.y, kSlotBox.width, kSlotBox.height, 6);
        c.setFill(rt::Color::rgb(0x3b3f45));
        c.fill();
        c.setStroke(rt::Color::rgb(0x8a8f96));
        c.setLineWidth(1.5);
        c.stroke();
        c.save();
        c.translate(0, 28);
        items::drawItem(c, frame);
        c.restore();
    };
    lib.addSymbol(slot);

    rt::SymbolDef flying;
    flying.name = "tweenMc";
    flying.totalFrames = items::kItemCount;
    flying.staticArt = false;
    flying.bounds = [](int) { return kFlyingBox; };
    flying.paintMargin = 4;  // an item's picture may reach a little past the box it flies in
    flying.hit = [](int, rt::Point) { return false; };
    flying.draw = [](rt::Canvas& c, int frame, const rt::DisplayObject&) { items::drawItem(c, frame); };
    lib.addSymbol(flying);
}

}  // namespace library
