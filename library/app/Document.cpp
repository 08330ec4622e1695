#include <cmath>

#include "library/Library.h"
#include "library/art/ViewPictures.h"
#include "rt/Library.h"

namespace library {
namespace {

// The splash: the cell's bars lit by the one warm lamp, a padlock and the name (the art kit's).
void drawSplash(rt::Canvas& c) { library::art::drawSplash(c); }

}  // namespace

void registerDocument() {
    auto& lib = rt::Library::instance();

    rt::SymbolDef splash;
    splash.name = "Splash";
    splash.draw = [](rt::Canvas& c, int, const rt::DisplayObject&) { drawSplash(c); };
    splash.bounds = [](int) { return rt::kStageRect; };
    // Shown once: a cached copy would cost a second full-screen picture at start.
    splash.cacheArt = false;
    lib.addSymbol(std::move(splash));

    // The document clip: one frame holding the game clip.
    rt::SymbolDef doc;
    doc.name = "GameApp";
    doc.totalFrames = 1;
    rt::ChildPlacement game;
    game.instanceName = "gameMc";
    game.symbol = "Symbol2_1";
    game.firstFrame = 1;
    game.lastFrame = 1;
    doc.children.push_back(game);
    lib.addSymbol(std::move(doc));
}

}  // namespace library
