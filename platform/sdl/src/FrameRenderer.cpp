#include "sdl/FrameRenderer.h"

#include "rt/Renderer.h"
#include "rt/Runtime.h"

namespace platform::sdl {

FrameUpdate renderFrame(cairo::SurfaceCanvas& frame, rt::DamageTracker& damage, bool partial) {
    FrameUpdate u;
    rt::Runtime& rt = rt::Runtime::get();
    rt::Damage d = damage.collect(rt.stage(), rt.overlay());
    if (!partial) d.full = true;
    if (!d.full && d.rects.empty()) {
        rt.clearDirty();
        return u;
    }
    const int pw = frame.pixelWidth(), ph = frame.pixelHeight();
    cairo::CairoCanvas& c = frame.cairoCanvas();
    // renderStage paints the whole stage opaque, so the old frame needs no clearing; a partial
    // frame draws over the old picture inside the damaged rectangles only.
    c.reset();
    if (d.full) {
        rt::renderStage(frame.canvas(), pw, ph);
    } else {
        u.boxes = rt::damageBoxes(d, pw, ph);
        rt::renderStageIn(frame.canvas(), pw, ph, u.boxes);
    }
    frame.flush();
    u.drawn = true;
    u.full = d.full;
    return u;
}

}  // namespace platform::sdl
