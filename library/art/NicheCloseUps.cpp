// The niche close-up: a recess hewn into the stone wall, seen near, with the match box and the
// candle it holds in their states.
#include <algorithm>
#include <cmath>
#include <vector>

#include "library/art/ObjectCloseUps.h"
#include "library/items/ItemArt.h"
#include "library/kit/Details.h"
#include "library/kit/Kit.h"
#include "library/kit/Textures.h"

namespace library::art {

using namespace library::kit;

namespace {

void polygonPath(rt::Canvas& c, const std::vector<rt::Point>& pts) {
    c.beginPath();
    c.moveTo(pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) c.lineTo(pts[i].x, pts[i].y);
    c.closePath();
}

void fillPolygon(rt::Canvas& c, const std::vector<rt::Point>& pts, const rt::Paint& p) {
    polygonPath(c, pts);
    fillPath(c, p);
}

// The mouth of the recess: its edges chipped, each point a little inside the box.
std::vector<rt::Point> mouth(const rt::Rect& r) {
    std::vector<rt::Point> pts;
    const rt::Point corners[] = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    const rt::Point inward[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    for (int e = 0; e < 4; ++e) {
        rt::Point a = corners[e], b = corners[(e + 1) % 4];
        const int n = e % 2 ? 6 : 9;
        for (int i = 0; i < n; ++i) {
            double t = double(i) / n, d = (e == 2 ? 0.5 : 1.5) + (e == 2 ? 2 : 7) * hashNoise(320 + e, i);
            if (i == 0) d = 6;  // the corners are rounded off by wear
            pts.push_back({a.x + (b.x - a.x) * t + inward[e].x * d + inward[(e + 3) % 4].x * (i == 0 ? 4 : 0),
                           a.y + (b.y - a.y) * t + inward[e].y * d + inward[(e + 3) % 4].y * (i == 0 ? 4 : 0)});
        }
    }
    return pts;
}

// One dressed stone of the frame: its own tint, lit along the top, dark at the foot, pitted.
void hewnBlock(rt::Canvas& c, const rt::Rect& b, int seed) {
    auto j = [&](int i) { return (hashNoise(seed, i) - 0.5) * 5; };
    std::uint32_t tint = hashNoise(seed, 9) > 0.5 ? 0x59616b : 0x4b525b;
    fillPolygon(c, {{b.x + j(0), b.y + j(1)}, {b.right() + j(2), b.y + j(3)}, {b.right() + j(4), b.bottom() + j(5)},
                    {b.x + j(6), b.bottom() + j(7)}},
                vertical(b.y, b.bottom(), tint, pal::kStoneDark));
    fillRect(c, b.x + 3, b.y + 1, b.width - 6, 2.5, 0xffffff, 0.12);
    fillRect(c, b.x + 3, b.bottom() - 4, b.width - 6, 4, 0x000000, 0.3);
    wearScratches(c, b, seed + 1, 5, 0.14);
    stains(c, b, seed + 5, 3, 0x1c2a22, 0.3);
    c.beginPath();
    for (int i = 0; i < 14; ++i) {
        double x = b.x + 4 + hashNoise(seed + 2, i) * (b.width - 8), y = b.y + 4 + hashNoise(seed + 3, i) * (b.height - 8);
        double rr = 0.8 + hashNoise(seed + 4, i) * 1.6;
        c.moveTo(x + rr, y);
        c.arc(x, y, rr, 0, 6.2832);
    }
    fillPath(c, 0x000000, 0.3);
}

// A quadrilateral between two points of the mouth and two of the back wall.
void face(rt::Canvas& c, rt::Point a, rt::Point b, rt::Point d, rt::Point e, const rt::Paint& p) {
    fillPolygon(c, {a, b, d, e}, p);
}

rt::Point lerp(rt::Point a, rt::Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

void nicheSurround(rt::Canvas& c, const rt::Rect& o) {
    // Smoke of old candles blackening the stone above the mouth, and the shadow of the frame.
    c.beginPath();
    c.ellipse(o.x + o.width * 0.3, o.y - 30, 120, 90);
    fillPath(c, radial(o.x + o.width * 0.3, o.y - 30, 120, 0x000000, 0.4, 0));
    shadow(c, {o.x - 30, o.y - 40, o.width + 60, o.height + 70}, 6, 18, 8, 0.5);
    // Lintel, two jamb stones a side, and the sill standing out of the wall.
    struct B { double x, y, w, h; };
    const B blocks[] = {
        {-34, -42, 190, 50}, {148, -46, 206, 54},  // lintel in two stones
        {-32, 4, 40, 112},   {-30, 112, 38, 108},  // left jamb
        {312, 8, 42, 100},   {312, 104, 40, 116},  // right jamb
    };
    int k = 0;
    for (const B& b : blocks) hewnBlock(c, {o.x + b.x, o.y + b.y, b.w, b.h}, 330 + 7 * k++);
    // The sill: its top lit and dusty, its front face in shadow, a chip out of its edge.
    rt::Rect top{o.x - 44, o.bottom() - 6, o.width + 88, 16}, front{o.x - 44, o.bottom() + 10, o.width + 88, 22};
    shadow(c, front, 2, 14, 10, 0.6);
    fillV(c, top, pal::kStoneLight, pal::kStone);
    fillV(c, front, pal::kStoneDark, pal::kStoneDeep);
    gleam(c, top.x + 2, top.y + 1, top.right() - 2, top.y + 1, 0.2, 1.2);
    wearScratches(c, {top.x, top.y, top.width, 32}, 341, 16, 0.12);
    stains(c, top, 342, 8, 0xa8a090, 0.14);
    fillPolygon(c, {{o.x + 250, front.y}, {o.x + 282, front.y}, {o.x + 270, front.y + 10}}, col(pal::kMortar));
    // Mortar between the frame stones and the wall's own.
    strokeRound(c, o.x - 36, o.y - 48, o.width + 72, o.height + 42, 4, pal::kMortar, 0.6, 3);
}

void nicheRecess(rt::Canvas& c, const rt::Rect& r, int frame) {
    const std::vector<rt::Point> lip = mouth(r);
    fillPolygon(c, lip, col(0x08090b));
    c.save();
    polygonPath(c, lip);
    c.clip();
    // One-point perspective: the back wall smaller, the walls, ceiling and floor running to it.
    // P holds the mouth's corners (top left, top right, foot right, foot left), then the back
    // wall's in the same order; face k runs from mouth edge k back to back edge k.
    const rt::Rect back{r.x + 60, r.y + 36, r.width - 120, r.height - 104};
    const double fy = r.bottom() - 14;
    const rt::Point P[8] = {{r.x, r.y},       {r.right(), r.y},       {r.right(), fy},          {r.x, fy},
                            {back.x, back.y}, {back.right(), back.y}, {back.right(), back.bottom()}, {back.x, back.bottom()}};
    // Ceiling, right wall, floor, left wall: their colour at the mouth and at the back.
    const std::uint32_t shade[4][2] = {{0x090a0c, 0x15171b}, {0x1d2025, 0x121418}, {0x3d434b, 0x23272c}, {0x2e333a, 0x1b1e23}};
    auto faceOf = [&](int k, const rt::Paint& p) { face(c, P[k], P[(k + 1) % 4], P[(k + 1) % 4 + 4], P[k + 4], p); };
    for (int k = 0; k < 4; ++k)
        faceOf(k, k % 2 ? horizontal(P[k].x, P[k + 4].x, shade[k][0], shade[k][1]) : vertical(P[k].y, P[k + 4].y, shade[k][0], shade[k][1]));
    roughStone(c, back, 321, 30, 66);
    rt::Gradient lintelShade = vertical(back.y, back.bottom(), {{0x000000, 0, 75}, {0x000000, 60, 35}, {0x000000, 100, 15}});
    fillRect(c, back, lintelShade);
    // Courses and joints of the side walls running back, the joints of the floor slabs, and the
    // shade where the faces meet.
    for (int i = 1; i <= 3; ++i)
        for (int w = 1; w <= 3; ++w) {
            int m0 = w % 4, m1 = (w + 1) % 4;
            double t = w == 2 ? i * 0.3 : i / 4.0;
            if (w == 2 && i == 3) continue;
            rt::Point a = w == 2 ? lerp(P[3], P[7], t) : lerp(P[m0], P[m1], t), b = w == 2 ? lerp(P[2], P[6], t) : lerp(P[m0 + 4], P[m1 + 4], t);
            line(c, a.x, a.y, b.x, b.y, 0x000000, w == 2 ? 0.3 : 0.45, 1.6);
            line(c, a.x, a.y + 2, b.x, b.y + 1, 0xffffff, 0.05, 1);
            rt::Point top = lerp(P[w == 1 ? 1 : 0], P[w == 1 ? 5 : 4], i * 0.25), foot = lerp(P[w == 1 ? 2 : 3], P[w == 1 ? 6 : 7], i * 0.25);
            if (w != 2) line(c, top.x, lerp(top, foot, (i + w) % 4 * 0.25).y, top.x, lerp(top, foot, ((i + w) % 4 + 1) * 0.25).y, 0x000000, 0.4, 1.4);
        }
    for (int k = 0; k < 4; ++k) {
        line(c, P[k].x, P[k].y, P[k + 4].x, P[k + 4].y, 0x000000, 0.14, 9);
        line(c, P[k].x, P[k].y, P[k + 4].x, P[k + 4].y, 0x000000, 0.4, 2);
        line(c, P[k + 4].x, P[k + 4].y, P[(k + 1) % 4 + 4].x, P[(k + 1) % 4 + 4].y, 0x000000, 0.35, 3);
    }
    // Light from the lamp falling in over the lintel: it reaches the front of the floor and the
    // foot of the left wall; the ceiling and the top of the back stay dark.
    rt::Gradient spill = vertical(back.bottom(), fy, 0xe8dcc0, 0.03, 0.2);
    faceOf(2, spill);
    rt::Gradient lower = vertical(back.y + back.height * 0.45, back.bottom(), 0xe8dcc0, 0, 0.08);
    fillRect(c, {back.x, back.y + back.height * 0.45, back.width, back.height * 0.55}, lower);
    face(c, lerp(P[0], P[3], 0.55), lerp(P[4], P[7], 0.6), P[7], P[3], col(0xe8dcc0, 0.05));
    // Dust on the floor, thicker along the walls, and old wax where a candle stood before.
    c.beginPath();
    for (int i = 0; i < 70; ++i) {
        double u = hashNoise(322, i), v = hashNoise(323, i);
        rt::Point p = lerp(lerp(P[3], P[2], u), lerp(P[7], P[6], u), v);
        double rr = 0.5 + hashNoise(324, i) * (1.6 - v);
        c.moveTo(p.x + rr, p.y);
        c.arc(p.x, p.y, rr, 0, 6.2832);
    }
    fillPath(c, 0xc8c0ac, 0.22);
    stains(c, {back.x - 20, back.bottom() - 6, back.width + 40, 24}, 325, 6, 0x9a9484, 0.12);
    for (int i = 0; i < 4; ++i)
        fillCircle(c, back.x + 2 + i * 5 + hashNoise(326, i) * 4, back.bottom() + 4 + hashNoise(327, i) * 6,
                   2 + hashNoise(328, i) * 2.5, 0xd8d0bc, 0.45);
    // A cobweb across the upper right corner.
    c.beginPath();
    for (int i = 0; i < 5; ++i) {
        double a = 1.6 + i * 0.32;
        c.moveTo(r.right() - 2, r.y + 2);
        c.lineTo(r.right() - 2 + std::cos(a) * 70, r.y + 2 + std::sin(a) * 56);
    }
    for (int ring = 1; ring <= 3; ++ring) {
        double rr = ring * 20;
        c.moveTo(r.right() - 2 + std::cos(1.6) * rr, r.y + 2 + std::sin(1.6) * rr * 0.8);
        for (int i = 1; i < 5; ++i) {
            double a = 1.6 + i * 0.32;
            c.lineTo(r.right() - 2 + std::cos(a) * rr, r.y + 2 + std::sin(a) * rr * 0.8 + 3);
        }
    }
    strokePath(c, 0xd8d8d8, 0.16, 1);
    if (frame == 1) {
        // Too dark to make out: only the edge of something boxy on the floor catches a little
        // light, which asks for a light to be brought.
        fillRect(c, r, 0x000000, 0.5);
        rt::Rect box{r.x + 150, r.y + 110, 130, 80};
        strokeRound(c, box, 6, pal::kStoneLight, 0.16, 2);
        line(c, box.x + 8, box.y + 3, box.right() - 8, box.y + 3, pal::kWarm, 0.14, 2);
    } else {
        // The match box's shadow on the floor, and the match laid by it.
        for (int i = 0; i < 3; ++i) {
            c.beginPath();
            c.ellipse(r.x + 212, r.y + 188, 74 - 10 * i, 9 - 2 * i);
            fillPath(c, 0x000000, 0.13);
        }
        c.beginPath();
        c.ellipse(r.x + r.width * 0.3 + 4, r.bottom() - 24, 24, 4);
        fillPath(c, 0x000000, 0.14);
        c.save();
        c.translate(r.x + r.width * 0.3, r.bottom() - 28);
        c.rotate(1.3);
        items::drawItem(c, 15);
        c.restore();
    }
    if (frame >= 3) {
        // The candle burning at the back: its light warms the walls round it.
        warmLight(c, r.x + 67, r.y + 112, 240, 0.42);
        faceOf(3, col(pal::kWarm, 0.06));
    }
    c.restore();
    // The worn front edge of the sill inside the mouth, and the dark rim of the mouth.
    rt::Rect edge{r.x + 2, fy, r.width - 4, r.bottom() - fy};
    fillV(c, edge, pal::kStoneLight, pal::kStoneDark);
    gleam(c, edge.x + 6, edge.y + 1, edge.right() - 6, edge.y + 1, 0.25, 1.2);
    wearScratches(c, edge, 329, 8, 0.16);
    polygonPath(c, lip);
    c.setStroke(col(0x000000, 0.7));
    c.setLineWidth(3);
    c.setLineJoin(rt::LineJoin::Round);
    c.stroke();
}

}  // namespace library::art
