// The game clip's symbol: its 101 frames and labels, its own art, the screen furniture, and the
// views' children beneath the furniture.
#include "library/game/GameClip.h"

#include "library/Library.h"
#include "library/game/Furniture.h"
#include "library/game/Drawing.h"
#include "library/game/GameFrames.h"
#include "library/game/Layout.h"
#include "library/kit/Kit.h"
#include "library/views/Views.h"

namespace library {

namespace game {
rt::SymbolDef gameClipSymbol() {
    rt::SymbolDef d;
    d.name = "Symbol2_1";
    d.totalFrames = kGameFrames;
    d.labels = gameLabels();
    d.staticArt = false;
    // Each frame's picture depends on the frame alone: the renderer keeps it as a layer.
    d.cacheArt = true;
    // Every frame paints the whole stage: the white ground beneath it is not drawn.
    d.opaqueArt = true;
    d.bounds = [](int) { return layout::kStage; };
    d.draw = [](rt::Canvas& c, int frame, const rt::DisplayObject& self) { drawing::background(c, frame, self); };
    d.children = furniturePlacements();
    return d;
}
}  // namespace game

void registerGame() {
    game::registerFurnitureSymbols();
    // The furniture's buttons and panels are drawn from their frame alone: kept as layers.
    for (const char* name : {"PlayBtn", "ContinueBtn", "AboutLink", "StoryLink", "BackBtn", "NextBtn", "PlayAgainBtn",
                             "PauseBtn", "MuteBtn", "DownBtn", "CloseItemBtn", "InventoryPanel", "ResumeBtn", "pauseMc",
                             "SoundSwitch", "SoundLamp", "SliderKnob", "VolumeSlider", "SoundCloseBtn", "soundMc"}) {
        if (const rt::SymbolDef* found = rt::Library::instance().find(name)) {
            rt::SymbolDef d = *found;
            d.cacheArt = true;
            d.paintMargin = library::kit::kPaintReach;
            rt::Library::instance().addSymbol(std::move(d));
        }
    }
    rt::SymbolDef d = game::gameClipSymbol();
    appendViewChildren(d);
    rt::Library::instance().addSymbol(d);
}

}  // namespace library
