// The night outside the prison, seen from the top of its outer wall: the sky with a band of
// faint stars, brighter stars here and there and the moon in its halo behind a thin cloud, a
// watchtower's searchlight sweeping up into the sky, hills under a ground mist, the small town
// beyond them with its warm lights, the road that leads there past a few lamps, and the
// barbed-wire coil on the wall's coping in front. Cold moonlight everywhere, the town and the
// road lamps the one warm light. Every irregularity comes from a fixed seed.
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "library/art/ViewPictures.h"
#include "library/kit/Details.h"
#include "library/kit/Kit.h"
#include "library/kit/Textures.h"
#include "library/kit/Words.h"

namespace library::art {

using namespace library::kit;

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kMoonX = 650, kMoonY = 92, kMoonR = 30;
constexpr double kHorizon = 318;   // the far hills' foot, where the town stands
constexpr double kCoping = 436;    // the top of the wall in front
constexpr double kLampX = 172, kLampY = 174;  // the searchlight's lens
constexpr double kBeamX = 395, kBeamY = -30;  // where its beam leaves the picture

rt::Gradient stops(rt::Gradient g, std::initializer_list<rt::Gradient::Stop> s) {
    g.stops = s;
    return g;
}

// A soft round glow of one colour fading out to its rim.
void glow(rt::Canvas& c, double x, double y, double r, std::uint32_t colour, double alpha) {
    fillRect(c, x - r, y - r, 2 * r, 2 * r, radial(x, y, r, colour, alpha, 0));
}

void sky(rt::Canvas& c) {
    fillRect(c, 0, 0, 800, 480, vertical(0, kHorizon + 20, {{0x050912, 0, 100}, {0x0d1a31, 50, 100}, {0x22365a, 85, 100}, {0x34486a, 100, 100}}));
    // A faint band of the galaxy across the sky, from the lower left to the upper right.
    for (int i = 0; i < 7; ++i) {
        double x = 60 + i * 95, y = 250 - i * 34;
        glow(c, x, y, 110, 0x9fb4d8, 0.07);
    }
    // Stars: most of them dim, a few bright with a soft glow and rays; fewer and paler towards
    // the horizon's haze, none inside the moon's glare. The band holds a dust of tiny ones.
    for (int i = 0; i < 260; ++i) {
        double x, y;
        if (i < 150) {
            x = hashNoise(71, i) * 800;
            y = std::pow(hashNoise(72, i), 1.3) * (kHorizon - 20);
        } else {
            double s = hashNoise(75, i);
            x = 20 + s * 680 + (hashNoise(76, i) - 0.5) * 90;
            y = 270 - s * 250 + (hashNoise(77, i) - 0.5) * 80;
        }
        bool glare = std::hypot(x - kMoonX, y - kMoonY) < 80 || std::hypot(x - kLampX, y - kLampY) < 36;
        if (glare || y > kHorizon - 8 || y < 0) continue;
        double b = i < 150 ? std::pow(hashNoise(73, i), 3) : 0.05 * hashNoise(73, i);
        double a = (0.3 + 0.7 * b) * (1 - 0.55 * y / kHorizon);
        std::uint32_t tint = hashNoise(74, i) < 0.3 ? 0xfff1d8 : 0xdde8ff;
        double r = 0.55 + 1.3 * b;
        if (b > 0.55) {
            glow(c, x, y, r * 5, tint, 0.35 * a);
            line(c, x - r * 4, y, x + r * 4, y, tint, 0.45 * a, 0.7);
            line(c, x, y - r * 4, x, y + r * 4, tint, 0.45 * a, 0.7);
        }
        fillCircle(c, x, y, r, tint, a);
    }
}

void moon(rt::Canvas& c) {
    const double x = kMoonX, y = kMoonY, r = kMoonR;
    glow(c, x, y, 230, 0xc9d6ec, 0.2);
    rt::Gradient halo = radial(x, y, 90, 0xf1efe2, 0.55, 0);
    halo.stops.insert(halo.stops.begin() + 1, rt::Gradient::Stop{0.34, col(0xe9ecef, 0.32)});
    fillRect(c, {x - 90, y - 90, 180, 180}, halo);
    // The disc lit a little more on its upper left, its seas darker, its rim soft.
    rt::Gradient disc = radial(x - 9, y - 10, r * 1.5, 0xfffcef, 0xd6cfb4);
    fillCircle(c, x, y, r, disc);
    for (int i = 0; i < 7; ++i) {
        double a = hashNoise(81, i) * 2 * kPi, d = std::sqrt(hashNoise(82, i)) * r * 0.62;
        fillCircle(c, x + std::cos(a) * d, y + std::sin(a) * d, r * (0.12 + 0.2 * hashNoise(83, i)), 0xa9a48e, 0.22);
    }
    c.beginPath();
    c.arc(x, y, r - 1, 0, 2 * kPi);
    strokePath(c, 0x9a947e, 0.35, 2);
}

// A long thin cloud: overlapping lobes filled as one shape, dark below a rim lit where the
// moon is near.
void cloud(rt::Canvas& c, double x, double y, double width, int seed) {
    double lit = larger(0.0, 1 - std::abs(x + width / 2 - kMoonX) / 260);
    for (int pass = 0; pass < 2; ++pass) {
        c.beginPath();
        for (int i = 0; i < 9; ++i) {
            double cx = x + width * (i + 0.5) / 9 + (hashNoise(seed, i) - 0.5) * 18;
            double rx = width / 9 * (0.9 + hashNoise(seed + 1, i) * 0.8), ry = 5 + hashNoise(seed + 2, i) * 6;
            double cy = y - ry * 0.3 - (pass == 0 ? 2 : 0);
            c.moveTo(cx + rx, cy);
            c.ellipse(cx, cy, rx, ry);
        }
        fillPath(c, pass == 0 ? col(0xb9c6d8, 0.1 + 0.3 * lit) : col(0x1c2840, 0.6));
    }
}

// The searchlight's beam from the tower's lamp up into the sky: a wide soft cone and a brighter
// core, fading with distance.

void beam(rt::Canvas& c, double lx, double ly) {
    const double ex = kBeamX, ey = kBeamY;
    for (auto [spread, alpha] : {std::pair{70.0, 0.09}, std::pair{30.0, 0.16}}) {
        double dx = ex - lx, dy = ey - ly, len = std::hypot(dx, dy), nx = -dy / len, ny = dx / len;
        c.beginPath();
        c.moveTo(lx + nx * 6, ly + ny * 6);
        c.lineTo(ex + nx * spread, ey + ny * spread);
        c.lineTo(ex - nx * spread, ey - ny * spread);
        c.lineTo(lx - nx * 6, ly - ny * 6);
        c.closePath();
        rt::Gradient g;
        g.x0 = lx;
        g.y0 = ly;
        g.x1 = ex;
        g.y1 = ey;
        fillPath(c, stops(g, {{0, col(0xe8f0ff, alpha * 2.2)}, {0.35, col(0xdbe6fa, alpha)}, {1, col(0xdbe6fa, 0)}}));
    }
    glow(c, lx, ly, 26, 0xf4f8ff, 0.7);
    // The lens, seen a little from the side.
    c.save();
    c.translate(lx, ly);
    c.rotate(std::atan2(ey - ly, ex - lx));
    c.beginPath();
    c.ellipse(0, 0, 2.5, 7);
    fillPath(c, 0xffffff);
    c.restore();
}

// A ridge across the stage: a filled silhouette whose top is a sum of slow waves.
void ridge(rt::Canvas& c, double base, double height, int seed, const rt::Paint& fill, const rt::Color& rim) {
    auto top = [&](double x) {
        return base - height * (0.55 + 0.3 * std::sin(x * 0.009 + seed) + 0.15 * std::sin(x * 0.031 + seed * 2.0) +
                                0.06 * std::sin(x * 0.11 + seed * 3.0));
    };
    c.beginPath();
    c.moveTo(0, 480);
    for (double x = 0; x <= 800; x += 10) c.lineTo(x, top(x));
    c.lineTo(800, 480);
    c.closePath();
    fillPath(c, fill);
    c.beginPath();
    c.moveTo(0, top(0));
    for (double x = 10; x <= 800; x += 10) c.lineTo(x, top(x));
    strokePath(c, rim, 1.2);
}

void mist(rt::Canvas& c, double y, double h, double alpha) {
    rt::Gradient g;
    g.y0 = y;
    g.y1 = y + h;
    fillRect(c, {0, y, 800, h}, stops(g, {{0, col(0x8096b8, 0)}, {0.5, col(0x8096b8, alpha)}, {1, col(0x8096b8, 0)}}));
}

// The town at the hills' foot: clusters of gabled houses and a church tower against the mist,
// lit windows, the warm haze over it.
void town(rt::Canvas& c) {
    glow(c, 620, kHorizon, 180, pal::kWarmDeep, 0.3);
    c.beginPath();
    double x = 500;
    for (int i = 0; x < 745; ++i) {
        double w = 8 + hashNoise(91, i) * 10, near = 1 - std::abs(x - 615) / 160;
        double h = 4 + hashNoise(92, i) * 9 * near, base = kHorizon + 5 - 6 * near;
        c.rect(x, base - h, w, h + 8);
        c.moveTo(x - 1, base - h);
        c.lineTo(x + w / 2, base - h - w * 0.45);
        c.lineTo(x + w + 1, base - h);
        c.closePath();
        // A gap now and then between the clusters.
        x += w - 1 + (hashNoise(97, i) < 0.2 ? 6 + hashNoise(98, i) * 14 : 0);
    }
    c.rect(604, kHorizon - 34, 7, 34);  // the church tower and its spire
    c.moveTo(602, kHorizon - 34);
    c.lineTo(607.5, kHorizon - 50);
    c.lineTo(613, kHorizon - 34);
    c.closePath();
    fillPath(c, 0x0e1524);
    for (int i = 0; i < 40; ++i) {
        double wx = 504 + hashNoise(93, i) * 236, near = 1 - std::abs(wx - 615) / 160;
        double wy = kHorizon + 1 - 6 * near - hashNoise(94, i) * (2 + 7 * near);
        double a = 0.55 + 0.45 * hashNoise(95, i);
        fillRect(c, {wx, wy, 1.8, 1.6}, hashNoise(96, i) < 0.3 ? 0xffe3a0 : pal::kWarm, a);
        if (i % 5 == 0) glow(c, wx + 1, wy + 1, 5, pal::kWarm, 0.35 * a);
    }
    fillCircle(c, 607.5, kHorizon - 24, 1.6, 0xffe3a0, 0.9);  // the lit clock face
}

// The road from the foot of the wall to the town: pale under the moon, two worn wheel tracks,
// a few lamps along it, each smaller with distance.
// A point of the road, s from 0 at the wall to 1 at the town, `side` half-widths off its middle:
// it narrows as it goes.
rt::Point roadAt(double s, double side) {
    double bx = (1 - s) * (1 - s) * 660 + 2 * s * (1 - s) * 470 + s * s * 612;
    double by = (1 - s) * (1 - s) * 480 + 2 * s * (1 - s) * 384 + s * s * (kHorizon + 4);
    return {bx + side * (70 * (1 - s) * (1 - s) + 2), by};
}

// A line along the road, from the wall to the town (or back), joined to the path so far.
void alongRoad(rt::Canvas& c, double side, bool back, bool start) {
    for (int i = 0; i <= 24; ++i) {
        rt::Point p = roadAt(back ? 1 - i / 24.0 : i / 24.0, side);
        start && i == 0 ? c.moveTo(p.x, p.y) : c.lineTo(p.x, p.y);
    }
}

void road(rt::Canvas& c) {
    c.beginPath();
    alongRoad(c, -1, false, true);
    alongRoad(c, 1, true, false);
    c.closePath();
    fillPath(c, vertical(kHorizon, 470, 0x5c6b82, 0x2c3546));
    c.beginPath();
    for (double side : {-0.45, 0.45}) alongRoad(c, side, false, true);
    strokePath(c, 0x151b26, 0.5, 2.5);
    for (int i = 0; i < 4; ++i) {
        double s = 0.3 + i * 0.17;
        rt::Point p = roadAt(s, 1.25);
        double k = 1 - s * 0.8, h = 26 * k;
        line(c, p.x, p.y, p.x, p.y - h, 0x0a0e15, 1, 1.6 * k + 0.4);
        glow(c, p.x, p.y - h, 40 * k, pal::kWarm, 0.32);
        fillCircle(c, p.x, p.y - h, 1.8 * k + 0.6, 0xffe6a8);
        c.beginPath();
        c.ellipse(p.x - 4 * k, p.y + 1, 22 * k, 5 * k);
        fillPath(c, pal::kWarm, 0.12);
    }
}

// Dark pines along the near hills.
void trees(rt::Canvas& c) {
    c.beginPath();
    for (int i = 0; i < 34; ++i) {
        double x = hashNoise(101, i) * 800;
        if (x > 500 && x < 600) continue;  // the road's way through
        double y = 372 + hashNoise(102, i) * 22 + std::sin(x * 0.012) * 6, h = 16 + hashNoise(103, i) * 22;
        c.moveTo(x, y - h);
        c.lineTo(x + h * 0.28, y);
        c.lineTo(x - h * 0.28, y);
        c.closePath();
    }
    fillPath(c, 0x070b12);
}

// The watchtower on the wall to the left, in the moon's cold rim light; its lamp is where the
// beam starts.
void tower(rt::Canvas& c) {
    const double l = 26, r = 150, cabTop = 150, cabBottom = 214;
    c.beginPath();  // legs and their cross braces
    for (auto [x0, x1] : {std::pair{l + 6, l + 22}, std::pair{r - 6, r - 22}}) {
        c.moveTo(x0, kCoping);
        c.lineTo(x1, cabBottom);
    }
    for (int i = 0; i < 3; ++i) {
        double y0 = kCoping - i * 74, y1 = y0 - 74;
        double a = l + 6 + 16 * (kCoping - y0) / (kCoping - cabBottom), b = l + 6 + 16 * (kCoping - y1) / (kCoping - cabBottom);
        c.moveTo(a, y0);
        c.lineTo(r + l - b, larger(y1, cabBottom));
        c.moveTo(r + l - a, y0);
        c.lineTo(b, larger(y1, cabBottom));
    }
    strokePath(c, 0x0b0f16, 1, 5);
    fillRect(c, l - 6, cabBottom, r - l + 12, 7, 0x0b0f16);  // the platform
    fillRect(c, l, cabTop, r - l, cabBottom - cabTop, vertical(cabTop, cabBottom, 0x1a2130, 0x0e131c));
    planks(c, {l, cabTop + 30, r - l, cabBottom - cabTop - 30}, true, 12);
    fillRect(c, l, cabTop + 30, r - l, cabBottom - cabTop - 30, 0x0b0f16, 0.75);
    fillRect(c, l + 10, cabTop + 6, r - l - 20, 22, 0x05070b);  // the window band
    for (double x = l + 10; x <= r - 10; x += 26) fillRect(c, x, cabTop + 4, 3, 26, 0x141a25);
    c.beginPath();  // the roof
    c.moveTo(l - 14, cabTop + 2);
    c.lineTo((l + r) / 2, cabTop - 38);
    c.lineTo(r + 14, cabTop + 2);
    c.closePath();
    fillPath(c, 0x0b0f16);
    // The moon's rim light on the right-hand edges.
    line(c, (l + r) / 2, cabTop - 38, r + 14, cabTop + 2, 0xb4c3da, 0.45, 1.5);
    line(c, r, cabTop + 2, r, cabBottom, 0xb4c3da, 0.3, 1.2);
    line(c, r - 6, kCoping, r - 22, cabBottom + 7, 0xb4c3da, 0.22, 1.2);
    // The searchlight on its bracket at the corner, turned up and out along its beam.
    fillRect(c, r - 2, cabTop + 38, 14, 5, 0x0b0f16);
    c.save();
    c.translate(kLampX, kLampY);
    c.rotate(std::atan2(kBeamY - kLampY, kBeamX - kLampX));
    fillRound(c, -20, -8, 20, 16, 3, 0x161c27);
    fillRect(c, -20, -8, 20, 3, 0xb4c3da, 0.3);
    c.restore();
}

// The coping of the wall across the front, seen from above, and the barbed-wire coil on its
// iron posts.
void wallTop(rt::Canvas& c) {
    rt::Rect face{0, kCoping + 12, 800, 480 - kCoping - 12};
    roughStone(c, face, 57, 30, 76);
    fillRect(c, face, 0x060a12, 0.62);
    rt::Rect top{0, kCoping, 800, 12};
    fillV(c, top, 0x56637a, 0x2b3342);
    for (int i = 0; i < 12; ++i) fillRect(c, i * 72 + hashNoise(111, i) * 20.0, top.y, 1.5, top.height, 0x0e121a, 0.6);
    line(c, 0, kCoping + 0.5, 800, kCoping + 0.5, 0xc3cfe2, 0.4, 1);
    // Posts, bent outwards at the top, and the two straight strands between them.
    c.beginPath();
    for (double x = 205; x < 800; x += 190) {
        c.moveTo(x, kCoping + 2);
        c.lineTo(x, kCoping - 30);
        c.lineTo(x + 14, kCoping - 52);
    }
    strokePath(c, 0x0d1119, 1, 4);
    for (double y : {kCoping - 30, kCoping - 50}) line(c, 160, y, 800, y + 2, 0x5a6474, 0.8, 1);
    // The coil: loops seen a little from the side, a dark shadowed stroke under a moonlit one,
    // and barbs where the loops cross.
    for (int pass = 0; pass < 2; ++pass) {
        c.beginPath();
        for (double x = 160; x < 820; x += 15) {
            double wob = (hashNoise(121, int(x)) - 0.5) * 3;
            c.moveTo(x + 9, kCoping - 24 + wob);
            c.ellipse(x, kCoping - 24 + wob, 9, 19);
        }
        strokePath(c, pass == 0 ? col(0x05070b, 0.8) : col(0x9aa6b8, 0.7), pass == 0 ? 2.4 : 0.9);
    }
    c.beginPath();
    for (double x = 167; x < 820; x += 15)
        for (double y : {kCoping - 42, kCoping - 6}) {
            c.moveTo(x - 3, y - 3);
            c.lineTo(x + 3, y + 3);
            c.moveTo(x + 3, y - 3);
            c.lineTo(x - 3, y + 3);
        }
    strokePath(c, 0x8d99ab, 0.75, 0.9);
}

}  // namespace

