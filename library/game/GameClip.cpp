// The game clip's symbol: its 101 frames and labels, its own art, the screen furniture, and the
// views' children beneath the furniture.
#include "library/Library.h"
#include "library/game/Furniture.h"
#include "library/game/GameArt.h"
#include "library/game/GameFrames.h"
#include "library/game/Layout.h"
#include "library/views/TestViews.h"
#include "library/views/Views.h"

namespace library {

void registerGame() {
    game::registerFurnitureSymbols();
    rt::SymbolDef d;
    d.name = "Symbol2_1";
    d.totalFrames = game::kGameFrames;
    d.labels = game::gameLabels();
    d.staticArt = false;
    d.bounds = [](int) { return game::layout::kStage; };
    d.draw = [](rt::Canvas& c, int frame, const rt::DisplayObject&) { game::art::background(c, frame); };
    d.children = game::furniturePlacements();
    appendViewChildren(d);
    appendTestViews(d);
    rt::Library::instance().addSymbol(d);
}

}  // namespace library
