#include "library/views/Views.h"

#include <algorithm>
#include <map>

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

void appendViewChildren(rt::SymbolDef& gameClip) {
    using namespace views;
    std::map<std::string, int> frameOf;
    for (const rt::FrameLabel& l : gameClip.labels)
        if (!frameOf.count(l.name)) frameOf[l.name] = l.frame;
    auto frame = [&](const std::string& label) {
        auto it = frameOf.find(label);
        if (it != frameOf.end()) return it->second;
        rt::logLine("views: the game clip has no frame labelled " + label + "; its children are left out");
        return 0;
    };

    std::vector<rt::ChildPlacement> out;
    // In each view: its plain-view clip, then its clips, then its hotspots on top.
    std::vector<std::string> order;
    for (const PlainView& p : plainViews()) order.push_back(p.view);
    for (const ViewClip& c : viewClips()) order.push_back(c.view);
    for (const ViewSpot& s : viewSpots()) order.push_back(s.view);
    for (const ViewLayer& l : viewLayers()) order.push_back(l.view);
    std::vector<std::string> views;
    for (const std::string& v : order)
        if (std::find(views.begin(), views.end(), v) == views.end()) views.push_back(v);

    for (const std::string& v : views) {
        int f = frame(v);
        if (f == 0) continue;
        for (const PlainView& p : plainViews()) {
            if (p.view != v) continue;
            rt::ChildPlacement cp;
            cp.instanceName = plainViewSymbol(v);
            cp.symbol = plainViewSymbol(v);
            cp.firstFrame = cp.lastFrame = f;
            cp.x = p.x;
            cp.y = p.y;
            out.push_back(cp);
        }
        // Solved-state layers rest hidden until the game shows them by their flags.
        auto layers = [&](bool overClips) {
            for (const ViewLayer& l : viewLayers()) {
                if (l.view != v || l.overClips != overClips) continue;
                rt::ChildPlacement cp;
                cp.instanceName = l.name;
                cp.symbol = l.name;
                cp.firstFrame = cp.lastFrame = f;
                cp.visible = false;
                out.push_back(cp);
            }
        };
        layers(false);
        for (const ViewClip& c : viewClips()) {
            if (c.view != v) continue;
            rt::ChildPlacement cp;
            cp.instanceName = c.name;
            cp.symbol = c.symbol;
            cp.firstFrame = cp.lastFrame = f;
            cp.x = c.x;
            cp.y = c.y;
            cp.scaleX = cp.scaleY = c.scale;
            out.push_back(cp);
        }
        layers(true);
        for (const ViewSpot& s : viewSpots())
            if (s.view == v) out.push_back(hotspot(s.name, s.symbol, s.outline, s.caption, f, f));
    }

    int first = frame(kFirstVignetteView), last = frame(kLastVignetteView);
    if (first > 0 && last >= first) {
        rt::ChildPlacement vignette;
        vignette.instanceName = "sprite1023_431";
        vignette.symbol = "sprite1023_431";
        vignette.firstFrame = first;
        vignette.lastFrame = last;
        out.push_back(vignette);
    }
    // Beneath everything the game clip places itself (its furniture stays on top).
    gameClip.children.insert(gameClip.children.begin(), out.begin(), out.end());
}

}  // namespace library
