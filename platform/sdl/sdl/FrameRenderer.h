#pragma once
// Draws the runtime's stage into a frame buffer that holds the previous frame: only inside the
// rectangles the damage tracker reports (everything on a full redraw).
#include <vector>

#include "platform/cairo/SurfaceCanvas.h"
#include "rt/Damage.h"
#include "rt/Renderer.h"

namespace platform::sdl {

using rt::PixelBox;

struct FrameUpdate {
    bool drawn = false;            // false: nothing had changed, the frame is as it was
    bool full = false;             // the whole frame was drawn
    std::vector<PixelBox> boxes;   // otherwise the parts that were drawn
};

FrameUpdate renderFrame(cairo::SurfaceCanvas& frame, rt::DamageTracker& damage, bool partial = true);

}  // namespace platform::sdl
