#include "sdl/FrameRenderer.h"

#include <algorithm>
#include <cmath>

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
    if (!d.full) {
        double sx = pw / rt::kStageWidth, sy = ph / rt::kStageHeight;
        c.beginPath();
        for (const rt::Rect& r : d.rects) {
            int x0 = std::max(0, static_cast<int>(std::floor(r.x * sx)));
            int y0 = std::max(0, static_cast<int>(std::floor(r.y * sy)));
            int x1 = std::min(pw, static_cast<int>(std::ceil(r.right() * sx)));
            int y1 = std::min(ph, static_cast<int>(std::ceil(r.bottom() * sy)));
            if (x1 <= x0 || y1 <= y0) continue;
            u.boxes.push_back({x0, y0, x1 - x0, y1 - y0});
            c.rect(x0, y0, x1 - x0, y1 - y0);
        }
        c.clip();
        c.beginPath();
    }
    rt::renderStage(frame.canvas(), pw, ph);
    frame.flush();
    u.drawn = true;
    u.full = d.full;
    return u;
}

}  // namespace platform::sdl