void nightOutside(rt::Canvas& c) {
    sky(c);
    moon(c);
    cloud(c, 520, 112, 260, 130);
    cloud(c, 40, 64, 170, 140);
    ridge(c, kHorizon - 6, 80, 11, col(0x22324f), col(0x9cb0cf, 0.12));
    mist(c, kHorizon - 50, 50, 0.14);
    ridge(c, kHorizon + 4, 46, 3, vertical(kHorizon - 50, kHorizon, 0x1b2840, 0x18243a), col(0x9cb0cf, 0.22));
    mist(c, kHorizon - 26, 44, 0.22);
    town(c);
    mist(c, kHorizon - 4, 16, 0.2);
    ridge(c, 392, 40, 7, vertical(350, 480, 0x0f1724, 0x0a0f18), col(0x7f93b2, 0.18));
    mist(c, 372, 40, 0.08);
    road(c);
    trees(c);
    tower(c);
    beam(c, kLampX, kLampY);
    wallTop(c);
    // The picture's edges darker, its centre (where the end view writes) clear.
    rt::Gradient g = radial(400, 220, 560, 0x000000, 0, 0.5);
    g.stops.insert(g.stops.begin() + 1, rt::Gradient::Stop{0.55, col(0x000000, 0)});
    fillRect(c, {0, 0, 800, 480}, g);
}

void escapedTitle(rt::Canvas& c, int language) {
    fillRound(c, 200, 60, 400, 90, 18, 0x0b0c0f, 0.62);
    strokeRound(c, 200, 60, 400, 90, 18, pal::kRust, 0.7, 2);
    label(c, word(Word::Escaped, language), 400, 76, 46, pal::kWarm, Align::Center, true);
}

}  // namespace library::art
