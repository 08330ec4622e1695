// The symbols of the solved-state layers of the views: one still picture each, painted by the
// art's solved painters in the area of its row, kept as a cached layer like any still art.
#include "library/art/ViewPictures.h"
#include "library/clips/ClipTable.h"
#include "library/views/ViewLayout.h"
#include "rt/Log.h"

namespace library::views {

void registerLayerSymbols() {
    for (const ViewLayer& l : viewLayers()) {
        rt::SymbolDef def;
        def.name = l.name;
        std::string name = l.name;
        rt::Rect area = l.area;
        def.draw = [name, area](rt::Canvas& c, int, const rt::DisplayObject& self) {
            if (!art::drawSolvedLayer(c, name, area, self)) rt::logLine("views: no painter for the layer " + name);
        };
        def.bounds = [area](int) { return area; };
        // A picture only: taps pass to what lies beneath (a lock under it keeps working).
        def.hit = [](int, rt::Point) { return false; };
        def.staticArt = true;
        def.cacheArt = true;
        def.mouseChildren = false;
        rt::Library::instance().addSymbol(std::move(def));
    }
}

}  // namespace library::views
