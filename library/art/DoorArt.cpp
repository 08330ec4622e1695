// The cell door close up: a riveted iron leaf with two bands, strap hinges on the right, a lock
// plate on the free edge and a barred window cut through its thickness, in its stone doorway.
// The leaf is drawn through one projection, so the same drawing is the shut door and every frame
// of its swing: it turns on its right hinge into the cell, its free edge and its thickness come
// towards the player and the corridor opens behind it.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "library/art/ObjectArt.h"
#include "library/art/ViewPictures.h"
#include "library/kit/Details.h"
#include "library/kit/Kit.h"

namespace library::art {

using namespace library::kit;

namespace {

constexpr double kW = 300, kH = 400, kThick = 22;
// The eye: straight down the corridor (its vanishing point) and far enough back that the leaf,
// open, stays within its box and paint margin.
constexpr double kEyeX = 440, kEyeY = 215, kEyeDist = 3800;

// The leaf turned by `angle` about its right edge: (u across from the free edge, v down, w into
// the leaf from its cell face) to the stage.
struct Leaf {
    rt::Rect box;
    double cosA = 1, sinA = 0, shade = 0;
    // Between shut and open a new picture is drawn on every frame: the finest parts are left out.
    bool moving = false;

    rt::Point at(double u, double v, double w = 0) const {
        double along = kW - u;  // from the hinge towards the free edge
        double x = box.right() - along * cosA - w * sinA;
        double z = -along * sinA + w * cosA;  // towards the corridor
        double s = kEyeDist / (kEyeDist + z);
        return {kEyeX + (x - kEyeX) * s, kEyeY + (box.y + v - kEyeY) * s};
    }
    // How much a unit across and down the leaf measures on the stage at u.
    double sx(double u) const { return std::abs(at(u + 1, kH / 2).x - at(u, kH / 2).x); }
    double sy(double u) const { return at(u, 1).y - at(u, 0).y; }

