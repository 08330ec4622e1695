#pragma once
// Where everything stands in the views of the game clip: one row per clip and per hotspot,
// keyed by the view's frame label. Layout only; the clips draw themselves.
#include <string>
#include <vector>

#include "library/kit/RowNumber.h"
#include "library/views/Hotspots.h"

namespace library::views {

// The rows of clips and layers are constant data (C strings), not code that builds them; their
// numbers are stored compactly (library/kit/RowNumber.h) and read back exactly.
struct ViewClip {
    const char* view;      // frame label
    const char* name;      // instance name
    const char* symbol;
    kit::RowNumber x = 0, y = 0;
    kit::RowScale scale = 1;
};

struct ViewSpot {
    std::string view;
    std::string name;      // the label it leads to
    std::string symbol;    // kHotspot or kHotspotStill
    Outline outline;       // in the game clip's space
    std::string caption;
};

// A picture of a solved state laid over a view: shown while the game flag `flag` has the
// value `shownWhen`, hidden otherwise. The game applies the rows when a view is built and
// whenever a flag changes while it shows; the library only places and paints them.
struct ViewLayer {
    const char* view;
    const char* name;       // instance and symbol name
    const char* flag;       // the game flag it follows, by name
    bool shownWhen = true;
    kit::RowRect area;      // where it paints, in the game clip's space (area.rect())
    bool overClips = false; // above the view's clips (else right above the view's own picture)
};

const std::vector<ViewClip>& viewClips();
const std::vector<ViewSpot>& viewSpots();
const std::vector<ViewLayer>& viewLayers();

// The play views the vignette lies over, by first and last label.
inline constexpr const char* kFirstVignetteView = "main1";
inline constexpr const char* kLastVignetteView = "iner8";

}  // namespace library::views
