// The hotspot reveal: which objects answer a tap now, and their outlines drawn above
// everything. It reads the tree and never changes it, so turning it on and off leaves the
// game as it was; only the picture is drawn again.
#include "rt/Reveal.h"

#include <algorithm>
#include <cmath>

#include "Internal.h"
#include "rt/Runtime.h"
#include "rt/Stage.h"

namespace rt {

void Runtime::setReveal(bool on) {
    if (on == reveal_) return;
    reveal_ = on;
    // A press begun before the reveal (the first finger of a two-finger hold, a mouse button
    // held down while the key goes down) must not turn into a tap when it ends.
    if (on && started()) stage().cancelPress();
    markDirty();
}

namespace {

bool listensForPresses(const DisplayObject& o) {
    return o.hasEventListener(ev::Click) || o.hasEventListener(ev::MouseDown) || o.hasEventListener(ev::MouseUp);
}

bool answersTaps(const DisplayObject& o) {
    auto* io = as<InteractiveObject>(&o);
    if (!io || !io->mouseEnabled) return false;
    if (io->wantsHandCursor()) return true;
    // Listeners on a container whose children take their own hits hear those hits bubble up:
    // they do not make the container a button.
    auto* c = as<Container>(&o);
    if (c && c->mouseChildren) return false;
    return listensForPresses(o);
}

// Candidates in drawing order. Children of a container that takes their hits are never
// targets themselves.
void gather(const Container& c, std::vector<const DisplayObject*>& out) {
    for (const auto& ch : c.children()) {
        if (!ch->visible()) continue;
        if (answersTaps(*ch)) out.push_back(ch.get());
        auto* cc = as<Container>(ch.get());
        if (cc && cc->mouseChildren) gather(*cc, out);
    }
}

bool reachedAt(const Stage& s, const DisplayObject& o, Point p) {
    for (const DisplayObject* t = s.pointerTarget(p); t; t = t->parent())
        if (t == &o) return true;
    return false;
}

// Whether a tap at some point of b (stage space) reaches o: its centre first, then a grid of
// up to 24 by 24 points (enough for the narrowest hit shapes of the level; each probe is a real
// hit test, so the cost stays bounded on large objects).
bool reachable(const Stage& s, const DisplayObject& o, Rect b) {
    double l = std::max(b.x, 0.0), t = std::max(b.y, 0.0);
    double r = std::min(b.right(), s.stageWidth()), bt = std::min(b.bottom(), s.stageHeight());
    if (r <= l || bt <= t) return false;
    if (reachedAt(s, o, {(l + r) / 2, (t + bt) / 2})) return true;
    int nx = std::clamp(static_cast<int>(std::ceil((r - l) / 3)), 1, 24);
    int ny = std::clamp(static_cast<int>(std::ceil((bt - t) / 3)), 1, 24);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            if (reachedAt(s, o, {l + (i + 0.5) * (r - l) / nx, t + (j + 0.5) * (bt - t) / ny})) return true;
    return false;
}

std::vector<Point> toStage(const DisplayObject& o, const std::vector<Point>& local) {
    Matrix m = o.globalMatrix();
    std::vector<Point> out;
    out.reserve(local.size());
    for (const Point& p : local) out.push_back(m.apply(p));
    return out;
}

// Collects the outlines of the visible art below c; false when some art has none (then the
// object's bounds stand for its shape).
bool subtreeOutlines(const Container& c, std::vector<std::vector<Point>>& out) {
    for (const auto& ch : c.children()) {
        if (!ch->visible()) continue;
        std::vector<Point> own = ch->hitOutline();
        if (!own.empty()) out.push_back(toStage(*ch, own));
        else if (!ch->selfBounds().empty()) return false;
        if (auto* cc = as<Container>(ch.get()); cc && !subtreeOutlines(*cc, out)) return false;
    }
    return true;
}

// The hit shape's outlines: the object's own, or, for a container without art of its own that
// takes its children's hits, theirs (a hotspot clip holding its outline shape).
std::vector<std::vector<Point>> outlinesOf(const DisplayObject& o) {
    std::vector<Point> own = o.hitOutline();
    if (!own.empty()) return {toStage(o, own)};
    auto* c = as<Container>(&o);
    if (!c || !o.selfBounds().empty()) return {};
    std::vector<std::vector<Point>> kids;
    if (!subtreeOutlines(*c, kids)) return {};
    return kids;
}

}  // namespace

std::vector<RevealMark> revealMarks() {
    std::vector<RevealMark> marks;
    Runtime& r = Runtime::get();
    if (!r.started()) return marks;
    const Stage& s = r.stage();
    std::vector<const DisplayObject*> found;
    if (s.visible()) gather(s, found);
    if (r.overlay().visible()) gather(r.overlay(), found);
    for (const DisplayObject* o : found) {
        Rect b = o->getBounds(nullptr);
        if (b.empty() || !reachable(s, *o, b)) continue;
        marks.push_back({o, b, outlinesOf(*o)});
    }
    return marks;
}

namespace {

void tracePath(Canvas& c, const RevealMark& m) {
    c.beginPath();
    if (m.outlines.empty()) {
        // A little outside the art, so the line does not sit on the picture's own edge.
        const double grow = 3;
        Rect b{m.bounds.x - grow, m.bounds.y - grow, m.bounds.width + 2 * grow, m.bounds.height + 2 * grow};
        c.roundRect(b.x, b.y, b.width, b.height, std::min({8.0, b.width / 2, b.height / 2}));
        return;
    }
    for (const auto& poly : m.outlines) {
        if (poly.size() < 2) continue;
        c.moveTo(poly[0].x, poly[0].y);
        for (std::size_t i = 1; i < poly.size(); ++i) c.lineTo(poly[i].x, poly[i].y);
        c.closePath();
    }
}

}  // namespace

void drawReveal(Canvas& c) {
    std::vector<RevealMark> marks = revealMarks();
    if (marks.empty()) return;
    c.save();
    c.setGlobalAlpha(1);
    c.setShadow(Color::rgb(0x000000, 0), 0, 0, 0);
    c.setLineDash({});
    c.setLineJoin(LineJoin::Round);
    c.setLineCap(LineCap::Round);
    // The lamp's warm light: a faint wash over each area, a soft glow of wide translucent
    // strokes, a dark rim that keeps the line readable on pale art, and a bright core.
    for (const RevealMark& m : marks) {
        tracePath(c, m);
        c.setFill(Color::rgb(0xF2B84B, 0.14));
        c.fill();
    }
    struct Pass {
        double width;
        std::uint32_t colour;
        double alpha;
    };
    // Pass by pass over all marks, so one mark's glow never dims a neighbour's line.
    const Pass passes[] = {{13, 0xF2B84B, 0.10}, {8, 0xF2B84B, 0.18}, {4.5, 0x1E1A14, 0.55}, {2.5, 0xFFD27A, 1.0}};
    for (const Pass& p : passes) {
        c.setLineWidth(p.width);
        c.setStroke(Color::rgb(p.colour, p.alpha));
        for (const RevealMark& m : marks) {
            tracePath(c, m);
            c.stroke();
        }
    }
    c.restore();
}

}  // namespace rt