    rt::Color tone(std::uint32_t hex, double alpha = 1) const {
        rt::Color k = col(hex, alpha);
        k.r *= 1 - shade;
        k.g *= 1 - shade;
        k.b *= 1 - shade;
        return k;
    }
    void path(double u0, double v0, double u1, double v1, double w = 0, bool reverse = false) const {
        rt::Point p[4] = {at(u0, v0, w), at(u1, v0, w), at(u1, v1, w), at(u0, v1, w)};
        c_->moveTo(p[0].x, p[0].y);
        for (int i = 1; i < 4; ++i) {
            const rt::Point& q = p[reverse ? 4 - i : i];
            c_->lineTo(q.x, q.y);
        }
        c_->closePath();
    }
    void quad(double u0, double v0, double u1, double v1, const rt::Paint& p, double w = 0) const {
        c_->beginPath();
        path(u0, v0, u1, v1, w);
        c_->setFill(p);
        c_->fill();
    }
    // Several rectangles of the leaf in one paint: one fill for all of them.
    void quads(std::initializer_list<std::array<double, 4>> rs, const rt::Paint& p, double w = 0) const {
        c_->beginPath();
        for (const auto& r : rs) path(r[0], r[1], r[2], r[3], w);
        c_->setFill(p);
        c_->fill();
    }
    // Gradients along the leaf's width or height, in stage space.
    rt::Gradient across(double u0, double u1, std::initializer_list<std::pair<double, std::uint32_t>> stops) const {
        rt::Point a = at(u0, kH / 2), b = at(u1, kH / 2);
        rt::Gradient g = horizontal(a.x, b.x, 0, 0);
        g.stops.clear();
        for (const auto& [o, hex] : stops) g.stops.push_back({o, tone(hex)});
        return g;
    }
    rt::Gradient down(double u, double v0, double v1, std::uint32_t top, std::uint32_t bottom) const {
        rt::Gradient g = vertical(at(u, v0).y, at(u, v1).y, 0, 0);
        g.stops = {{0, tone(top)}, {1, tone(bottom)}};
        return g;
    }
    rt::Canvas* c_ = nullptr;
};

// Rivets: a shadow, a domed head and its glint, each layer in one path.
void rivetHeads(rt::Canvas& c, const Leaf& L, const std::vector<rt::Point>& uv, double r) {
    if (L.moving) {
        // Square heads with a lit corner: cheap, and the motion hides the shape.
        for (int layer = 0; layer < 2; ++layer) {
            c.beginPath();
            for (const rt::Point& q : uv) {
                rt::Point p = L.at(q.x, q.y, -2);
                double rx = r * L.sx(q.x) * (layer ? 0.45 : 0.85), ry = r * L.sy(q.x) * (layer ? 0.45 : 0.85);
                double ox = layer ? -rx * 0.5 : 0, oy = layer ? -ry * 0.5 : 0;
                c.rect(p.x + ox - rx, p.y + oy - ry, 2 * rx, 2 * ry);
            }
            c.setFill(layer ? col(0xffffff, 0.3 * (1 - L.shade)) : L.tone(0x6d737a));
            c.fill();
        }
        return;
    }
    for (int layer = 0; layer < 3; ++layer) {
        c.beginPath();
        for (const rt::Point& q : uv) {
            rt::Point p = L.at(q.x, q.y, -2);
            double rx = r * L.sx(q.x), ry = r * L.sy(q.x);
            if (layer == 0) c.ellipse(p.x + rx * 0.45, p.y + ry * 0.55, rx * 1.1, ry * 1.1);
            if (layer == 1) c.ellipse(p.x, p.y, rx, ry);
            if (layer == 2) c.ellipse(p.x - rx * 0.3, p.y - ry * 0.35, rx * 0.4, ry * 0.4);
        }
        c.setFill(layer == 0 ? col(0x000000, 0.45) : layer == 1 ? L.tone(0x6d737a) : col(0xffffff, 0.4 * (1 - L.shade)));
        c.fill();
    }
}

// A straight line of the given width with square-cut ends, filled as the quadrilateral a
// stroke of it covers (cheaper to draw than the stroke).
void band(rt::Canvas& c, rt::Point a, rt::Point b, double width, const rt::Paint& p) {
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len <= 0) return;
    double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    polygon(c, {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, p);
}

void addRow(std::vector<rt::Point>& out, double u0, double v0, double u1, double v1, int n) {
    for (int i = 0; i < n; ++i) {
        double t = n == 1 ? 0 : double(i) / (n - 1);
        out.push_back({u0 + (u1 - u0) * t, v0 + (v1 - v0) * t});
    }
}

// The window cut through the leaf (u 78..222, v 78..170): its reveals, the bars set in the
// middle of the thickness; the leaf's face is drawn round the hole afterwards.
constexpr double kWinL = 78, kWinR = 222, kWinT = 78, kWinB = 170;

void windowDepth(rt::Canvas& c, const Leaf& L) {
    auto face = [&](rt::Point a, rt::Point b, rt::Point d, rt::Point e, const rt::Paint& p) { polygon(c, {a, b, d, e}, p); };
    // The four reveals from the face (w 0) to the back (w kThick): the head in shadow, the sill
    // catching the corridor's lamp, the jambs between.
    face(L.at(kWinL, kWinT), L.at(kWinR, kWinT), L.at(kWinR, kWinT, kThick), L.at(kWinL, kWinT, kThick), L.tone(0x15171a));
    face(L.at(kWinL, kWinB), L.at(kWinR, kWinB), L.at(kWinR, kWinB, kThick), L.at(kWinL, kWinB, kThick), L.tone(0x5a5650));
    face(L.at(kWinL, kWinT), L.at(kWinL, kWinB), L.at(kWinL, kWinB, kThick), L.at(kWinL, kWinT, kThick), L.tone(0x2e3236));
    face(L.at(kWinR, kWinT), L.at(kWinR, kWinB), L.at(kWinR, kWinB, kThick), L.at(kWinR, kWinT, kThick), L.tone(0x3a3f45));
    // The head's shadow falling into the opening.
    rt::Gradient head = L.down(150, kWinT, kWinT + 16, 0, 0);
    head.stops = {{0, col(0x000000, 0.55)}, {1, col(0x000000, 0)}};
    L.quad(kWinL, kWinT, kWinR, kWinT + 16, head, kThick / 2);
    // Four round bars and a flat cross bar, each with its shadow on the sill.
    const double mid = kThick / 2;
    const double step = (kWinR - kWinL) / 4, b0 = kWinL + step / 2, b1 = b0 + step, b2 = b1 + step, b3 = b2 + step;
    L.quads({{b0 - 2, kWinB - 3, b0 + 9, kWinB}, {b1 - 2, kWinB - 3, b1 + 9, kWinB}, {b2 - 2, kWinB - 3, b2 + 9, kWinB},
             {b3 - 2, kWinB - 3, b3 + 9, kWinB}},
            col(0x000000, 0.4), kThick * 0.8);
    if (L.moving) {
        L.quads({{b0 - 5, kWinT - 2, b0 + 5, kWinB + 2}, {b1 - 5, kWinT - 2, b1 + 5, kWinB + 2}, {b2 - 5, kWinT - 2, b2 + 5, kWinB + 2},
                 {b3 - 5, kWinT - 2, b3 + 5, kWinB + 2}},
                L.tone(0x4a5057), mid);
        L.quads({{b0 - 2, kWinT, b0, kWinB}, {b1 - 2, kWinT, b1, kWinB}, {b2 - 2, kWinT, b2, kWinB}, {b3 - 2, kWinT, b3, kWinB}},
                L.tone(0x9aa0a6), mid);
    } else {
        for (double u : {b0, b1, b2, b3})
            L.quad(u - 5, kWinT - 2, u + 5, kWinB + 2,
                   L.across(u - 5, u + 5, {{0, 0x2a2d31}, {0.35, 0x9aa0a6}, {0.6, 0x5b6168}, {1, 0x202326}}), mid);
    }
    double vm = (kWinT + kWinB) / 2;
    L.quad(kWinL - 2, vm - 4, kWinR + 2, vm + 4, L.down(150, vm - 4, vm + 4, 0x8a9097, 0x2a2d31), mid - 1);
    L.quad(kWinL - 2, vm + 4, kWinR + 2, vm + 7, col(0x000000, 0.3), mid);
}

void leafFace(rt::Canvas& c, const Leaf& L, bool fine) {
    // The plate, the window hole cut out of it.
    c.beginPath();
    L.path(0, 0, kW, kH);
    L.path(kWinL, kWinT, kWinR, kWinB, 0, true);
    c.setFill(L.across(0, kW, {{0, 0x767d84}, {0.45, 0x586068}, {1, 0x383d43}}));
    c.fill();
    // Light from the lamp above, falling off down the leaf.
    if (!L.moving) {
        rt::Gradient fall = L.down(kW / 2, 0, kH, 0, 0);
        fall.stops = {{0, col(0xffffff, 0.06)}, {0.6, col(0x000000, 0)}, {1, col(0x000000, 0.3)}};
        c.beginPath();
        L.path(0, 0, kW, kH);
        L.path(kWinL, kWinT, kWinR, kWinB, 0, true);
        c.setFill(fall);
        c.fill();
    }
    // Two recessed panels: dark along their top and left edges, lit along the bottom and right.
    const double p0 = 24, p1 = kW - 24, t0 = 64, t1 = 214, pnH = 120;
    if (!L.moving) L.quad(p0, t1, p1, t1 + pnH, col(0x000000, 0.1));
    L.quads({{p0, t0, p1, t0 + 4}, {p0, t0 + 4, p0 + 4, t0 + pnH}, {p0, t1, p1, t1 + 4}, {p0, t1 + 4, p0 + 4, t1 + pnH}}, col(0x000000, 0.32));
    L.quads({{p0 + 4, t0 + pnH - 3, p1, t0 + pnH}, {p0 + 4, t1 + pnH - 3, p1, t1 + pnH}}, col(0xffffff, 0.12 * (1 - L.shade)));
    if (!L.moving) L.quads({{p1 - 3, t0 + 4, p1, t0 + pnH - 3}, {p1 - 3, t1 + 4, p1, t1 + pnH - 3}}, col(0xffffff, 0.08 * (1 - L.shade)));
    // The window's frame, welded on round the hole.
    const std::initializer_list<std::array<double, 4>> frame = {{kWinL - 10, kWinT - 10, kWinR + 10, kWinT},
                                                                {kWinL - 10, kWinB, kWinR + 10, kWinB + 10},
                                                                {kWinL - 10, kWinT, kWinL, kWinB},
                                                                {kWinR, kWinT, kWinR + 10, kWinB}};
    if (L.moving) L.quads(frame, L.tone(0x454b51), -2);
    else
        for (const auto& f : frame) L.quad(f[0], f[1], f[2], f[3], L.down(150, f[1], f[3] + 1, 0x5f666d, 0x2a2d31), -2);
    L.quad(kWinL - 10, kWinT - 10, kWinR + 10, kWinT - 8, col(0xffffff, 0.18 * (1 - L.shade)), -2);
    // The riveted bands across the leaf, as on the wall.
    const double band0 = 32, band1 = kH - 46;
    L.quads({{0, band0 + 18, kW, band0 + 22}, {0, band1 + 18, kW, band1 + 22}}, col(0x000000, 0.35));
    for (double v0 : {band0, band1}) L.quad(0, v0, kW, v0 + 18, L.down(150, v0, v0 + 18, 0x8a9097, 0x2a2d31), -3);
    L.quads({{0, band0, kW, band0 + 2}, {0, band1, kW, band1 + 2}}, col(0xffffff, 0.2 * (1 - L.shade)), -3);
    // Strap hinges on the right, their knuckles on the jamb.
    const double h0 = 58, h1 = 190, h2 = kH - 82;
    L.quads({{kW - 96, h0 + 14, kW, h0 + 17}, {kW - 96, h1 + 14, kW, h1 + 17}, {kW - 96, h2 + 14, kW, h2 + 17}}, col(0x000000, 0.35));
    if (L.moving) c.beginPath();
    for (double v0 : {h0, h1, h2}) {
        if (!L.moving) c.beginPath();
        rt::Point a = L.at(kW - 100, v0 + 7, -4), b = L.at(kW - 70, v0, -4), d = L.at(kW, v0, -4), e = L.at(kW, v0 + 14, -4),
                  f = L.at(kW - 70, v0 + 14, -4);
        c.moveTo(a.x, a.y);
        c.lineTo(b.x, b.y);
        c.lineTo(d.x, d.y);
        c.lineTo(e.x, e.y);
        c.lineTo(f.x, f.y);
        c.closePath();
        if (L.moving) continue;
        c.setFill(L.down(kW - 50, v0, v0 + 14, 0x6d737a, 0x25282c));
        c.fill();
        L.quad(kW - 4, v0 - 8, kW + 6, v0 + 22, L.across(kW - 4, kW + 6, {{0, 0x2a2d31}, {0.4, 0x8a9097}, {1, 0x1c1e21}}), -5);
    }
    if (L.moving) {
        c.setFill(L.tone(0x30343a));
        c.fill();
        L.quads({{kW - 4, h0 - 8, kW + 6, h0 + 22}, {kW - 4, h1 - 8, kW + 6, h1 + 22}, {kW - 4, h2 - 8, kW + 6, h2 + 22}}, L.tone(0x6d737a), -5);
    }
    // The lock plate on the free edge, its keyhole and the pull ring.
    const double pu = 14, pv = 196, pw = 44, ph = 96;
    L.quad(pu + 3, pv + 4, pu + pw + 3, pv + ph + 4, col(0x000000, 0.4));
    L.quad(pu, pv, pu + pw, pv + ph, L.down(pu + pw / 2, pv, pv + ph, 0x8a9097, 0x353a40), -3);
    L.quad(pu, pv, pu + pw, pv + 2, col(0xffffff, 0.25 * (1 - L.shade)), -3);
    L.quad(pu, pv, pu + 2, pv + ph, col(0xffffff, 0.15 * (1 - L.shade)), -3);
    {
        rt::Point k = L.at(pu + pw / 2, pv + 62, -3);
        double sx = L.sx(pu + pw / 2), sy = L.sy(pu + pw / 2);
        c.beginPath();
        c.ellipse(k.x, k.y, 5 * sx, 5 * sy);
        c.moveTo(k.x - 2.5 * sx, k.y);
        c.lineTo(k.x + 2.5 * sx, k.y);
        c.lineTo(k.x + 4 * sx, k.y + 14 * sy);
        c.lineTo(k.x - 4 * sx, k.y + 14 * sy);
        c.closePath();
        c.setFill(col(0x07080a));
        c.fill();
        rt::Point ring = L.at(pu + pw / 2, pv + 34, -6);
        if (!L.moving) {
            c.beginPath();
            c.ellipse(ring.x + sx, ring.y + 2 * sy, 12 * sx, 12 * sy);
            c.setStroke(col(0x000000, 0.5));
            c.setLineWidth(std::max(1.0, 5 * sx));
            c.stroke();
        }
        double rw = std::max(1.0, 5 * sx);
        c.beginPath();
        c.ellipse(ring.x, ring.y, 12 * sx, 12 * sy);
        if (L.moving) {
            // The ring as the band between two ellipses: a fill in place of the stroke.
            c.beginPath();
            c.ellipse(ring.x, ring.y, 12 * sx + rw / 2, 12 * sy + rw / 2);
            // The hole, run the other way round.
            double irx = std::max(0.0, 12 * sx - rw / 2), iry = std::max(0.0, 12 * sy - rw / 2);
            for (int i = 0; i <= 48; ++i) {
                double t = -2 * M_PI * i / 48;
                if (i == 0) c.moveTo(ring.x + irx, ring.y);
                else c.lineTo(ring.x + irx * std::cos(t), ring.y + iry * std::sin(t));
            }
            c.closePath();
            c.setFill(L.tone(0x4a4f55));
            c.fill();
        } else {
            c.setStroke(L.tone(0x4a4f55));
            c.setLineWidth(rw);
            c.stroke();
        }
        c.beginPath();
        c.arc(ring.x, ring.y - sy, 12 * std::min(sx, sy), 3.6, 5.8);
        c.setStroke(col(0xffffff, 0.35 * (1 - L.shade)));
        c.setLineWidth(1.5);
        c.stroke();
    }
    // Rivets down both edges, along the bands, round the window and on the plates.
    std::vector<rt::Point> heads;
    addRow(heads, 9, 64, 9, kH - 60, 11);
    addRow(heads, kW - 9, 84, kW - 9, kH - 100, 4);
    for (double v0 : {32.0, kH - 46}) addRow(heads, 16, v0 + 9, kW - 16, v0 + 9, 11);
    addRow(heads, kWinL - 5, kWinT - 5, kWinR + 5, kWinT - 5, 6);
    addRow(heads, kWinL - 5, kWinB + 5, kWinR + 5, kWinB + 5, 6);
    for (double v0 : {58.0, 190.0, kH - 82}) addRow(heads, kW - 62, v0 + 7, kW - 18, v0 + 7, 3);
    addRow(heads, pu + pw / 2, pv + 9, pu + pw / 2, pv + ph - 9, 2);
    rivetHeads(c, L, heads, 3.4);
    if (!fine && !L.moving) {
        // Turned, the rust shows as a few blotches drawn on the leaf's plane.
        for (int i = 0; i < 7; ++i) {
            double u = 30 + hashNoise(64, i) * (kW - 60), v = 60 + hashNoise(65, i) * (kH - 100), rr = 10 + 16 * hashNoise(66, i);
            rt::Point p = L.at(u, v);
            c.save();
            c.translate(p.x, p.y);
            c.scale(L.sx(u), L.sy(u) * 0.8);
            fillCircle(c, 0, 0, rr, radial(0, 0, rr, col(pal::kRust, 0.4 * (1 - L.shade)), col(pal::kRust, 0)));
            c.restore();
        }
    }
    if (fine) {
        // Wear only the still door shows: rust run from the bands and rivets, grime at the foot,
        // scratches at hand height round the lock.
        const rt::Rect d{L.box.x, L.box.y, kW, kH};
        c.save();
        c.beginPath();
        L.path(0, 0, kW, kH);
        L.path(kWinL - 10, kWinT - 10, kWinR + 10, kWinB + 10, 0, true);
        c.clip();
        rust(c, d, 5, 0.7);
        for (int i = 0; i < 9; ++i) {
            double x = d.x + 20 + hashNoise(61, i) * (kW - 40), y = d.y + (i % 2 ? 50 : kH - 28), len = 20 + 50 * hashNoise(62, i);
            rt::Gradient run = vertical(y, y + len, 0, 0);
            run.stops = {{0, col(pal::kRust, 0.45)}, {1, col(pal::kRust, 0)}};
            fillRect(c, {x, y, 2 + 3 * hashNoise(63, i), len}, run);
        }
        stains(c, {d.x, d.bottom() - 90, kW, 84}, 52, 7, 0x1a1208, 0.35);
        wearScratches(c, {d.x + 6, d.y + 180, 120, 130}, 28, 26, 0.16);
        wearScratches(c, {d.x + 10, d.y + 10, kW - 20, kH - 20}, 29, 16, 0.08);
        gleam(c, d.x + 1, d.y + 2, d.x + 1, d.bottom() - 2, 0.18, 2);
        c.restore();
    }
}

// The thickness of the leaf along its free edge, seen once it turns towards the player.
void leafEdge(rt::Canvas& c, const Leaf& L) {
    rt::Point a = L.at(0, 0), b = L.at(0, kH), d = L.at(0, kH, kThick), e = L.at(0, 0, kThick);
    c.beginPath();
    c.moveTo(a.x, a.y);
    c.lineTo(e.x, e.y);
    c.lineTo(d.x, d.y);
    c.lineTo(b.x, b.y);
    c.closePath();
    rt::Gradient g = horizontal(e.x, a.x, 0, 0);
    g.stops = {{0, col(0x2a2e33)}, {0.7, col(0x4a5057)}, {1, col(0x7d848b)}};
    c.setFill(g);
    c.fill();
    // The bands and the lock's bolt showing on the edge, and the bright arris by the face.
    for (double v : {32.0, kH - 46, 240.0}) {
        bool slot = v == 240.0;  // the bolt's slot, in the middle of the thickness
        rt::Point p = L.at(0, v, slot ? 6 : 0), q = L.at(0, v, slot ? kThick - 6 : kThick),
                  r = L.at(0, v + (slot ? 12 : 18), slot ? kThick - 6 : kThick), s = L.at(0, v + (slot ? 12 : 18), slot ? 6 : 0);
        polygon(c, {{p.x, p.y}, {q.x, q.y}, {r.x, r.y}, {s.x, s.y}}, col(slot ? 0x08090a : 0x1c1e21, 0.8));
    }
    band(c, a, b, 1.5, col(0xffffff, 0.35));
}

}  // namespace

namespace {
Leaf swungLeaf(const rt::Rect& box, double open) {
    double angle = open * 1.43;  // about 82 degrees: edge-on against the right jamb
    Leaf L;
    L.box = box;
    L.cosA = std::cos(angle);
    L.sinA = std::sin(angle);
    L.shade = 0.45 * L.sinA;  // turning to face the side wall, the leaf leaves the lamp's light
    L.moving = open > 0 && open < 1;
    return L;
}
// Where the doorway stands open: from the box's left to the leaf's free edge (stage x).
double freeEdge(const Leaf& L) { return std::min(L.at(0, kH / 2).x, L.at(0, kH / 2, kThick).x); }
}  // namespace

rt::Rect cellDoorExtent(const rt::Rect& box, double open) {
    Leaf L = swungLeaf(box, open);
    // The leaf's corners from its free edge to the hinge knuckles (u 0..kW+6) and from the
    // ring standing off its face to its back (w -6..kThick): the projection keeps every part of
    // it inside their box. The light through the opening lies in the doorway's box.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (double u : {0.0, kW + 6})
        for (double v : {0.0, kH})
            for (double w : {-6.0, kThick}) {
                rt::Point p = L.at(u, v, w);
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
    if (open > 0) {
        x0 = std::min(x0, box.x), y0 = std::min(y0, box.y);
        x1 = std::max(x1, freeEdge(L)), y1 = std::max(y1, box.bottom());
    }
    // The hinge's dark gap (2 wide, a unit right of the hinge) and the edges' anti-aliasing.
    const double reach = 3;
    return {x0 - reach, y0 - reach, x1 - x0 + 2 * reach, y1 - y0 + 2 * reach};
}

std::vector<rt::Rect> cellDoorSolid(const rt::Rect& box, double open) {
    Leaf L = swungLeaf(box, open);
    // The plate is opaque round its window and the window's frame (u, v 68..232 by 68..180):
    // below, above and on both sides of it. Each part of the face, a quadrilateral in the
    // projection, holds the box from its inner corners, kept half a unit off its edges.
    auto inner = [&](double u0, double v0, double u1, double v1) {
        rt::Point a = L.at(u0, v0), b = L.at(u1, v0), d = L.at(u1, v1), e = L.at(u0, v1);
        double x0 = std::max(std::min(a.x, b.x), std::min(d.x, e.x)), x1 = std::min(std::max(a.x, b.x), std::max(d.x, e.x));
        double y0 = std::max(a.y, b.y), y1 = std::min(d.y, e.y);
        const double in = 0.5;
        return rt::Rect{x0 + in, y0 + in, std::max(0.0, x1 - x0 - 2 * in), std::max(0.0, y1 - y0 - 2 * in)};
    };
    const double l = kWinL - 10, r = kWinR + 10, t = kWinT - 10, b = kWinB + 10;
    return {inner(0, b, kW, kH), inner(0, 0, kW, t), inner(0, t, l, b), inner(r, t, kW, b)};
}

void cellDoor(rt::Canvas& c, const rt::Rect& box, double open) {
    Leaf L = swungLeaf(box, open);
    L.c_ = &c;
    if (open > 0) {
        // Lamplight from the corridor through the opening, and the leaf's shadow on the jamb.
        // Only where the doorway stands open: left of the leaf's free edge.
        double edge = freeEdge(L) - box.x;
        rt::Gradient wash = vertical(box.y, box.bottom(), 0, 0);
        wash.stops = {{0, col(pal::kWarm, 0.04 * open)}, {1, col(pal::kWarm, 0.2 * open)}};
        fillRect(c, {box.x, box.y, edge, box.height}, wash);
        fillRect(c, {box.x, box.bottom() - 4, edge, 4}, col(pal::kWarm, 0.25 * open));
    }
    windowDepth(c, L);
    if (open > 0.02) leafEdge(c, L);
    leafFace(c, L, open == 0);
    if (open > 0) {
        // The dark gap the leaf leaves at its hinge side.
        rt::Point h0 = L.at(kW, 0), h1 = L.at(kW, kH);
        band(c, {h0.x + 1, h0.y}, {h1.x + 1, h1.y}, 2, col(0x000000, 0.6));
    }
}

namespace {

// A frame of dressed stone blocks round an opening, each block lit on top.
void stoneFrame(rt::Canvas& c, const rt::Rect& in, double t, int seed) {
    rt::Rect out{in.x - t, in.y - t, in.width + 2 * t, in.height + t};
    shadow(c, out, 2, 10, 4, 0.5);
    auto block = [&](const rt::Rect& b, int k) {
        std::uint32_t tint = hashNoise(seed, k) > 0.5 ? pal::kStone : 0x454c55;
        fillRect(c, b, vertical(b.y, b.bottom(), tint, pal::kStoneDark));
        bevel(c, b, 2, 0.16, 0.5);
        wearScratches(c, b, seed + k, 3, 0.12);
    };
    int k = 0;
    for (double y = in.y; y < in.bottom(); y += 64, ++k) {
        double h = std::min(64.0, in.bottom() - y);
        block({out.x, y, t, h}, k);
        block({in.right(), y, t, h}, k + 20);
    }
    for (double x = out.x; x < out.right(); x += 80, ++k) block({x, out.y, std::min(80.0, out.right() - x), t}, k);
    strokeRound(c, in, 0, col(0x000000, 0.7), 3);
}

}  // namespace

// The doorway with the corridor behind the door (seen through its window and as it swings),
// and to the right a barred hatch onto the corridor, where the gate lock hangs and the floor
// runs to the lit gate.
void cellDoorway(rt::Canvas& c) {
    rt::Rect way{290, 20, 300, 400};
    stoneFrame(c, way, 16, 71);
    corridorView(c, way, {way.x + 110, way.y + 120, 80, 150});
    fillRect(c, way, radial(way.x + 150, way.y + 200, 240, 0x000000, 0, 0.55));
    // The steel frame the door shuts against, and the threshold worn by feet.
    for (const rt::Rect& j : {rt::Rect{way.x - 4, way.y - 4, 6, way.height + 4}, rt::Rect{way.right() - 2, way.y - 4, 6, way.height + 4},
                              rt::Rect{way.x - 4, way.y - 4, way.width + 8, 6}})
        fillRect(c, j, col(pal::kIronDark));
    for (double y : {way.y + 64, way.y + 196, way.bottom() - 76}) {
        // The hinge pins' sockets on the right jamb.
        fillRect(c, way.right() + 2, y - 6, 8, 36, horizontal(way.right() + 2, way.right() + 10, pal::kIron, pal::kIronDark));
        bolt(c, way.right() + 6, y, 2);
        bolt(c, way.right() + 6, y + 24, 2);
    }
    rt::Rect sill{way.x - 16, way.bottom(), way.width + 32, 14};
    fillRect(c, sill, vertical(sill.y, sill.bottom(), pal::kStoneLight, pal::kStoneDark));
    fillRect(c, {way.x + 60, way.bottom() + 1, way.width - 120, 4}, col(0xffffff, 0.1));
    wearScratches(c, sill, 74, 10, 0.15);
    ovalShadow(c, way.x + way.width / 2, way.bottom() + 2, way.width * 0.55, 5, 0.45);
    // The hatch: its stone frame, the corridor beyond (the gate lock and the corridor clip stand in
    // it), and its bars.
    rt::Rect hatch{608, 40, 166, 356};
    stoneFrame(c, hatch, 10, 73);
    corridorView(c, hatch, {hatch.x + 66, hatch.y + 176, 34, 70});
    fillRect(c, hatch, radial(hatch.x + 83, hatch.y + 210, 200, 0x000000, 0, 0.5));
    // The bracket and the conduit of the gate lock, which hangs from the corridor ceiling.
    fillRect(c, 686, 40, 10, 24, horizontal(686, 696, pal::kIronLight, pal::kIronDark));
    line(c, 766, 120, 736, 200, col(0x111111), 3);
    line(c, 736, 200, 700, 230, col(0x111111, 0.8), 2);
    // The hatch's bars, clear of the lock and the corridor floor.
    for (double x : {632.0, 690.0, 748.0}) {
        fillRect(c, {x + 2, 150, 6, 148}, col(0x000000, 0.35));
        fillRect(c, x - 3, 146, 7, 152, horizontal(x - 3, x + 4, pal::kIronLight, pal::kIronDark));
        fillRect(c, {x - 1, 146, 2, 152}, col(0xffffff, 0.15));
    }
    fillRect(c, hatch.x, 146, hatch.width, 8, vertical(146, 154, pal::kIronLight, pal::kIronDark));
    fillRect(c, hatch.x, 292, hatch.width, 8, vertical(292, 300, pal::kIronLight, pal::kIronDark));
    rivetRow(c, hatch.x + 8, 150, hatch.right() - 8, 150, 6, 2.4);
    warmLight(c, 690, 100, 200, 0.12);
}

}  // namespace library::art
