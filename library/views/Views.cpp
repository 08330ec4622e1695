#include "library/views/Views.h"

#include <cstring>
#include <string>
#include <vector>

#include "library/Library.h"
#include "library/clips/ClipTable.h"
#include "library/views/PlainViews.h"
#include "library/views/ViewLayout.h"
#include "rt/Log.h"

namespace library {

void registerViews() {
    using namespace views;
    registerPartSymbols();
    registerHotspotSymbols();
    registerPickupSymbols();
    registerLockSymbols();
    registerReactionSymbols();
    registerMoverSymbols();
    registerPanelSymbols();
    registerInterfaceSymbols();
    registerPlainViews();
    registerLayerSymbols();
}

namespace {

// The frame of a view's label (the first that names it), 0 when the game clip has none.
int frameOf(const rt::SymbolDef& gameClip, const char* label) {
    for (const rt::FrameLabel& l : gameClip.labels)
        if (l.name == label) return l.frame;
    rt::logLine(std::string("views: the game clip has no frame labelled ") + label + "; its children are left out");
    return 0;
}

void place(std::vector<rt::ChildPlacement>& out, const std::string& name, const std::string& symbol, int first,
           int last, double x = 0, double y = 0, double scale = 1, bool visible = true) {
    rt::ChildPlacement& cp = out.emplace_back();
    cp.instanceName = name;
    cp.symbol = symbol;
    cp.firstFrame = first;
    cp.lastFrame = last;
    cp.x = x;
    cp.y = y;
    cp.scaleX = cp.scaleY = scale;
    cp.visible = visible;
}

}  // namespace

void appendViewChildren(rt::SymbolDef& gameClip) {
    using namespace views;
    std::vector<rt::ChildPlacement> out;
    // In each view: its plain-view clip, then its clips, then its hotspots on top.
    std::vector<const char*> views;
    auto note = [&](const char* v) {
        for (const char* seen : views)
            if (std::strcmp(seen, v) == 0) return;
        views.push_back(v);
    };
    for (const PlainView& p : plainViews()) note(p.view);
    for (const ViewClip& c : viewClips()) note(c.view);
    for (const ViewSpot& s : viewSpots()) note(s.view.c_str());
    for (const ViewLayer& l : viewLayers()) note(l.view);

    for (const char* v : views) {
        int f = frameOf(gameClip, v);
        if (f == 0) continue;
        for (const PlainView& p : plainViews())
            if (std::strcmp(p.view, v) == 0) place(out, plainViewSymbol(v), plainViewSymbol(v), f, f, p.x, p.y);
        // Solved-state layers rest hidden until the game shows them by their flags: those
        // beneath the view's clips, the clips, those above them.
        for (int pass = 0; pass < 3; ++pass) {
            if (pass == 1) {
                for (const ViewClip& c : viewClips())
                    if (std::strcmp(c.view, v) == 0) place(out, c.name, c.symbol, f, f, c.x, c.y, c.scale);
                continue;
            }
            for (const ViewLayer& l : viewLayers())
                if (std::strcmp(l.view, v) == 0 && l.overClips == (pass == 2)) place(out, l.name, l.name, f, f, 0, 0, 1, false);
        }
        for (const ViewSpot& s : viewSpots())
            if (s.view == v) out.push_back(hotspot(s.name, s.symbol, s.outline, s.caption, f, f));
    }

    int first = frameOf(gameClip, kFirstVignetteView), last = frameOf(gameClip, kLastVignetteView);
    if (first > 0 && last >= first) place(out, "sprite1023_431", "sprite1023_431", first, last);
    // Beneath everything the game clip places itself (its furniture stays on top).
    gameClip.children.insert(gameClip.children.begin(), out.begin(), out.end());
}

}  // namespace library
