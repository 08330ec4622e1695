// The renderer: the display tree drawn depth first, cached subtrees and own art through layers.
#include "rt/Renderer.h"

#include <algorithm>
#include <cmath>

#include "Internal.h"
#include "LayerCache.h"
#include "rt/Library.h"
#include "rt/Runtime.h"

namespace rt {

namespace {
LayerCache& subtreeLayers() {  // cacheAsBitmap: a subtree until its revision changes
    static LayerCache c;
    return c;
}
LayerCache& ownArtLayers() {  // cacheOwnArt: an object's own art, one art frame at a time
    static LayerCache c;
    return c;
}

// On a partial frame, the canvas being drawn and its device-pixel rectangles being redrawn
// (each grown by the damage tracker's padding); no canvas on a whole frame. Layers painted
// meanwhile are drawn whole.
struct Cull {
    const Canvas* canvas = nullptr;
    std::vector<Rect> boxes;
};
Cull& cull() {
    static Cull c;
    return c;
}

// The canvas of the frame being drawn and its device size (layers painted meanwhile have their
// own canvases).
struct Frame {
    const Canvas* canvas = nullptr;
    double width = 0, height = 0;
};
Frame& frame() {
    static Frame f;
    return f;
}

// Whether o, placed by m (to device pixels), hides every pixel the frame draws: its own art's
// layer is opaque over all of it, or a shown child's is. Only kept layers count (their pixels
// are known), and only at full alpha.
bool hidesFrame(const DisplayObject& o, const Matrix& m) {
    if (!o.visible() || o.alpha() < 1 || o.cacheAsBitmap) return false;
    if (o.cacheOwnArt) {
        const Frame& f = frame();
        bool all = true;
        auto covered = [&](Rect r) {
            // The redrawn boxes reach past the canvas by their padding: only the canvas counts.
            double x0 = std::max(0.0, r.x), y0 = std::max(0.0, r.y);
            double x1 = std::min(f.width, r.right()), y1 = std::min(f.height, r.bottom());
            return x1 <= x0 || y1 <= y0 ||
                   ownArtLayers().opaqueOver(o, m, static_cast<std::uint64_t>(o.artFrame()), {x0, y0, x1 - x0, y1 - y0});
        };
        if (cull().canvas == f.canvas && !cull().boxes.empty()) {
            for (const Rect& r : cull().boxes) all = all && covered(r);
        } else {
            all = covered({0, 0, f.width, f.height});
        }
        if (all) return true;
    }
    if (auto* ct = as<Container>(&o))
        for (const auto& ch : ct->children())
            if (hidesFrame(*ch, m * ch->localMatrix())) return true;
    return false;
}

// Whether o, drawn under the canvas's current transform, can touch a pixel being redrawn.
bool reachesRedrawn(const Canvas& c, const DisplayObject& o) {
    if (&c != cull().canvas) return true;
    const auto& boxes = cull().boxes;
    Rect b = o.localPaintBounds();
    if (b.empty()) return false;
    Rect d = c.currentTransform().apply(b);
    for (const Rect& r : boxes)
        if (d.x < r.right() && r.x < d.right() && d.y < r.bottom() && r.y < d.bottom()) return true;
    return false;
}

void drawTree(Canvas& c, const DisplayObject& o, bool applyOwnTransform);

// The own art under a save: what its painter leaves set (line cap, dashes, fill) does not reach
// the children, as it does not when the art is painted into a layer.
void drawSelf(Canvas& c, const DisplayObject& o) {
    c.save();
    o.drawSelf(c);
    c.restore();
}

// The device pixels a child placed by m (to device pixels) covers opaquely with its own art, as
// whole pixels inside its opaque areas, appended to `out`; only at full alpha, unrotated.
void opaquePixels(const DisplayObject& o, const Matrix& m, std::vector<Rect>& out) {
    const SymbolDef* s = o.symbol();
    if (!s || !s->opaqueAreas || !o.visible() || o.alpha() < 1 || m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return;
    for (const Rect& a : s->opaqueAreas(o.artFrame())) {
        double x0 = std::ceil(m.a * a.x + m.tx), y0 = std::ceil(m.d * a.y + m.ty);
        double x1 = std::floor(m.a * a.right() + m.tx), y1 = std::floor(m.d * a.bottom() + m.ty);
        Rect r{x0, y0, x1 - x0, y1 - y0};
        // Large ones only (each costs the clip a hole), and none overlapping another: the holes
        // are cut by winding, where two over one pixel would cancel out.
        if (r.width < 32 || r.height < 32) continue;
        bool apart = true;
        for (const Rect& q : out) apart = apart && !q.intersects(r);
        if (apart) out.push_back(r);
    }
}

// Clips to the frame canvas without the holes (device pixels); the transform stays.
void clipOut(Canvas& c, const std::vector<Rect>& holes) {
    Matrix m = c.currentTransform();
    c.setTransform(Matrix{});
    c.beginPath();
    c.rect(0, 0, frame().width, frame().height);
    for (const Rect& h : holes) {  // run the other way round
        c.moveTo(h.x, h.y);
        c.lineTo(h.x, h.bottom());
        c.lineTo(h.right(), h.bottom());
        c.lineTo(h.right(), h.y);
        c.closePath();
    }
    c.clip();
    c.beginPath();
    c.setTransform(m);
}

void drawContent(Canvas& c, const DisplayObject& o) {
    auto* ct = as<Container>(&o);
    // Under a child that hides the whole frame neither the own art nor the children beneath it
    // would show (the ending's night over the view it leaves): they are not drawn.
    std::size_t first = 0;
    bool hidden = false;
    if (ct && &c == frame().canvas && c.globalAlpha() >= 1) {
        const auto& ch = ct->children();
        Matrix m = c.currentTransform();
        for (std::size_t i = ch.size(); i-- > 0 && !hidden;)
            if (hidesFrame(*ch[i], m * ch[i]->localMatrix())) first = i, hidden = true;
    }
    // Where children cover the frame opaquely (a door's leaf over the backdrop), the own art and
    // the children beneath the lowest of them are drawn around those pixels.
    std::vector<Rect> holes;
    std::size_t lowest = first;
    if (ct && &c == frame().canvas && c.globalAlpha() >= 1) {
        const auto& ch = ct->children();
        Matrix m = c.currentTransform();
        for (std::size_t i = ch.size(); i-- > first;) {
            std::size_t had = holes.size();
            opaquePixels(*ch[i], m * ch[i]->localMatrix(), holes);
            if (holes.size() > had) lowest = i;
        }
    }
    if (!holes.empty()) {
        c.save();
        clipOut(c, holes);
    }
    if (!hidden) {
        bool cached = o.cacheOwnArt && ownArtLayers().draw(c, o, o.paintBounds(), static_cast<std::uint64_t>(o.artFrame()), drawSelf);
        if (!cached) drawSelf(c, o);
    }
    if (ct) {
        for (std::size_t i = first; i < lowest; ++i) drawTree(c, *ct->children()[i], true);
        if (!holes.empty()) c.restore();
        for (std::size_t i = lowest; i < ct->children().size(); ++i) drawTree(c, *ct->children()[i], true);
    } else if (!holes.empty()) {
        c.restore();
    }
}

void drawTree(Canvas& c, const DisplayObject& o, bool applyOwnTransform) {
    if (!o.visible() || o.alpha() <= 0) return;
    c.save();
    if (applyOwnTransform) c.transform(o.localMatrix());
    if (!reachesRedrawn(c, o)) {
        c.restore();
        return;
    }
    if (o.alpha() < 1) c.setGlobalAlpha(c.globalAlpha() * o.alpha());
    if (!(o.cacheAsBitmap && subtreeLayers().draw(c, o, o.localPaintBounds(), o.revision(), drawContent)))
        drawContent(c, o);
    c.restore();
}

// Whether o, placed by m (to stage space), hides the whole stage: it is an opaque cover over
// all of it, placed by a translation and a positive scale, or holds one in a shown container
// that paints nothing of its own.
bool coversStage(const DisplayObject& o, const Matrix& m) {
    if (!o.visible() || o.alpha() < 1) return false;
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
    if (o.opaqueCover) {
        Rect b = o.selfBounds();
        double l = m.a * b.x + m.tx, t = m.d * b.y + m.ty;
        return l <= 0 && t <= 0 && l + m.a * b.width >= kStageWidth && t + m.d * b.height >= kStageHeight;
    }
    auto* ct = as<Container>(&o);
    if (!ct || o.cacheOwnArt || o.cacheAsBitmap || !o.selfBounds().empty()) return false;
    for (const auto& ch : ct->children())
        if (coversStage(*ch, m * ch->localMatrix())) return true;
    return false;
}

// The index of the topmost stage child that hides everything beneath it, with whether there is
// one (the stage's white ground is then hidden too).
std::pair<std::size_t, bool> firstShownChild(const Stage& stage) {
    const auto& ch = stage.children();
    for (std::size_t i = ch.size(); i-- > 0;)
        if (coversStage(*ch[i], ch[i]->localMatrix())) return {i, true};
    return {0, false};
}

// The stage on its white ground; under an opaque cover over the whole stage neither the ground
// nor what lies beneath the cover is drawn.
void drawStage(Canvas& c, const Stage& stage) {
    auto [first, covered] = firstShownChild(stage);
    Matrix sm = stage.localMatrix();
    bool plain = sm.a == 1 && sm.b == 0 && sm.c == 0 && sm.d == 1 && sm.tx == 0 && sm.ty == 0;
    if (!covered || !plain || !stage.visible() || stage.alpha() < 1 || stage.cacheAsBitmap) {
        c.setFill(Color::rgb(0xFFFFFF));
        c.fillRect(0, 0, kStageWidth, kStageHeight);
        drawTree(c, stage, true);
        return;
    }
    c.save();
    stage.drawSelf(c);
    const auto& ch = stage.children();
    for (std::size_t i = first; i < ch.size(); ++i) drawTree(c, *ch[i], true);
    c.restore();
}
}  // namespace

void renderCacheClear() {
    subtreeLayers().clear();
    ownArtLayers().clear();
}

void renderStage(Canvas& c, int pixelWidth, int pixelHeight) {
    Runtime& r = Runtime::get();
    if (!r.started() || pixelWidth <= 0 || pixelHeight <= 0) return;
    subtreeLayers().forgetGone();
    ownArtLayers().forgetGone();
    c.setLowQuality(r.stage().quality == StageQuality::Low);
    c.save();
    c.setTransform(Matrix{});
    c.setGlobalAlpha(1);
    c.scale(pixelWidth / kStageWidth, pixelHeight / kStageHeight);
    frame() = {&c, double(pixelWidth), double(pixelHeight)};
    drawStage(c, r.stage());
    drawTree(c, r.overlay(), true);
    frame() = {};
    if (r.revealing()) drawReveal(c);
    c.restore();
    r.clearDirty();
}

std::vector<PixelBox> damageBoxes(const Damage& d, int pw, int ph) {
    std::vector<PixelBox> boxes;
    double sx = pw / kStageWidth, sy = ph / kStageHeight;
    for (const Rect& r : d.rects) {
        int x0 = std::max(0, static_cast<int>(std::floor(r.x * sx)));
        int y0 = std::max(0, static_cast<int>(std::floor(r.y * sy)));
        int x1 = std::min(pw, static_cast<int>(std::ceil(r.right() * sx)));
        int y1 = std::min(ph, static_cast<int>(std::ceil(r.bottom() * sy)));
        if (x1 > x0 && y1 > y0) boxes.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    return boxes;
}

void renderStageIn(Canvas& c, int pw, int ph, const std::vector<PixelBox>& boxes) {
    if (boxes.empty()) {
        Runtime::get().clearDirty();
        return;
    }
    // Art may reach past its object's bounds by the tracker's padding (in device pixels here).
    double px = DamageTracker::kPad * pw / kStageWidth, py = DamageTracker::kPad * ph / kStageHeight;
    Cull& cl = cull();
    cl.canvas = &c;
    c.save();
    c.setTransform(Matrix{});
    c.beginPath();
    for (const PixelBox& b : boxes) {
        c.rect(b.x, b.y, b.w, b.h);
        cl.boxes.push_back({b.x - px, b.y - py, b.w + 2 * px, b.h + 2 * py});
    }
    c.clip();
    c.beginPath();
    renderStage(c, pw, ph);
    cl.boxes.clear();
    cl.canvas = nullptr;
    c.restore();
}

}  // namespace rt
