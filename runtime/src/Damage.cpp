#include "rt/Damage.h"

#include <algorithm>

#include "rt/Library.h"
#include "rt/Runtime.h"
#include "rt/Sort.h"

namespace rt {

namespace {

Rect grow(const Rect& r, double d) { return {r.x - d, r.y - d, r.width + 2 * d, r.height + 2 * d}; }

// Whether o's paint bounds hold every pixel it paints as they stand: its own art has a paint
// extent and no shown child adds bounds of its own.
bool paintsExactly(const DisplayObject& o) {
    if (!o.symbol() || !o.symbol()->paintExtent) return false;
    if (auto* c = as<Container>(&o))
        for (const auto& ch : c->children())
            if (ch->visible() && !ch->localPaintBounds().empty()) return false;
    return true;
}

// Stage space, grown by the tracker's padding unless the bounds are exact.
Rect drawnBounds(const DisplayObject& o, const Matrix& m) {
    if (!o.visible() || o.alpha() <= 0) return {};
    Rect b = o.localPaintBounds();
    if (b.empty()) return {};
    return grow(m.apply(b), paintsExactly(o) ? 0 : DamageTracker::kPad);
}

std::vector<std::uint64_t> kidsOf(const DisplayObject& o) {
    std::vector<std::uint64_t> k;
    if (auto* c = as<Container>(&o)) {
        k.reserve(c->children().size());
        for (const auto& ch : c->children()) k.push_back(ch->uid());
    }
    return k;
}

void add(std::vector<Rect>& out, const Rect& r) {
    if (!r.empty()) out.push_back(r);
}

}  // namespace

void DamageTracker::reset() {
    full_ = true;
    nodes_.clear();
}

void DamageTracker::erase(std::uint64_t uid) {
    auto it = nodes_.find(uid);
    if (it == nodes_.end()) return;
    std::vector<std::uint64_t> kids = std::move(it->second.kids);
    nodes_.erase(it);
    for (auto k : kids) erase(k);
}

void DamageTracker::record(const DisplayObject& o, const Matrix& m) {
    Node& n = nodes_[o.uid()];
    std::vector<std::uint64_t> gone = std::move(n.kids);
    n.rev = o.revision();
    n.bounds = drawnBounds(o, m);
    n.kids = kidsOf(o);
    if (!gone.empty()) {
        std::vector<std::uint64_t> now = n.kids;
        // Children keep their creation order mostly, so an insertion sort is near linear here.
        stableSortShort(now, [](std::uint64_t a, std::uint64_t b) { return a < b; });
        for (auto k : gone)
            if (!std::binary_search(now.begin(), now.end(), k)) erase(k);
    }
    if (auto* c = as<Container>(&o))
        for (const auto& ch : c->children()) record(*ch, m * ch->localMatrix());
}

void DamageTracker::visit(const DisplayObject& o, const Matrix& m, std::vector<Rect>& out) {
    auto it = nodes_.find(o.uid());
    if (it == nodes_.end()) {  // appeared since the last frame
        add(out, drawnBounds(o, m));
        record(o, m);
        return;
    }
    Node& old = it->second;  // stays valid: std::map never moves its elements
    if (old.rev == o.revision()) return;

    bool ownChange = true;
    auto* c = as<Container>(&o);
    if (c && old.kids == kidsOf(o)) {
        std::uint64_t childDelta = 0;
        for (const auto& ch : c->children()) {
            auto ci = nodes_.find(ch->uid());
            if (ci == nodes_.end()) {
                childDelta = ~0ull;
                break;
            }
            childDelta += ch->revision() - ci->second.rev;
        }
        ownChange = childDelta == ~0ull || o.revision() - old.rev != childDelta;
    }
    if (ownChange) {
        add(out, old.bounds);
        record(o, m);
        add(out, nodes_[o.uid()].bounds);
        return;
    }
    // Only descendants changed. Under a hidden or transparent container none of them shows,
    // so nothing is damaged; the subtree is recorded for when the container shows again.
    if (!o.visible() || o.alpha() <= 0) {
        record(o, m);
        return;
    }
    for (const auto& ch : c->children()) visit(*ch, m * ch->localMatrix(), out);
    old.rev = o.revision();
    old.bounds = drawnBounds(o, m);
}

Damage DamageTracker::collect(const DisplayObject& stage, const DisplayObject& overlay) {
    Damage d;
    std::vector<Rect> raw;
    // The reveal's outlines are drawn outside the tree: frames that show them, and the first
    // frame after them, are drawn whole.
    bool reveal = Runtime::get().started() && Runtime::get().revealing();
    if (reveal || revealShown_) full_ = true;
    revealShown_ = reveal;
    if (full_) {
        nodes_.clear();
        record(stage, stage.localMatrix());
        record(overlay, overlay.localMatrix());
        full_ = false;
        d.full = true;
        return d;
    }
    visit(stage, stage.localMatrix(), raw);
    visit(overlay, overlay.localMatrix(), raw);

    // Keep to the stage, and merge overlapping rectangles; many small ones become one.
    const Rect screen = kStageRect;
    std::vector<Rect> rs;
    for (const auto& g : raw) {
        double l = std::max(g.x, screen.x), t = std::max(g.y, screen.y);
        double rr = std::min(g.right(), screen.right()), bb = std::min(g.bottom(), screen.bottom());
        if (rr > l && bb > t) rs.push_back({l, t, rr - l, bb - t});
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rs.size() && !merged; ++i)
            for (size_t j = i + 1; j < rs.size() && !merged; ++j)
                if (rs[i].intersects(rs[j])) {
                    rs[i] = rs[i].united(rs[j]);
                    rs.erase(rs.begin() + static_cast<long>(j));
                    merged = true;
                }
    }
    if (rs.size() > 8) {
        Rect u;
        for (const auto& r : rs) u = u.united(r);
        rs = {u};
    }
    double area = 0;
    for (const auto& r : rs) area += r.width * r.height;
    if (area > 0.6 * screen.width * screen.height) {
        d.full = true;
        return d;
    }
    d.rects = std::move(rs);
    return d;
}

}  // namespace rt
