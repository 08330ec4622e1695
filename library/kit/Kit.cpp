/*
 * Turns plain numbers and hex colours into gradients, fills, strokes and text on a canvas, and
 * builds walls, floors, metal, glass, paper and whole close-up backgrounds out of them. The short
 * overloads convert their arguments and end in a few full forms that talk to the canvas. Large
 * radial fills of rectangles take a detour through a small cached layer, the one piece of state
 * kept between calls. Irregular textures draw their variation from noise, keyed by indices and
 * fixed seeds. Helpers leave their fill, stroke and line width set on the canvas, and clipRect
 * leaves a save open that its caller must restore.
 */
#include "library/kit/Kit.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "library/kit/Textures.h"

namespace library::kit {

namespace {
constexpr double kPi = 3.14159265358979;

// A small deterministic noise so textures look irregular but never change between frames.
double noise(int a, int b) {
    // Unsigned arithmetic wraps on overflow, so any pair of ints will do. The pair (0, 0) gives
    // exactly 0, and both ends of 0..1 can occur.
    unsigned h = static_cast<unsigned>(a) * 374761393u + static_cast<unsigned>(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

rt::TextAlign toAlign(Align a) {
    return a == Align::Left ? rt::TextAlign::Left : a == Align::Right ? rt::TextAlign::Right : rt::TextAlign::Center;
}

// Blends each 8-bit channel on its own: t of 0 gives a, 1 gives b, and black to white at 0.5 gives
// 0x808080, as 127.5 rounds up. Keep t within 0..1, because channels are not clamped and an
// overflowing one would spill into its neighbour.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
    auto ch = [&](int s) {
        double va = (a >> s) & 0xff, vb = (b >> s) & 0xff;
        return static_cast<std::uint32_t>(std::lround(va + (vb - va) * t)) << s;
    };
    return ch(16) | ch(8) | ch(0);
}
}  // namespace

rt::Color col(std::uint32_t hex, double alpha) { return rt::Color::rgb(hex, alpha); }

// The number of arguments picks the form, here and for horizontal: four give two colours, five
// give one colour with an alpha at each end, six give a colour and an alpha at each end.
rt::Gradient vertical(double y0, double y1, std::uint32_t top, std::uint32_t bottom) {
    rt::Gradient g;
    g.y0 = y0;
    g.y1 = y1;
    g.stops = {{0, col(top)}, {1, col(bottom)}};
    return g;
}

rt::Gradient horizontal(double x0, double x1, std::uint32_t left, std::uint32_t right) {
    rt::Gradient g;
    g.x0 = x0;
    g.x1 = x1;
    g.stops = {{0, col(left)}, {1, col(right)}};
    return g;
}

// Fades a single colour, so the blend has no tint of a second colour halfway.
rt::Gradient vertical(double y0, double y1, std::uint32_t hex, double a0, double a1) {
    rt::Gradient g;
    g.y0 = y0;
    g.y1 = y1;
    g.stops = {{0, col(hex, a0)}, {1, col(hex, a1)}};
    return g;
}

rt::Gradient horizontal(double x0, double x1, std::uint32_t hex, double a0, double a1) {
    rt::Gradient g;
    g.x0 = x0;
    g.x1 = x1;
    g.stops = {{0, col(hex, a0)}, {1, col(hex, a1)}};
    return g;
}

rt::Gradient vertical(double y0, double y1, std::uint32_t top, double a0, std::uint32_t bottom, double a1) {
    rt::Gradient g;
    g.y0 = y0;
    g.y1 = y1;
    g.stops = {{0, col(top, a0)}, {1, col(bottom, a1)}};
    return g;
}

rt::Gradient horizontal(double x0, double x1, std::uint32_t left, double a0, std::uint32_t right, double a1) {
    rt::Gradient g;
    g.x0 = x0;
    g.x1 = x1;
    g.stops = {{0, col(left, a0)}, {1, col(right, a1)}};
    return g;
}

// Stops carry their position and alpha in percent, unlike the other forms, which take alpha as
// 0..1. A stop of {kIron, 45, 100} lands at offset 0.45, fully opaque. The order given is kept, so
// list them from 0 upwards.
rt::Gradient linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    rt::Gradient g;
    g.x0 = x0;
    g.y0 = y0;
    g.x1 = x1;
    g.y1 = y1;
    for (const Stop& s : stops) g.stops.push_back({s.at / 100.0, col(s.hex, s.alpha / 100.0)});
    return g;
}
rt::Gradient vertical(double y0, double y1, std::initializer_list<Stop> stops) { return linear(0, y0, 0, y1, stops); }
rt::Gradient horizontal(double x0, double x1, std::initializer_list<Stop> stops) { return linear(x0, 0, x1, 0, stops); }
rt::Gradient radial(double cx, double cy, double r, std::initializer_list<Stop> stops) {
    // Both ends are put on the centre, then the kind and outer radius turn the result into a
    // radial gradient.
    rt::Gradient g = linear(cx, cy, cx, cy, stops);
    g.kind = rt::Gradient::Kind::Radial;
    g.r1 = r;
    return g;
}

// The two circles share one centre, which is what lets fillRect send a large gradient of this sort
// through a layer.
rt::Gradient radial(double cx, double cy, double r, rt::Color inner, rt::Color outer) {
    rt::Gradient g;
    g.kind = rt::Gradient::Kind::Radial;
    g.x0 = g.x1 = cx;
    g.y0 = g.y1 = cy;
    g.r0 = 0;
    g.r1 = r;
    g.stops = {{0, inner}, {1, outer}};
    return g;
}

rt::Gradient radial(double cx, double cy, double r, std::uint32_t inner, double a0, std::uint32_t outer, double a1) {
    return radial(cx, cy, r, col(inner, a0), col(outer, a1));
}
rt::Gradient radial(double cx, double cy, double r, std::uint32_t inner, std::uint32_t outer) {
    return radial(cx, cy, r, inner, 1, outer, 1);
}
rt::Gradient radial(double cx, double cy, double r, std::uint32_t hex, double a0, double a1) {
    return radial(cx, cy, r, hex, a0, hex, a1);
}

namespace {
// A large radial gradient computed per pixel is slow on the software backends (tens of
// milliseconds at full HD); it is drawn once into a small layer and stretched over its circle,
// which is smooth because the gradient is. Beyond the circle's square the outer colour goes on.
// The small layers are kept by their gradient (and the kind of canvas that made them): the
// same art drawn again, as in every frame of an animation, reuses its layer.
rt::Layer* radialLayer(rt::Canvas& c, const rt::Gradient& small) {
    // The gradient kept here is already scaled to the layer, so the position and size of the
    // circle on screen are not part of the key. Circles of different sizes with the same stops and
    // the same relative inner radius share a layer.
    struct Kept {
        const rt::Kind* canvas;
        rt::Gradient g;
        std::unique_ptr<rt::Layer> layer;
    };
    // Lives as long as the program and serves every canvas, hence the canvas kind in each entry.
    static std::vector<Kept> kept;
    // Compares only the inner radius and the stops, because radialThroughLayer gives each gradient
    // the same centre and outer radius. If those ever vary, they must be compared here too.
    auto same = [](const rt::Gradient& a, const rt::Gradient& b) {
        if (a.r0 != b.r0 || a.stops.size() != b.stops.size()) return false;
        for (std::size_t i = 0; i < a.stops.size(); ++i) {
            const auto &p = a.stops[i], &q = b.stops[i];
            if (p.offset != q.offset || p.color.r != q.color.r || p.color.g != q.color.g ||
                p.color.b != q.color.b || p.color.a != q.color.a)
                return false;
        }
        return true;
    };
    for (auto& k : kept)
        if (k.canvas == c.kind() && same(k.g, small)) return k.layer.get();
    // The outer radius is half the layer's side, so 64 gives a 128 by 128 layer.
    const int n = static_cast<int>(small.r1 * 2);
    auto layer = c.createLayer(n, n);
    // Nothing is cached on failure, so the next call tries again, and the caller falls back to a
    // direct fill.
    if (!layer) return nullptr;
    layer->canvas().setFill(small);
    layer->canvas().fillRect(0, 0, n, n);
    // At sixteen entries the one added first goes, even if it was used recently. Its layer is
    // destroyed with it, so a pointer returned earlier must not be held across calls.
    if (kept.size() >= 16) kept.erase(kept.begin());
    kept.push_back({c.kind(), small, std::move(layer)});
    return kept.back().layer.get();
}

// Draws g over area by stretching a cached layer. Returns false with nothing drawn and no save
// left open when there is no layer. The radius must be above 0 as it is divided by, and g must
// have both circles on one centre.
bool radialThroughLayer(rt::Canvas& c, const rt::Rect& area, const rt::Gradient& g) {
    constexpr int kN = 128;
    double R = g.r1, cx = g.x0, cy = g.y0;
    rt::Gradient small = g;
    small.x0 = small.x1 = small.y0 = small.y1 = kN / 2.0;
    // The inner radius shrinks by the same factor as the outer: with R of 470, an r0 of 47 becomes
    // 6.4 while R becomes 64.
    small.r0 = g.r0 * kN / (2 * R);
    small.r1 = kN / 2.0;
    rt::Layer* layer = radialLayer(c, small);
    if (!layer) return false;
    rt::Rect sq{cx - R, cy - R, 2 * R, 2 * R};
    // The layer covers the circle's whole square, which may reach past the area, so the area has
    // to clip it.
    clipRect(c, area.x, area.y, area.width, area.height);
    c.drawLayer(*layer, sq.x, sq.y, sq.width, sq.height);
    // With no stops this colour is transparent, and the strips outside the square are skipped.
    rt::Color outer = g.stops.empty() ? rt::Color{0, 0, 0, 0} : g.stops.back().color;
    if (outer.a > 0) {
        c.setFill(outer);
        // The strips above and below the square take the full width, and those at its sides just
        // the rows that square and area share. No strip overlaps another, which would show as a
        // darker band with a translucent colour. If square and area share no rows, bottom is not
        // above top and the side strips are left out.
        double top = larger(area.y, sq.y), bottom = smaller(area.bottom(), sq.bottom());
        if (sq.y > area.y) c.fillRect(area.x, area.y, area.width, sq.y - area.y);
        if (sq.bottom() < area.bottom()) c.fillRect(area.x, sq.bottom(), area.width, area.bottom() - sq.bottom());
        if (bottom > top) {
            if (sq.x > area.x) c.fillRect(area.x, top, sq.x - area.x, bottom - top);
            if (sq.right() < area.right()) c.fillRect(sq.right(), top, area.right() - sq.right(), bottom - top);
        }
    }
    c.restore();
    return true;
}
}  // namespace

namespace {
void roundPath(rt::Canvas& c, const rt::Rect& r, double radius) {
    c.beginPath();
    c.roundRect(r.x, r.y, r.width, r.height, radius);
}
void circlePath(rt::Canvas& c, double cx, double cy, double r) {
    c.beginPath();
    c.arc(cx, cy, r, 0, 2 * kPi);
}
// The first point has to be a moveTo; the path is closed, so the caller need not repeat that point
// at the end.
void polygonPath(rt::Canvas& c, std::initializer_list<rt::Point> pts) {
    c.beginPath();
    bool first = true;
    for (const rt::Point& q : pts) {
        if (first) c.moveTo(q.x, q.y);
        else c.lineTo(q.x, q.y);
        first = false;
    }
    c.closePath();
}
}  // namespace

// The colour and gradient forms hand their paint to the canvas's typed setters; the variant
// forms pass theirs on as it is.
void fillRect(rt::Canvas& c, const rt::Rect& r, const rt::Color& p) {
    c.setFill(p);
    c.fillRect(r.x, r.y, r.width, r.height);
}
// Radial gradients with one centre and a radius over 60 go through the cached layer. Smaller or
// off-centre ones, linear ones and those whose layer could not be made are filled directly. The
// layer call stands last in the condition because it draws.
void fillRect(rt::Canvas& c, const rt::Rect& r, const rt::Gradient& g) {
    bool centred = g.x0 == g.x1 && g.y0 == g.y1 && g.r1 > 0;
    if (g.kind == rt::Gradient::Kind::Radial && centred && g.r1 > 60 && radialThroughLayer(c, r, g)) return;
    c.setFill(g);
    c.fillRect(r.x, r.y, r.width, r.height);
}
// Sends a gradient to the typed form so that it gets the layer treatment as well. Whatever is not
// a gradient is taken to be a colour, so a further kind of paint would need a branch of its own.
void fillRect(rt::Canvas& c, const rt::Rect& r, const rt::Paint& p) {
    if (const auto* g = std::get_if<rt::Gradient>(&p)) fillRect(c, r, *g);
    else fillRect(c, r, *std::get_if<rt::Color>(&p));
}

void fillRound(rt::Canvas& c, const rt::Rect& r, double radius, const rt::Paint& p) {
    roundPath(c, r, radius);
    c.setFill(p);
    c.fill();
}
void fillRound(rt::Canvas& c, const rt::Rect& r, double radius, const rt::Color& p) {
    roundPath(c, r, radius);
    c.setFill(p);
    c.fill();
}
void fillRound(rt::Canvas& c, const rt::Rect& r, double radius, const rt::Gradient& p) {
    roundPath(c, r, radius);
    c.setFill(p);
    c.fill();
}

void strokeRound(rt::Canvas& c, const rt::Rect& r, double radius, const rt::Color& cl, double width) {
    roundPath(c, r, radius);
    c.setStroke(cl);
    c.setLineWidth(width);
    c.stroke();
}

// Fills the path directly, so a large radial gradient gets no cached layer here as it would in
// fillRect.
void fillCircle(rt::Canvas& c, double cx, double cy, double r, const rt::Paint& p) {
    circlePath(c, cx, cy, r);
    c.setFill(p);
    c.fill();
}
void fillCircle(rt::Canvas& c, double cx, double cy, double r, const rt::Color& p) {
    circlePath(c, cx, cy, r);
    c.setFill(p);
    c.fill();
}
void fillCircle(rt::Canvas& c, double cx, double cy, double r, const rt::Gradient& p) {
    circlePath(c, cx, cy, r);
    c.setFill(p);
    c.fill();
}

// The cap stays set on the canvas afterwards, and a later strokePath on an open path will use it,
// since that sets only the paint and width.
void line(rt::Canvas& c, double x0, double y0, double x1, double y1, const rt::Color& cl, double width,
          rt::LineCap cap) {
    c.beginPath();
    c.moveTo(x0, y0);
    c.lineTo(x1, y1);
    c.setStroke(cl);
    c.setLineWidth(width);
    c.setLineCap(cap);
    c.stroke();
}

void polygon(rt::Canvas& c, std::initializer_list<rt::Point> pts, const rt::Paint& p) {
    polygonPath(c, pts);
    c.setFill(p);
    c.fill();
}
void polygon(rt::Canvas& c, std::initializer_list<rt::Point> pts, const rt::Color& p) {
    polygonPath(c, pts);
    c.setFill(p);
    c.fill();
}
void polygon(rt::Canvas& c, std::initializer_list<rt::Point> pts, const rt::Gradient& p) {
    polygonPath(c, pts);
    c.setFill(p);
    c.fill();
}
void polygon(rt::Canvas& c, std::initializer_list<rt::Point> pts, std::uint32_t hex, double alpha) {
    polygon(c, pts, col(hex, alpha));
}

// From here on the forms taking a hex colour or loose coordinates just repack their arguments and
// pass them to the forms above.
void fillRect(rt::Canvas& c, const rt::Rect& r, std::uint32_t hex, double alpha) { fillRect(c, r, col(hex, alpha)); }
void fillRect(rt::Canvas& c, double x, double y, double w, double h, const rt::Gradient& p) { fillRect(c, {x, y, w, h}, p); }
void fillRect(rt::Canvas& c, double x, double y, double w, double h, std::uint32_t hex, double alpha) {
    fillRect(c, {x, y, w, h}, hex, alpha);
}
void fillRound(rt::Canvas& c, const rt::Rect& r, double radius, std::uint32_t hex, double alpha) {
    fillRound(c, r, radius, col(hex, alpha));
}
void fillRound(rt::Canvas& c, double x, double y, double w, double h, double radius, std::uint32_t hex, double alpha) {
    fillRound(c, {x, y, w, h}, radius, hex, alpha);
}
void fillCircle(rt::Canvas& c, double cx, double cy, double r, std::uint32_t hex, double alpha) {
    fillCircle(c, cx, cy, r, col(hex, alpha));
}
void strokeRound(rt::Canvas& c, const rt::Rect& r, double radius, std::uint32_t hex, double alpha, double width) {
    strokeRound(c, r, radius, col(hex, alpha), width);
}
void strokeRound(rt::Canvas& c, double x, double y, double w, double h, double radius, std::uint32_t hex, double alpha,
                 double width) {
    strokeRound(c, {x, y, w, h}, radius, hex, alpha, width);
}
void line(rt::Canvas& c, double x0, double y0, double x1, double y1, std::uint32_t hex, double alpha, double width,
          rt::LineCap cap) {
    line(c, x0, y0, x1, y1, col(hex, alpha), width, cap);
}

// The gradient runs exactly from the top edge to the bottom edge. A radius of 0 or less takes the
// plain rectangle, which needs no path.
void fillV(rt::Canvas& c, const rt::Rect& r, std::uint32_t top, std::uint32_t bottom, double radius) {
    rt::Gradient g = vertical(r.y, r.bottom(), top, bottom);
    if (radius > 0) fillRound(c, r, radius, g);
    else fillRect(c, r, g);
}
void fillH(rt::Canvas& c, const rt::Rect& r, std::uint32_t left, std::uint32_t right, double radius) {
    rt::Gradient g = horizontal(r.x, r.right(), left, right);
    if (radius > 0) fillRound(c, r, radius, g);
    else fillRect(c, r, g);
}
void fillV(rt::Canvas& c, double x, double y, double w, double h, std::uint32_t top, std::uint32_t bottom, double radius) {
    fillV(c, {x, y, w, h}, top, bottom, radius);
}
void fillH(rt::Canvas& c, double x, double y, double w, double h, std::uint32_t left, std::uint32_t right, double radius) {
    fillH(c, {x, y, w, h}, left, right, radius);
}
// Saves the canvas state before clipping and does not restore it: each call needs one matching
// c.restore() by the caller, or the clip stays on for later drawing.
void clipRect(rt::Canvas& c, double x, double y, double w, double h) {
    c.save();
    c.beginPath();
    c.rect(x, y, w, h);
    c.clip();
}
// Paints the path the caller has just built; unlike the shape helpers, these forms begin no path
// of their own.
void fillPath(rt::Canvas& c, const rt::Paint& p) {
    c.setFill(p);
    c.fill();
}
void fillPath(rt::Canvas& c, const rt::Color& p) {
    c.setFill(p);
    c.fill();
}
void fillPath(rt::Canvas& c, const rt::Gradient& p) {
    c.setFill(p);
    c.fill();
}
void fillPath(rt::Canvas& c, std::uint32_t hex, double alpha) { fillPath(c, col(hex, alpha)); }
// Strokes the caller's current path, with whatever line cap was last set.
void strokePath(rt::Canvas& c, const rt::Paint& p, double width) {
    c.setStroke(p);
    c.setLineWidth(width);
    c.stroke();
}
void strokePath(rt::Canvas& c, const rt::Color& p, double width) {
    c.setStroke(p);
    c.setLineWidth(width);
    c.stroke();
}
void strokePath(rt::Canvas& c, const rt::Gradient& p, double width) {
    c.setStroke(p);
    c.setLineWidth(width);
    c.stroke();
}
void strokePath(rt::Canvas& c, std::uint32_t hex, double alpha, double width) { strokePath(c, col(hex, alpha), width); }

// Call this before drawing the object, which then covers the middle of the shadow.
void shadow(rt::Canvas& c, const rt::Rect& r, double radius, double blur, double dy, double alpha) {
    // Layered translucent rounds: a soft edge without a blur pass (cheap on every backend).
    int steps = 4;
    // Goes from the widest round to the narrowest, each at a fifth of alpha, so they build up
    // inwards: alpha 0.5 gives about 0.34 where all four overlap. With blur 10 the widest reaches
    // 6 units past each side, 3 above and 6 below, before dy moves it down.
    for (int i = steps; i >= 1; --i) {
        double grow = blur * i / steps;
        fillRound(c, {r.x - grow * 0.6, r.y - grow * 0.3 + dy, r.width + grow * 1.2, r.height + grow * 0.9},
                  radius + grow, 0x000000, alpha / (steps + 1));
    }
}

void warmLight(rt::Canvas& c, double cx, double cy, double r, double strength) {
    rt::Gradient g = radial(cx, cy, r, pal::kWarm, strength, 0);
    // The extra stop goes between the two existing ones to keep the offsets rising: 0, 0.35, 1.
    // For strength 0.18 the alphas are 0.18, 0.081 and 0. The last one being 0 keeps the edges of
    // the filled square from showing.
    g.stops.insert(g.stops.begin() + 1, rt::Gradient::Stop{0.35, col(pal::kWarmDeep, strength * 0.45)});
    fillRect(c, {cx - r, cy - r, 2 * r, 2 * r}, g);
}

void floorShade(rt::Canvas& c, const rt::Rect& r, double alpha) {
    fillRect(c, r, vertical(r.y, r.bottom(), 0x000000, 0, alpha));
}

namespace {
// Mortar over the area, then `lay(row, n, x, y)` for each unit of a running bond (every other
// course shifted by half a unit), clipped to the area: the courses of stone and brick walls.
template <class Lay>
void runningBond(rt::Canvas& c, const rt::Rect& r, double course, double unit, Lay&& lay) {
    // Both course and unit must be above 0, or the loops below would never end.
    fillRect(c, r, pal::kMortar);
    clipRect(c, r.x, r.y, r.width, r.height);
    int row = 0;
    for (double y = r.y; y < r.bottom(); y += course, ++row) {
        // Odd courses start half a unit left of the area, so the shift leaves no gap there; the
        // clip cuts that unit and those running past the right and bottom edges.
        double offset = (row % 2) ? unit / 2 : 0;
        int n = 0;
        for (double x = r.x - offset; x < r.right(); x += unit, ++n) lay(row, n, x, y);
    }
    c.restore();
}
}  // namespace

void stoneWall(rt::Canvas& c, const rt::Rect& r, double course, double block) {
    // Mortar, then each stone a flat tint with a lit top edge and a shadowed bottom edge (flat
    // fills keep the first draw of a wall cheap), then one soft shading over the whole wall.
    runningBond(c, r, course, block, [&](int row, int n, double x, double y) {
        // Keyed by course and place in the course rather than by coordinates, so a wall keeps its
        // pattern when it is moved. The one value sets both tint and crack: it mixes 0.35 to 0.8
        // of the way to kStoneDeep, and cracks fall on the stones furthest along.
        double v = noise(row, n);
        std::uint32_t tint = mix(pal::kStoneLight, pal::kStoneDeep, 0.35 + v * 0.45);
        // Two units off each side leave joints of four between neighbouring stones.
        rt::Rect b{x + 2, y + 2, block - 4, course - 4};
        fillRound(c, b, 5, tint);
        fillRect(c, {b.x + 4, b.y, b.width - 8, 3}, 0xffffff, 0.07);
        fillRect(c, {b.x + 4, b.bottom() - 4, b.width - 8, 4}, 0x000000, 0.18);
        // A chip or crack on some stones.
        if (v > 0.72) line(c, b.x + b.width * 0.3, b.y + 6, b.x + b.width * 0.45, b.y + course * 0.55,
                            0x000000, 0.25, 1.2);
    });
    // Laid after the bond has restored its clip, over stones and mortar alike, so the wall reads
    // as one surface.
    rt::Gradient shade = vertical(r.y, r.bottom(), 0xffffff, 0.04, 0x000000, 0.3);
    fillRect(c, r, shade);
}

void brickWall(rt::Canvas& c, const rt::Rect& r, double course, double brick) {
    runningBond(c, r, course, brick, [&](int row, int n, double x, double y) {
        // The row offset gives bricks a different sequence from the one stoneWall uses.
        double v = noise(row + 31, n);
        std::uint32_t tint = mix(pal::kBrick, pal::kBrickDark, v);
        fillRound(c, {x + 1.5, y + 1.5, brick - 3, course - 3}, 2,
                  vertical(y, y + course, mix(tint, 0xffffff, 0.08), mix(tint, 0x000000, 0.2)));
    });
}

void stoneFloor(rt::Canvas& c, const rt::Rect& r) {
    fillRect(c, r, vertical(r.y, r.bottom(), pal::kStoneDark, pal::kStoneDeep));
    clipRect(c, r.x, r.y, r.width, r.height);
    // Flagstones in perspective: lines converging to a point above the floor.
    double cx = r.x + r.width / 2;
    // Seventeen lines, 30 apart at the top and 110 at the bottom, which makes them meet 0.375 of
    // the floor's height above it: 180 units for a floor 480 high.
    for (int i = -8; i <= 8; ++i)
        line(c, cx + i * 30, r.y, cx + i * 110, r.bottom(), 0x000000, 0.3, 1.5);
    // The gaps between these joints widen downwards, from 0.24 to 0.3 of the height, so the nearer
    // flags look deeper.
    for (double t : {0.18, 0.42, 0.72}) {
        double y = r.y + r.height * t;
        line(c, r.x, y, r.right(), y, 0x000000, 0.3, 1.5);
    }
    c.restore();
    floorShade(c, r, 0.35);
}

// Lays planks side by side across the span, running up and down when vert is set. The plank width
// must be above 0 for the loop to end, and the clip trims a last plank that does not fit whole.
void planks(rt::Canvas& c, const rt::Rect& r, bool vert, double plank) {
    clipRect(c, r.x, r.y, r.width, r.height);
    double span = vert ? r.width : r.height;
    int n = 0;
    for (double p = 0; p < span; p += plank, ++n) {
        double v = noise(n, 7);
        std::uint32_t tint = mix(pal::kWoodLight, pal::kWoodDark, 0.25 + v * 0.5);
        rt::Rect b = vert ? rt::Rect{r.x + p, r.y, plank, r.height} : rt::Rect{r.x, r.y + p, r.width, plank};
        // The shading runs across the plank from a lighter edge to a darker one, so neighbours
        // stay distinct even with similar tints.
        rt::Gradient g = vert ? horizontal(b.x, b.right(), mix(tint, 0xffffff, 0.08), mix(tint, 0x000000, 0.2))
                              : vertical(b.y, b.bottom(), mix(tint, 0xffffff, 0.08), mix(tint, 0x000000, 0.2));
        fillRect(c, b, g);
        // Grain.
        for (int k = 1; k <= 2; ++k) {
            // Each grain line slants a little, from 0.9 to 0.8 of its offset. For a 40 unit plank
            // with noise 0, the first goes from 21.6 to 19.2 units in.
            double o = plank * (0.3 + 0.3 * k) + noise(n, k) * 3;
            if (vert) line(c, b.x + o * 0.9, b.y, b.x + o * 0.8, b.bottom(), 0x000000, 0.12, 1);
            else line(c, b.x, b.y + o * 0.9, b.right(), b.y + o * 0.8, 0x000000, 0.12, 1);
        }
        // The seam straddles the edge shared with the previous plank, so it has to come after both
        // fills.
        if (vert) line(c, b.x, b.y, b.x, b.bottom(), 0x000000, 0.45, 1.5);
        else line(c, b.x, b.y, b.right(), b.y, 0x000000, 0.45, 1.5);
    }
    c.restore();
}

void bolt(rt::Canvas& c, double x, double y, double r) {
    fillCircle(c, x, y + 1, r, 0x000000, 0.4);
    // The bright centre sits up and to the left of the middle. The far rim is about 1.42 r away
    // from it, just past the gradient's end, so the lower right goes fully dark.
    rt::Gradient g = radial(x - r * 0.3, y - r * 0.3, r * 1.4, pal::kIronLight, pal::kIronDark);
    fillCircle(c, x, y, r, g);
}

void ironPlate(rt::Canvas& c, const rt::Rect& r, double radius, bool bolts) {
    fillRound(c, r, radius, linear(r.x, r.y, r.right(), r.bottom(), {{pal::kIronLight, 0, 100}, {pal::kIron, 45, 100}, {pal::kIronDark, 100, 100}}));
    // Inset by one unit so that the 1.5 wide stroke stays within the plate.
    strokeRound(c, {r.x + 1, r.y + 1, r.width - 2, r.height - 2}, radius, 0xffffff, 0.12, 1.5);
    // Bolts sit 9 units in from the edges, so a plate of 30 or less on either side goes without
    // them rather than crowding them together.
    if (bolts && r.width > 30 && r.height > 30) {
        double in = 9;
        bolt(c, r.x + in, r.y + in);
        bolt(c, r.right() - in, r.y + in);
        bolt(c, r.x + in, r.bottom() - in);
        bolt(c, r.right() - in, r.bottom() - in);
    }
}

void rust(rt::Canvas& c, double x, double y, double w, double h, int seed, double amount) { rust(c, {x, y, w, h}, seed, amount); }

void rust(rt::Canvas& c, const rt::Rect& r, int seed, double amount) {
    // The count grows with amount: 0.6 gives 7 spots and 1 gives 10. Even an amount of 0 leaves 3
    // faint ones.
    int spots = static_cast<int>(3 + amount * 7);
    for (int i = 0; i < spots; ++i) {
        double x = r.x + noise(seed, i * 2) * r.width, y = r.y + noise(seed, i * 2 + 1) * r.height;
        // Another seed keeps the size of a spot independent of its position. Nothing is clipped,
        // so a spot near an edge can reach past r.
        double rad = 3 + noise(seed + 5, i) * smaller(r.width, r.height) * 0.12;
        fillCircle(c, x, y, rad, radial(x, y, rad, pal::kRust, 0.55 * amount + 0.15, 0));
    }
    // Streaks running down from the top edge.
    for (int i = 0; i < 3; ++i) {
        // Streaks start near 20, 50 and 80 percent of the width, each moved right by up to a
        // tenth. Indices from 40 stay clear of those used by the spots, which end at 19 for an
        // amount of 1.
        double x = r.x + (0.2 + 0.3 * i + noise(seed, 40 + i) * 0.1) * r.width;
        rt::Gradient g = vertical(r.y, r.y + r.height * 0.6, pal::kRustLight, 0.35 * amount, pal::kRust, 0);
        fillRect(c, {x, r.y, 3, r.height * 0.6}, g);
    }
}

void bars(rt::Canvas& c, const rt::Rect& r, int count, double thickness) {
    // Each bar is centred in an equal share of the width, leaving half a gap at both ends: five
    // bars of 10 across 100 start at 5, 25, 45, 65 and 85.
    double step = r.width / count;
    for (int i = 0; i < count; ++i) {
        double x = r.x + step * (i + 0.5) - thickness / 2;
        fillRect(c, {x + 3, r.y, thickness, r.height}, 0x000000, 0.35);
        // The brightest stop lies left of the middle and the far side ends nearly black, which
        // makes a flat strip look round; it matches the shadow cast to the right.
        rt::Gradient g = horizontal(x, x + thickness, {{pal::kIronDark, 0, 100}, {pal::kIronLight, 35, 100}, {pal::kIron, 70, 100}, {0x15171a, 100, 100}});
        fillRound(c, {x, r.y, thickness, r.height}, thickness / 2, g);
    }
}

void glass(rt::Canvas& c, const rt::Rect& r, double radius) {
    // The alphas stay well under 100 percent so that what was drawn behind the glass shows
    // through.
    fillRound(c, r, radius, linear(r.x, r.y, r.right(), r.bottom(), {{pal::kGlass, 0, 55}, {pal::kSky, 50, 60}, {pal::kGlass, 100, 35}}));
    // Two pale reflections.
    c.save();
    polygon(c,
            {{r.x + r.width * 0.15, r.bottom()},
             {r.x + r.width * 0.45, r.y},
             {r.x + r.width * 0.58, r.y},
             {r.x + r.width * 0.28, r.bottom()}},
            col(0xffffff, 0.08));
    c.restore();
    strokeRound(c, r, radius, 0xffffff, 0.25, 1.2);
}

void paper(rt::Canvas& c, const rt::Rect& r, double tilt) {
    c.save();
    // With the origin at the centre of the sheet, the tilt turns it in place, and shadow and
    // folded corner turn along with it.
    c.translate(r.x + r.width / 2, r.y + r.height / 2);
    c.rotate(tilt);
    rt::Rect p{-r.width / 2, -r.height / 2, r.width, r.height};
    shadow(c, p, 2, 10, 4, 0.5);
    fillRect(c, p, vertical(p.y, p.bottom(), pal::kPaper, 0xd6cbb0));
    // A folded corner.
    polygon(c, {{p.right() - 18, p.y}, {p.right(), p.y + 18}, {p.right() - 18, p.y + 18}}, 0xbfb293);
    c.restore();
}

// The slot starts at the centre of the round hole, where it is narrower than the hole, so its top
// edge is hidden. For s of 10 the shape reaches from 5.5 above cy to 13 below.
void keyhole(rt::Canvas& c, double cx, double cy, double s) {
    fillCircle(c, cx, cy, s * 0.55, 0x0a0a0a);
    polygon(c,
            {{cx - s * 0.3, cy},
             {cx + s * 0.3, cy},
             {cx + s * 0.45, cy + s * 1.3},
             {cx - s * 0.45, cy + s * 1.3}},
            col(0x0a0a0a));
}

void text(rt::Canvas& c, const std::string& t, double x, double y, double size, std::uint32_t color, Align a,
          bool bold, const char* family) {
    // Returns before touching the canvas, so an empty string leaves the fill colour as it was.
    if (t.empty()) return;
    rt::Font f;
    f.family = family;
    f.size = size;
    f.bold = bold;
    c.setFill(col(color));
    c.fillText(t, x, y, f, toAlign(a));
}

// Builds a std::string from t, so t must not be null.
void text(rt::Canvas& c, const char* t, double x, double y, double size, std::uint32_t color, Align a, bool bold,
          const char* family) {
    text(c, std::string(t), x, y, size, color, a, bold, family);
}

void label(rt::Canvas& c, const std::string& t, double x, double y, double size, std::uint32_t color, Align a,
           bool bold) {
    if (t.empty()) return;
    rt::Font f;
    f.size = size;
    f.bold = bold;
    c.setFill(col(0x000000, 0.6));
    // Four dark copies set slightly down and to the sides form a rim that keeps the text readable
    // on any backdrop. They must come before the coloured copy, which would otherwise be covered.
    for (auto [dx, dy] : {std::pair{-1.0, 1.0}, {1.0, 1.0}, {0.0, 2.0}, {1.5, 0.0}}) c.fillText(t, x + dx, y + dy, f, toAlign(a));
    c.setFill(col(color));
    c.fillText(t, x, y, f, toAlign(a));
}

void scrawl(rt::Canvas& c, const std::string& t, double x, double y, double size, std::uint32_t color,
            double angle) {
    c.save();
    // The text is drawn at the moved origin, so (x, y) is both its horizontal centre and the point
    // it turns about, and the dark copy's offset turns with it.
    c.translate(x, y);
    c.rotate(angle);
    rt::Font f;
    f.family = "DejaVu Serif";
    f.size = size;
    f.bold = true;
    f.italic = true;
    c.setFill(col(0x000000, 0.45));
    c.fillText(t, 1.5, 1.5, f, rt::TextAlign::Center);
    c.setFill(col(color));
    c.fillText(t, 0, 0, f, rt::TextAlign::Center);
    c.restore();
}

void closeUpBackdrop(rt::Canvas& c, Backdrop b) {
    // Starts at x 130, where inventoryStrip ends its panel; the two have to change together.
    rt::Rect scene{130, 0, 670, 480};
    switch (b) {
        case Backdrop::Stone:
            // The walls' own stone, its blocks larger as seen close up; fixed seeds keep every
            // close-up the same picture on every draw.
            roughStone(c, scene, 23, 74, 168);
            // Goes over the finished stone, so it has to follow roughStone.
            damp(c, scene, 73, 4);
            break;
        case Backdrop::Brick: brickWall(c, scene, 30, 74); break;
        case Backdrop::Wood: planks(c, scene, false, 40); break;
        case Backdrop::Iron:
            fillRect(c, scene, vertical(0, 480, pal::kIron, pal::kIronDark));
            rust(c, scene, 9, 0.6);
            break;
        case Backdrop::Dark: fillRect(c, scene, vertical(0, 480, 0x1c1f24, 0x08090b)); break;
        case Backdrop::Floor: stoneFloor(c, scene); break;
    }
    // Vignette of the close-up: the lamp light falls from the upper right.
    rt::Gradient g = radial(520, 200, 470, 0x000000, 0, 0.6);
    // Clear at (520, 200) and 60 percent black from 470 units out: the lower left corner, about
    // 480 away, gets the full shade. The radius is large enough for fillRect to use the cached
    // layer.
    fillRect(c, scene, g);
    // Comes after the vignette so that its glow is not darkened. Its square spans x 340 to 940,
    // past the scene's right edge but clear of the inventory strip.
    warmLight(c, 640, 40, 300, 0.18);
}

// The bar and soft shadow at the right edge fall on the scene, from x 130 to 146, so draw this
// after closeUpBackdrop, which would paint over them.
void inventoryStrip(rt::Canvas& c) {
    fillRect(c, {0, 0, 130, 480}, vertical(0, 480, 0x1a1d22, 0x0c0d10));
    fillRect(c, {128, 0, 2, 480}, 0x000000, 0.6);
    fillRect(c, {130, 0, 6, 480}, horizontal(130, 136, 0x000000, 0x000000));
    rt::Gradient edge = horizontal(130, 146, 0x000000, 0.5, 0);
    fillRect(c, {130, 0, 16, 480}, edge);
}

void numberPlate(rt::Canvas& c, const rt::Rect& r, const std::string& t, bool lit) {
    fillRound(c, r, 4, vertical(r.y, r.bottom(), lit ? pal::kWarm : 0xe6dfcc, lit ? pal::kWarmDeep : 0xbdb39a));
    strokeRound(c, r, 4, 0x000000, 0.5, 1);
    // The text takes 72 percent of the height unless the width is the tighter limit. A plate 30 by
    // 20 gets size 14.4, and the line below, counting the text as 1.18 sizes tall, puts it 1.5
    // units under the top edge. The string itself is not measured.
    double size = smaller(r.height * 0.72, r.width * 0.8);
    text(c, t, r.x + r.width / 2, r.y + (r.height - size * 1.18) / 2, size, pal::kInk, Align::Center, true);
}

double progress(int frame, int first, int last) {
    // An empty or reversed range would divide by zero or run backwards, so it becomes a step from
    // 0 to 1 at last. Otherwise, with frames 10 to 20, frame 15 gives 0.5, earlier ones than 10
    // give 0 and later ones than 20 give 1.
    if (last <= first) return frame >= last ? 1.0 : 0.0;
    return std::clamp(double(frame - first) / double(last - first), 0.0, 1.0);
}

// Starts and ends with no speed: 0.25 gives about 0.156 and 0.5 stays 0.5. It expects t within
// 0..1, as progress returns it; beyond that the curve turns away, and 2 would give -4.
double ease(double t) { return t * t * (3 - 2 * t); }

}  // namespace library::kit
