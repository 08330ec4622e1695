#include "library/kit/Textures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "library/kit/Kit.h"

namespace library::kit {

namespace {
constexpr double kPi = 3.14159265358979;

// Deterministic noise in 0..1 from a seed and two indices.
double hash(int seed, int a, int b = 0) {
    unsigned h = static_cast<unsigned>(seed) * 2654435761u ^ static_cast<unsigned>(a) * 374761393u ^
                 static_cast<unsigned>(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xffff) / 65535.0;
}

std::uint32_t blend(std::uint32_t a, std::uint32_t b, double t) {
    auto ch = [&](int s) {
        double va = (a >> s) & 0xff, vb = (b >> s) & 0xff;
        return static_cast<std::uint32_t>(std::lround(va + (vb - va) * t)) << s;
    };
    return ch(16) | ch(8) | ch(0);
}

// An ellipse filled with a radial fade from `inner` to transparent.
void ellipseGlow(rt::Canvas& c, double cx, double cy, double rx, double ry, rt::Color inner) {
    if (rx <= 0 || ry <= 0) return;
    rt::Color outer = inner;
    outer.a = 0;
    c.save();
    c.translate(cx, cy);
    c.scale(1, ry / rx);
    rt::Gradient g = radial(0, 0, rx, inner, outer);
    rt::Color mid = inner;
    mid.a *= 0.45;
    g.stops.insert(g.stops.begin() + 1, rt::Gradient::Stop{0.55, mid});
    fillRect(c, {-rx, -rx, 2 * rx, 2 * rx}, g);
    c.restore();
}

// Where a point of the back wall's outline lands at stage x `x` when carried along its line to
// the vanishing point.
double alongTo(const Room& room, double px, double py, double x) {
    return room.vanishY + (py - room.vanishY) * (x - room.vanishX) / (px - room.vanishX);
}
}  // namespace

void crack(rt::Canvas& c, double x, double y, double length, double angle, int seed) {
    constexpr int kSegments = 5;
    double px[kSegments + 1], py[kSegments + 1];
    px[0] = x;
    py[0] = y;
    double a = angle;
    for (int i = 1; i <= kSegments; ++i) {
        a += (hash(seed, i) - 0.5) * 1.1;
        double step = length / kSegments * (0.7 + 0.6 * hash(seed, i, 1));
        px[i] = px[i - 1] + std::cos(a) * step;
        py[i] = py[i - 1] + std::sin(a) * step;
    }
    for (int pass = 0; pass < 2; ++pass) {
        double ox = pass ? 0.8 : 0, oy = pass ? 1.1 : 0;
        c.beginPath();
        c.moveTo(px[0] + ox, py[0] + oy);
        for (int i = 1; i <= kSegments; ++i) c.lineTo(px[i] + ox, py[i] + oy);
        c.setStroke(pass ? col(0xffffff, 0.07) : col(0x000000, 0.5));
        c.setLineWidth(pass ? 0.8 : 1.3);
        c.setLineJoin(rt::LineJoin::Round);
        c.stroke();
    }
    // A short branch from the middle.
    double bx = px[2], by = py[2], ba = angle + (hash(seed, 9) > 0.5 ? 0.9 : -0.9);
    line(c, bx, by, bx + std::cos(ba) * length * 0.3, by + std::sin(ba) * length * 0.3, 0x000000, 0.4, 1);
}

void roughStone(rt::Canvas& c, const rt::Rect& r, int seed, double course, double block) {
    // Each block is one flat fill of its own tint; everything else of the blocks (edges,
    // mottling, speckles, chips) is gathered into a few paths drawn once each, so a wall of a
    // hundred blocks costs tens of drawing calls, not a thousand.
    struct Seg { double x0, y0, x1, y1; };
    struct Dot { double x, y, r; };
    std::vector<Seg> lit, litSide, foot, shadeSide;
    std::vector<Dot> mottleDark, mottleLight, speckDark, speckLight;
    std::vector<std::array<rt::Point, 3>> chips;
    // Edges, speckles and chips grow with the blocks, so larger stone seen close up shows its
    // texture at the same share of a block as the wall does.
    const double k = course / 46;
    const int specks = larger(4, int(4 * k * k));
    fillRect(c, r, pal::kMortar);
    clipRect(c, r.x, r.y, r.width, r.height);
    int row = 0;
    for (double y = r.y; y < r.bottom(); ++row) {
        double h = course * (0.86 + 0.28 * hash(seed, row, 77));
        double x = r.x - block * (row % 2 ? 0.5 : 0.15) - hash(seed, row, 78) * block * 0.3;
        for (int n = 0; x < r.right(); ++n) {
            double w = block * (0.72 + 0.56 * hash(seed, row, n));
            double v = hash(seed + 1, row, n), v2 = hash(seed + 2, row, n), v3 = hash(seed + 3, row, n);
            auto j = [&](int i) { return (hash(seed + 4, row * 31 + n, i) - 0.5) * 4 * k; };
            double g = 2 * k;
            rt::Point tl{x + g + j(0), y + g + j(1)}, tr{x + w - g + j(2), y + g + j(3)};
            rt::Point br{x + w - g + j(4), y + h - g + j(5)}, bl{x + g + j(6), y + h - g + j(7)};
            std::uint32_t tint = blend(pal::kStoneLight, pal::kStoneDeep, 0.3 + v * 0.5);
            if (v2 > 0.82) tint = blend(tint, pal::kBrickDark, 0.25);       // an iron-stained block
            else if (v2 < 0.14) tint = blend(tint, 0x3e4a3c, 0.3);          // a damp, mossy one
            polygon(c, {tl, tr, br, bl}, tint);
            // Mottling: a darker patch and a paler one on the face.
            mottleDark.push_back({x + w * (0.25 + 0.5 * v3), y + h * (0.3 + 0.4 * v), h * (0.22 + 0.2 * v2)});
            mottleLight.push_back({x + w * (0.7 - 0.4 * v3), y + h * 0.35, h * 0.18});
            // The lit top edge and the shadowed foot of the block.
            lit.push_back({tl.x + 3 * k, tl.y + k, tr.x - 3 * k, tr.y + k});
            litSide.push_back({tl.x + k, tl.y + 3 * k, bl.x + k, bl.y - 3 * k});
            foot.push_back({bl.x + 2 * k, bl.y - 1.5 * k, br.x - 2 * k, br.y - 1.5 * k});
            shadeSide.push_back({tr.x - 1.2 * k, tr.y + 3 * k, br.x - 1.2 * k, br.y - 3 * k});
            for (int i = 0; i < specks; ++i) {
                double sx = x + 6 * k + hash(seed + 5, row * 17 + n, i) * (w - 12 * k);
                double sy = y + 6 * k + hash(seed + 6, row * 17 + n, i) * (h - 12 * k);
                (i % 2 ? speckLight : speckDark).push_back({sx, sy, (0.7 + hash(seed + 7, n, i) * 0.9) * std::sqrt(k)});
            }
            // A chipped corner on some blocks, a crack across others.
            if (v3 > 0.78) chips.push_back({tr, rt::Point{tr.x - 9 * k, tr.y}, rt::Point{tr.x, tr.y + 7 * k}});
            if (v > 0.86) crack(c, x + w * 0.3, y + 4, smaller(h, w) * 0.8, 1.2 + v2, seed * 7 + row * 13 + n);
            x += w;
        }
        y += h;
    }
    auto dots = [&c](const std::vector<Dot>& ds, const rt::Color& colour) {
        c.beginPath();
        for (const Dot& d : ds) {
            c.moveTo(d.x + d.r, d.y);
            c.arc(d.x, d.y, d.r, 0, 2 * kPi);
        }
        c.setFill(colour);
        c.fill();
    };
    auto segs = [&c](const std::vector<Seg>& ss, const rt::Color& colour, double width) {
        c.beginPath();
        for (const Seg& q : ss) {
            c.moveTo(q.x0, q.y0);
            c.lineTo(q.x1, q.y1);
        }
        c.setStroke(colour);
        c.setLineWidth(width);
        c.setLineCap(rt::LineCap::Butt);
        c.stroke();
    };
    dots(mottleDark, col(0x000000, 0.07));
    dots(mottleLight, col(0xffffff, 0.035));
    segs(lit, col(0xffffff, 0.09), 2 * k);
    segs(litSide, col(0xffffff, 0.04), 2 * k);
    segs(foot, col(0x000000, 0.3), 3 * k);
    segs(shadeSide, col(0x000000, 0.18), 2 * k);
    dots(speckDark, col(0x000000, 0.3));
    dots(speckLight, col(0xffffff, 0.08));
    c.beginPath();
    for (const auto& t : chips) {
        c.moveTo(t[0].x, t[0].y);
        c.lineTo(t[1].x, t[1].y);
        c.lineTo(t[2].x, t[2].y);
        c.closePath();
    }
    c.setFill(col(pal::kMortar, 0.9));
    c.fill();
    c.restore();
    rt::Gradient shade = vertical(r.y, r.bottom(), 0xffffff, 0.03, 0x000000, 0.28);
    fillRect(c, r, shade);
}

void damp(rt::Canvas& c, const rt::Rect& r, int seed, int streaks) {
    clipRect(c, r.x, r.y, r.width, r.height);
    for (int i = 0; i < streaks; ++i) {
        double x = r.x + hash(seed, i) * r.width, w = 16 + hash(seed, i, 1) * 42;
        double len = r.height * (0.22 + 0.45 * hash(seed, i, 2));
        rt::Gradient g = vertical(r.y, r.y + len, {{0x0b0d0a, 0, 32}, {0x0b0d0a, 60, 14}, {0x0b0d0a, 100, 0}});
        // A streak narrowing as it runs down, with a drip or two below it.
        c.beginPath();
        c.moveTo(x - w / 2, r.y);
        c.lineTo(x + w / 2, r.y);
        c.quadraticCurveTo(x + w * 0.2, r.y + len * 0.6, x + w * 0.08, r.y + len);
        c.lineTo(x - w * 0.1, r.y + len * 0.85);
        c.quadraticCurveTo(x - w * 0.3, r.y + len * 0.5, x - w / 2, r.y);
        c.closePath();
        c.setFill(g);
        c.fill();
        rt::Gradient drip = vertical(r.y + len * 0.5, r.y + len * 1.25, 0x0b0d0a, 0.2, 0);
        fillRect(c, {x - 1, r.y + len * 0.5, 2.2, len * 0.75}, drip);
    }
    // Grime rising from the foot of the wall, its top edge uneven.
    double foot = r.bottom(), rise = smaller(70.0, r.height * 0.2);
    rt::Gradient g = vertical(foot - rise, foot, {{0x141a12, 0, 0}, {0x141a12, 50, 20}, {0x141a12, 100, 45}});
    c.beginPath();
    c.moveTo(r.x, foot);
    for (int k = 0; k <= 24; ++k) {
        double x = r.x + r.width * k / 24.0;
        c.lineTo(x, foot - rise * (0.55 + 0.45 * hash(seed + 11, k)));
    }
    c.lineTo(r.right(), foot);
    c.closePath();
    c.setFill(g);
    c.fill();
    c.restore();
}

void roomShell(rt::Canvas& c, const Room& room, int seed) {
    constexpr double kX0 = 130, kX1 = 800, kBottom = 480;
    rt::Rect wall = room.wall();
    double ceilL = alongTo(room, room.left, room.top, kX0), ceilR = alongTo(room, room.right, room.top, kX1);
    double floorL = alongTo(room, room.left, room.floor, kX0), floorR = alongTo(room, room.right, room.floor, kX1);
    clipRect(c, kX0, 0, kX1 - kX0, kBottom);

    // The ceiling: dark slabs whose seams run towards the back wall.
    polygon(c, {{kX0, 0}, {kX1, 0}, {kX1, ceilR}, {room.right, room.top}, {room.left, room.top}, {kX0, ceilL}},
            vertical(0, room.top, 0x121418, 0x1e2227));
    for (int i = 0; i <= 8; ++i) {
        double x = room.left + (room.right - room.left) * i / 8.0;
        double x0 = room.vanishX + (x - room.vanishX) * (0 - room.vanishY) / (room.top - room.vanishY);
        line(c, x, room.top, x0, 0, 0x000000, 0.45, 1.2);
    }

    // The side walls: courses carried along towards the corner, joints standing upright.
    for (int side = 0; side < 2; ++side) {
        double inner = side ? room.right : room.left, outer = side ? kX1 : kX0;
        double ct = side ? ceilR : ceilL, fb = side ? floorR : floorL;
        polygon(c, {{outer, ct}, {inner, room.top}, {inner, room.floor}, {outer, fb}},
                horizontal(outer, inner, 0x2c3239, 0x1a1d22));
        double course = 46;
        int k = 0;
        for (double y = room.top; y < room.floor; y += course, ++k) {
            double y2 = smaller(room.floor, y + course);
            double oy = alongTo(room, inner, y, outer), oy2 = alongTo(room, inner, y2, outer);
            line(c, inner, y, outer, oy, 0x000000, 0.5, 1.5);
            // Two joints in each course, staggered.
            for (double t : {k % 2 ? 0.3 : 0.55, k % 2 ? 0.8 : 0.95}) {
                double x = inner + (outer - inner) * t;
                double ya = y + (oy - y) * t, yb = y2 + (oy2 - y2) * t;
                line(c, x, ya + 1, x, yb - 1, 0x000000, 0.4, 1.2);
            }
            double tint = hash(seed + 20, side, k);
            polygon(c, {{inner, y}, {outer, oy}, {outer, oy2}, {inner, y2}}, tint > 0.5 ? 0xffffff : 0x000000, 0.03 + 0.04 * tint);
        }
        // The corner: the far end of the side wall in shade.
        rt::Gradient g = horizontal(inner, outer, 0x000000, 0.45, 0.05);
        polygon(c, {{outer, ct}, {inner, room.top}, {inner, room.floor}, {outer, fb}}, g);
    }

    // The floor: flagstones in perspective, each a little different, worn paler where walked on.
    polygon(c, {{kX0, floorL}, {room.left, room.floor}, {room.right, room.floor}, {kX1, floorR}, {kX1, kBottom}, {kX0, kBottom}},
            vertical(room.floor, kBottom, pal::kStoneDark, 0x2a2f35));
    double depth = kBottom - room.floor;
    const double rows[] = {0, 0.16, 0.38, 0.68, 1.0};
    auto front = [&](double x, double y) {  // a back-edge x carried forward to height y
        return room.vanishX + (x - room.vanishX) * (y - room.vanishY) / (room.floor - room.vanishY);
    };
    double tile = (room.right - room.left) / 9;
    for (int rIdx = 0; rIdx < 4; ++rIdx) {
        double ya = room.floor + depth * rows[rIdx], yb = room.floor + depth * rows[rIdx + 1];
        double shift = rIdx % 2 ? tile / 2 : 0;
        std::vector<std::array<rt::Point, 3>> edges;
        for (int i = -6; i <= 15; ++i) {
            double xa = room.left + i * tile + shift, xb = xa + tile;
            rt::Point p0{front(xa, ya), ya}, p1{front(xb, ya), ya}, p2{front(xb, yb), yb}, p3{front(xa, yb), yb};
            if (p1.x < kX0 || p0.x > kX1) continue;
            double v = hash(seed + 30, rIdx, i);
            polygon(c, {p0, p1, p2, p3}, v > 0.55 ? 0xffffff : 0x000000, v > 0.55 ? (v - 0.55) * 0.12 : (0.55 - v) * 0.3);
            edges.push_back({p0, p1, p2});
            if (v > 0.82) crack(c, (p0.x + p1.x) / 2, ya + 2, (yb - ya) * 0.9, 1.8, seed + rIdx * 41 + i);
        }
        // The joints of the row in one stroke, wider nearer the viewer.
        c.beginPath();
        for (const auto& e : edges) {
            c.moveTo(e[0].x, e[0].y);
            c.lineTo(e[1].x, e[1].y);
            c.lineTo(e[2].x, e[2].y);
        }
        c.setStroke(col(0x000000, 0.42));
        c.setLineWidth(1.2 + rIdx * 0.4);
        c.stroke();
    }
    // The side walls' feet on the floor.
    line(c, room.left, room.floor, kX0, floorL, 0x000000, 0.6, 2);
    line(c, room.right, room.floor, kX1, floorR, 0x000000, 0.6, 2);

    // The back wall, its damp, and the shade where it meets the ceiling, the sides and the floor.
    roughStone(c, wall, seed);
    damp(c, wall, seed + 50);
    rt::Gradient top = vertical(room.top, room.top + 40, 0x000000, 0.5, 0);
    fillRect(c, {wall.x, wall.y, wall.width, 40}, top);
    for (int side = 0; side < 2; ++side) {
        double x = side ? room.right - 46 : room.left;
        fillRect(c, {x, wall.y, 46, wall.height}, horizontal(x, x + 46, 0x000000, side ? 0 : 0.4, side ? 0.4 : 0));
    }
    rt::Gradient foot = vertical(room.floor - 30, room.floor, 0x000000, 0, 0.45);
    fillRect(c, {wall.x, room.floor - 30, wall.width, 30}, foot);
    // The corner edges themselves.
    line(c, room.left, room.top, room.left, room.floor, 0x000000, 0.55, 2);
    line(c, room.right, room.top, room.right, room.floor, 0x000000, 0.55, 2);
    line(c, room.left, room.top, room.right, room.top, 0x000000, 0.6, 2);
    line(c, room.left, room.floor, room.right, room.floor, 0x000000, 0.6, 2);
    line(c, room.left, room.floor + 2, room.right, room.floor + 2, 0xffffff, 0.05, 1.5);
    c.restore();
}

void scratches(rt::Canvas& c, const rt::Rect& r, int seed, int count) {
    for (int i = 0; i < count; ++i) {
        double x = r.x + hash(seed, i) * r.width, y = r.y + hash(seed, i, 1) * r.height;
        double len = 5 + hash(seed, i, 2) * smaller(28.0, r.width * 0.4), a = -0.5 + hash(seed, i, 3) * 1.0;
        double x1 = std::clamp(x + std::cos(a) * len, r.x, r.right()), y1 = std::clamp(y + std::sin(a) * len, r.y, r.bottom());
        line(c, x, y, x1, y1, 0xffffff, 0.13, 0.8);
        line(c, x, y + 0.8, x1, y1 + 0.8, 0x000000, 0.12, 0.6);
    }
}

void rivets(rt::Canvas& c, const rt::Rect& r, double in, double step, double radius) {
    auto one = [&](double x, double y) {
        fillCircle(c, x + 0.6, y + 1, radius, 0x000000, 0.45);
        fillCircle(c, x, y, radius, pal::kIron);
        fillCircle(c, x - radius * 0.3, y - radius * 0.3, radius * 0.45, 0xffffff, 0.35);
    };
    int nx = larger(1, int((r.width - 2 * in) / step)), ny = larger(1, int((r.height - 2 * in) / step));
    for (int i = 0; i <= nx; ++i) {
        double x = r.x + in + (r.width - 2 * in) * i / nx;
        one(x, r.y + in);
        one(x, r.bottom() - in);
    }
    for (int i = 1; i < ny; ++i) {
        double y = r.y + in + (r.height - 2 * in) * i / ny;
        one(r.x + in, y);
        one(r.right() - in, y);
    }
}

void grain(rt::Canvas& c, const rt::Rect& r, int seed, bool vert) {
    clipRect(c, r.x, r.y, r.width, r.height);
    double across = vert ? r.width : r.height, along = vert ? r.height : r.width;
    int lines = larger(3, int(across / 4));
    for (int i = 0; i < lines; ++i) {
        double o = across * (i + hash(seed, i)) / lines, wave = 1 + hash(seed, i, 1) * 2.5;
        c.beginPath();
        for (int k = 0; k <= 8; ++k) {
            double t = along * k / 8.0, d = o + std::sin(k * 0.9 + i) * wave;
            double x = vert ? r.x + d : r.x + t, y = vert ? r.y + t : r.y + d;
            if (k == 0) c.moveTo(x, y);
            else c.lineTo(x, y);
        }
        c.setStroke(col(i % 3 ? 0x000000 : 0xffffff, i % 3 ? 0.13 : 0.05));
        c.setLineWidth(0.8);
        c.stroke();
    }
    // A knot.
    if (along > 40) {
        double t = along * (0.2 + 0.6 * hash(seed, 99)), d = across * (0.3 + 0.4 * hash(seed, 98));
        double x = vert ? r.x + d : r.x + t, y = vert ? r.y + t : r.y + d;
        c.beginPath();
        c.ellipse(x, y, vert ? 2.5 : 5, vert ? 5 : 2.5);
        c.setFill(col(pal::kWoodDark, 0.8));
        c.fill();
        c.beginPath();
        c.ellipse(x, y, vert ? 4.5 : 8, vert ? 8 : 4.5);
        c.setStroke(col(0x000000, 0.18));
        c.setLineWidth(0.8);
        c.stroke();
    }
    c.restore();
}

void contactShadow(rt::Canvas& c, double cx, double cy, double rx, double ry, double alpha) {
    ellipseGlow(c, cx, cy, rx, ry, col(0x000000, alpha));
}

void lightPool(rt::Canvas& c, double cx, double cy, double rx, double ry, std::uint32_t colour, double strength) {
    ellipseGlow(c, cx, cy, rx, ry, col(colour, strength));
}

void lightCone(rt::Canvas& c, double x, double y, double floorY, double spread, std::uint32_t colour, double strength) {
    rt::Gradient g = vertical(y, floorY, 0, 0);
    g.stops = {{0, col(colour, strength)}, {0.5, col(colour, strength * 0.45)}, {1, col(colour, strength * 0.2)}};
    polygon(c, {{x - 14, y}, {x + 14, y}, {x + spread, floorY}, {x - spread, floorY}}, g);
    // A softer, wider cone round it so its edges fade.
    g.stops = {{0, col(colour, strength * 0.5)}, {1, col(colour, 0)}};
    polygon(c, {{x - 24, y}, {x + 24, y}, {x + spread * 1.45, floorY}, {x - spread * 1.45, floorY}}, g);
}

void moonlight(rt::Canvas& c, const rt::Rect& w, const rt::Rect& p, int bars) {
    constexpr std::uint32_t kMoon = 0xa9c2ea;
    // The patch on the floor is the window's shape laid down and slanted: its far edge is
    // shifted the way the light falls.
    double skew = p.height * 0.9;
    rt::Point a{p.x + skew, p.y}, b{p.right() + skew, p.y}, cc{p.right(), p.bottom()}, d{p.x, p.bottom()};
    rt::Gradient shaft = vertical(w.bottom(), p.bottom(), kMoon, 0.09, 0.03);
    polygon(c, {{w.x, w.bottom()}, {w.right(), w.bottom()}, cc, d}, shaft);
    polygon(c, {a, b, cc, d}, kMoon, 0.13);
    // The bars' shadows across the patch.
    double step = p.width / bars;
    for (int i = 0; i < bars; ++i) {
        double x = p.x + step * (i + 0.5);
        polygon(c, {{x + skew - 3, p.y}, {x + skew + 3, p.y}, {x + 4, p.bottom()}, {x - 4, p.bottom()}}, 0x000000, 0.16);
    }
    // The cross bar's shadow.
    double t = 0.45;
    double y = p.y + p.height * t, sx = skew * (1 - t);
    polygon(c, {{p.x + sx, y - 2}, {p.right() + sx, y - 2}, {p.right() + sx - 3, y + 4}, {p.x + sx - 3, y + 4}}, 0x000000, 0.14);
    (void)kPi;
}

void castShadow(rt::Canvas& c, const Lamp& lamp, const rt::Rect& r, double radius, double depth) {
    // The lamp hangs in front of the wall and above: the shadow moves off the object along the
    // line from the lamp through it, the more the further the object is from it, and always a
    // little downwards. Five soft layers, each further and wider: dark where the object meets
    // the stone, fading out beyond. Each layer is faint, so none counts as drawn art.
    double dx = r.x + r.width / 2 - lamp.x, dy = r.y + r.height / 2 - lamp.y;
    double d = larger(1.0, std::hypot(dx, dy)), reach = depth * smaller(1.5, 0.5 + d / 350);
    double ox = dx / d * reach, oy = larger(0.45 * reach, dy / d * reach);
    constexpr int kLayers = 5;
    for (int i = kLayers; i >= 1; --i) {
        double t = double(i) / kLayers, g = depth * 0.5 * t;
        fillRound(c, {r.x + ox * t - g, r.y + oy * t - g * 0.5, r.width + 2 * g, r.height + g * 1.5}, radius + g,
                  0x000000, 0.13);
    }
}

void standingShadow(rt::Canvas& c, const Lamp& lamp, double x0, double x1, double footY, double height,
                    double wallFoot) {
    // Thrown back from the foot towards the wall and aside, away from the lamp; what the floor
    // does not catch climbs the wall behind.
    double cx = (x0 + x1) / 2, side = std::clamp((cx - lamp.x) * 0.1, -36.0, 36.0);
    double back = larger(0.0, footY - wallFoot);
    for (double grow : {0.0, 6.0})
        polygon(c, {{x0 - grow, footY}, {x1 + grow, footY}, {x1 + side + grow * 1.5, footY - back}, {x0 + side - grow * 1.5, footY - back}},
                0x000000, 0.1);
    double up = height * 0.75 - back;
    if (up > 4) castShadow(c, lamp, {x0 + side, wallFoot - up, x1 - x0, up}, 3, 8);
    ellipseGlow(c, cx + side * 0.15, footY, (x1 - x0) / 2 + 5, 4 + height * 0.02, col(0x000000, 0.5));
}

void lampRim(rt::Canvas& c, const Lamp& lamp, const rt::Rect& r) {
    double cx = r.x + r.width / 2, d = std::hypot(cx - lamp.x, r.y - lamp.y);
    double a = 0.3 * std::clamp(1.2 - d / 600, 0.3, 1.0);
    line(c, r.x + 3, r.y + 1, r.right() - 3, r.y + 1, pal::kWarm, a, 1.5);
    if (std::abs(cx - lamp.x) < r.width / 3) return;  // lit from above: no side catches it
    double x = lamp.x < cx ? r.x + 1 : r.right() - 1;
    line(c, x, r.y + 3, x, r.bottom() - 3, pal::kWarm, a * 0.6, 1.5);
}

void lampFalloff(rt::Canvas& c, const Lamp& lamp, double reach, double darkest) {
    // Away from the lamp the shade is the blue-black of the night, not a plain black: the moon's
    // light scattered round the cell.
    constexpr std::uint32_t kNightShade = 0x0e1622;
    rt::Gradient g = radial(lamp.x, lamp.y, reach, kNightShade, 0, darkest);
    g.stops.insert(g.stops.begin() + 1, rt::Gradient::Stop{0.3, col(kNightShade, darkest * 0.12)});
    g.stops.insert(g.stops.begin() + 2, rt::Gradient::Stop{0.65, col(kNightShade, darkest * 0.6)});
    fillRect(c, {130, 0, 670, 480}, g);
}

}  // namespace library::kit
