/*
 * Builds the tap targets of navigation from polygons: an outline decides what counts as a hit, and
 * for some hotspots it is drawn as well. hotspot() returns a placement whose make callback creates
 * the clip, gives it the name navigation reads and puts an OutlineShape inside it. The two clips
 * themselves come from registerHotspotSymbols(), which belongs before the first such callback
 * runs.
 */
#include "library/views/Hotspots.h"

#include <algorithm>
#include <iterator>

#include "library/kit/Kit.h"
#include "library/clips/ClipTable.h"

namespace library::views {

Outline rectOutline(double x, double y, double w, double h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

// Follows a ray from p to the right and flips the answer at each edge it crosses. The test a.y >
// p.y against b.y > p.y counts a shared corner once and skips level edges, so the division never
// meets zero. In a square from 0 to 10, the point (5, 5) crosses just the edge at x = 10 and is
// inside. An empty outline gives false, as the loop never starts.
bool insideOutline(const Outline& o, rt::Point p) {
    bool in = false;
    for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
        const rt::Point& a = o[i];
        const rt::Point& b = o[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

namespace {
rt::Rect boundsOf(const Outline& o) {
    if (o.empty()) return {};
    double l = o[0].x, t = o[0].y, r = l, b = t;
    for (const rt::Point& p : o) {
        l = kit::smaller(l, p.x); t = kit::smaller(t, p.y); r = kit::larger(r, p.x); b = kit::larger(b, p.y);
    }
    return {l, t, r - l, b - t};
}
}  // namespace

OutlineShape::OutlineShape(Outline outline, std::string caption, Look look)
    : outline_(std::move(outline)), caption_(std::move(caption)) {
    // The constructor's outline and caption were moved from above, so the copies come from the
    // members. The painter holds these copies and not the shape itself.
    Outline o = outline_;
    std::string cap = caption_;
    rt::Rect b = boundsOf(o);
    setPainter(
        [o, cap, b, look](rt::Canvas& c) {
            if (o.empty() || look == Look::Object) return;
            auto path = [&] {
                c.beginPath();
                c.moveTo(o[0].x, o[0].y);
                for (size_t i = 1; i < o.size(); ++i) c.lineTo(o[i].x, o[i].y);
                c.closePath();
            };
            // The strip needs four points and a caption. The grate's three-point way "door wall"
            // therefore becomes an arrow and its caption is not drawn.
            if (o.size() == 4 && !cap.empty()) {
                // A way back to the close-up this view was opened from: a labelled strip.
                kit::fillRound(c, b.x, b.y, b.width, b.height, 10, kit::pal::kIronDark, 0.9);
                kit::strokePath(c, kit::pal::kWarm, 0.8, 2);
                rt::Font f;
                f.size = 15;
                f.bold = true;
                c.setFill(kit::col(kit::pal::kChalk));
                c.fillText("\u25C0 " + cap, b.x + b.width / 2, b.y + b.height / 2 - 9, f, rt::TextAlign::Center);
                return;
            }
            // A side arrow: warm, with a dark rim so it reads on any wall.
            path();
            c.setShadow(rt::Color::rgb(0x000000, 0.6), 6, 0, 2);
            kit::fillPath(c, kit::pal::kWarm, 0.85);
            // Without this reset the rim stroked below would cast a shadow too.
            c.setShadow(rt::Color::rgb(0x000000, 0), 0, 0, 0);
            path();
            c.setLineWidth(2);
            c.setLineJoin(rt::LineJoin::Round);
            c.setStroke(rt::Color::rgb(0x1E2126, 0.9));
            c.stroke();
        },
        b);
}

bool OutlineShape::hitSelf(rt::Point local) const { return insideOutline(outline_, local); }

rt::ChildPlacement hotspot(const std::string& name, const std::string& symbol, Outline outline,
                           const std::string& caption, int first, int last) {
    rt::ChildPlacement cp;
    cp.instanceName = name;
    cp.symbol = "";
    cp.firstFrame = first;
    cp.lastFrame = last;
    // Everything is captured by value because the callback runs after hotspot() has returned.
    cp.make = [name, symbol, outline, caption]() -> rt::DisplayPtr {
        rt::DisplayPtr spot = rt::create(symbol);
        spot->setName(name);
        if (auto box = rt::as<rt::Container>(spot)) {
            // Taps on the outline target the hotspot itself, which navigation reads by name.
            box->mouseChildren = false;
            auto shape = std::make_shared<OutlineShape>(
                outline, caption, symbol == kHotspotStill ? OutlineShape::Look::Way : OutlineShape::Look::Object);
            shape->setName(name);
            box->addChild(shape);
        }
        return spot;
    };
    return cp;
}

namespace {
// Their taps target the hotspot itself.
constexpr ClipSpec kSpotClips[] = {
    {kHotspot, 1, {}, "", Look::None, false, false},
    {kHotspotStill, 1, {}, "", Look::None, false, false},
};
}  // namespace

void registerHotspotSymbols() { addClips(clipRows(kSpotClips, std::size(kSpotClips), nullptr, 0)); }

}  // namespace library::views
