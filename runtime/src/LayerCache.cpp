#include "LayerCache.h"

#include <cmath>

#include "rt/Display.h"

namespace rt {

namespace {
bool sameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

namespace {
// The rectangle grown to whole device pixels: the layer then lies on the canvas's pixel grid and
// is copied, not resampled, so it looks like the art drawn straight. Also its device edges.
Rect onPixels(const Matrix& m, const Rect& b, double& l, double& t, double& r, double& bt) {
    l = std::floor(m.a * b.x + m.tx), t = std::floor(m.d * b.y + m.ty);
    r = std::ceil(m.a * b.right() + m.tx), bt = std::ceil(m.d * b.bottom() + m.ty);
    return {(l - m.tx) / m.a, (t - m.ty) / m.d, (r - l) / m.a, (bt - t) / m.d};
}
}  // namespace

bool LayerCache::opaqueOver(const DisplayObject& o, const Matrix& m, std::uint64_t version, const Rect& area) const {
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
    auto it = entries_.find(o.uid());
    if (it == entries_.end()) return false;
    const Entry& e = it->second;
    Rect b = o.paintBounds();
    if (b.empty() || !e.layer || e.solidW <= 0 || e.owner.expired() || e.version != version || e.sx != m.a ||
        e.sy != m.d)
        return false;
    double l, t, r, bt;
    if (!sameRect(e.bounds, onPixels(m, b, l, t, r, bt))) return false;
    return l + e.solidX <= area.x && t + e.solidY <= area.y && l + e.solidX + e.solidW >= area.right() &&
           t + e.solidY + e.solidH >= area.bottom();
}

bool LayerCache::draw(Canvas& c, const DisplayObject& o, Rect b, std::uint64_t version, Paint paint) {
    Matrix m = c.currentTransform();
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
    if (b.empty()) return true;
    double l, t, r, bt;
    b = onPixels(m, b, l, t, r, bt);
    Entry& entry = entries_[o.uid()];
    entry.changes = entry.layer || entry.changes ? (version != entry.asked ? entry.changes + 1 : 0) : 0;
    entry.asked = version;
    if (entry.changes >= 2) {
        entry.layer.reset();
        return false;
    }
    bool fresh = entry.layer && entry.version == version && entry.sx == m.a && entry.sy == m.d &&
                 sameRect(entry.bounds, b) && !entry.owner.expired();
    if (!fresh) {
        int pw = static_cast<int>(r - l), ph = static_cast<int>(bt - t);
        if (pw <= 0 || ph <= 0 || pw > 4096 || ph > 4096) return false;
        std::unique_ptr<Layer> layer;
        if (entry.layer && entry.layer->pixelWidth() == pw && entry.layer->pixelHeight() == ph) {
            // The same size (an animation's next frame): the layer is wiped and painted again,
            // with no new allocation to zero-fill and map in.
            layer = std::move(entry.layer);
            Canvas& lc = layer->canvas();
            lc.save();
            lc.setTransform(Matrix{});
            lc.clearRect(0, 0, pw, ph);
            lc.restore();
        } else {
            // The stale layer goes first: a full-stage layer is 8 MB at 1920x1080, and the old
            // and the new one side by side would raise the peak by that much at each change.
            entry.layer.reset();
            layer = c.createLayer(pw, ph);
            if (!layer) return false;
        }
        // The bounds fill the layer's whole pixels, so the layer maps back onto them exactly.
        Canvas& lc = layer->canvas();
        lc.save();
        lc.scale(pw / b.width, ph / b.height);
        lc.translate(-b.x, -b.y);
        paint(lc, o);
        lc.restore();
        layer->opaque = layer->scanOpaque(0, 0, pw, ph);
        // The own bounds' whole pixels inside the layer.
        Rect sb = o.selfBounds();
        int sx0 = static_cast<int>(std::ceil(m.a * sb.x + m.tx - l)), sy0 = static_cast<int>(std::ceil(m.d * sb.y + m.ty - t));
        int sx1 = static_cast<int>(std::floor(m.a * sb.right() + m.tx - l)), sy1 = static_cast<int>(std::floor(m.d * sb.bottom() + m.ty - t));
        bool solid = !sb.empty() && sx1 > sx0 && sy1 > sy0 && (layer->opaque || layer->scanOpaque(sx0, sy0, sx1 - sx0, sy1 - sy0));
        entry.solidX = solid ? sx0 : 0, entry.solidY = solid ? sy0 : 0;
        entry.solidW = solid ? sx1 - sx0 : 0, entry.solidH = solid ? sy1 - sy0 : 0;
        entry.layer = std::move(layer);
        entry.owner = o.shared_from_this();
        entry.version = version;
        entry.sx = m.a;
        entry.sy = m.d;
        entry.bounds = b;
    }
    c.drawLayer(*entry.layer, b.x, b.y, b.width, b.height);
    return true;
}

void LayerCache::forgetGone() {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->second.owner.expired() ? entries_.erase(it) : std::next(it);
}

}  // namespace rt
