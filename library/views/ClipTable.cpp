/*
 * Turns clip descriptions into symbols in the runtime's library. Each symbol gets its frames,
 * labels and children, plus callbacks that draw it through drawClip and report its bounds.
 */
#include "library/views/ClipTable.h"

#include <memory>

namespace library::views {

void addClip(const ClipSpec& spec) {
    // The draw callback shares ownership of this copy, so the caller's spec may go away after the
    // call.
    auto shared = std::make_shared<const ClipSpec>(spec);
    rt::SymbolDef def;
    def.name = spec.symbol;
    // A count below 1 becomes 1, so a symbol has at least one frame.
    def.totalFrames = spec.frames < 1 ? 1 : spec.frames;
    def.labels = spec.labels;
    for (const Part& p : spec.parts) {
        rt::ChildPlacement cp;
        cp.instanceName = p.name;
        cp.symbol = p.symbol;
        cp.firstFrame = p.first;
        cp.lastFrame = p.last;
        cp.x = p.x;
        cp.y = p.y;
        cp.scaleX = cp.scaleY = p.scale;
        def.children.push_back(std::move(cp));
    }
    // Extra placements follow the parts in the child list.
    for (const rt::ChildPlacement& cp : spec.extra) def.children.push_back(cp);
    if (spec.look != Look::None) {
        def.draw = [shared](rt::Canvas& c, int frame, const rt::DisplayObject& self) {
            drawClip(c, *shared, frame, self);
        };
        rt::Rect box = spec.box;
        bool blank = spec.blankFirstFrame;
        // A blank first frame has empty bounds, matching drawClip, which draws nothing there.
        def.bounds = [box, blank](int frame) { return blank && frame <= 1 ? rt::Rect{} : box; };
    } else {
        def.bounds = [](int) { return rt::Rect{}; };
    }
    def.staticArt = def.totalFrames == 1 && spec.note.empty();
    def.buttonMode = spec.buttonMode;
    def.mouseChildren = spec.mouseChildren;
    rt::Library::instance().addSymbol(std::move(def));
}

void addClips(const std::vector<ClipSpec>& specs) {
    for (const ClipSpec& s : specs) addClip(s);
}

}  // namespace library::views
