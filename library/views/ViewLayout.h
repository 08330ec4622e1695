#pragma once
// Where everything stands in the views of the game clip: one row per clip and per hotspot,
// keyed by the view's frame label. Layout only; the clips draw themselves.
#include <string>
#include <vector>

#include "library/views/Hotspots.h"

namespace library::views {

struct ViewClip {
    std::string view;      // frame label
    std::string name;      // instance name
    std::string symbol;
    double x = 0, y = 0, scale = 1;
};

struct ViewSpot {
    std::string view;
    std::string name;      // the label it leads to
    std::string symbol;    // kHotspot or kHotspotStill
    Outline outline;       // in the game clip's space
    std::string caption;
};

const std::vector<ViewClip>& viewClips();
const std::vector<ViewSpot>& viewSpots();

// The play views the vignette lies over, by first and last label.
inline constexpr const char* kFirstVignetteView = "main1";
inline constexpr const char* kLastVignetteView = "iner8";

}  // namespace library::views
