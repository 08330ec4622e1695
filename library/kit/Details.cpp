/*
 * Paints small finishing touches over a surface that is already drawn, using the line and fill
 * helpers of Kit. The irregular ones take their positions, sizes and angles from hashNoise, keyed
 * by a seed and a running index, so nothing is kept between calls. The others follow directly from
 * the caller's coordinates.
 */
#include "library/kit/Details.h"

#include <algorithm>
#include <cmath>

#include "library/kit/Kit.h"

namespace library::kit {

double hashNoise(int a, int b) {
    // Unsigned arithmetic wraps on overflow, so negative or large inputs are fine. Without the
    // added constant the pair (0, 0) would stay 0 throughout.
    unsigned h = static_cast<unsigned>(a) * 2246822519u + static_cast<unsigned>(b) * 3266489917u + 0x9e3779b9u;
    h = (h ^ (h >> 15)) * 2654435761u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

void wearScratches(rt::Canvas& c, const rt::Rect& r, int seed, int count, double alpha) {
    for (int i = 0; i < count; ++i) {
        // Each scratch has four indices of its own, so raising count adds scratches without moving
        // the earlier ones.
        double x = r.x + hashNoise(seed, i * 4) * r.width, y = r.y + hashNoise(seed, i * 4 + 1) * r.height;
        double len = 6 + hashNoise(seed, i * 4 + 2) * smaller(r.width, r.height) * 0.25;
        double a = -0.6 + hashNoise(seed, i * 4 + 3) * 1.2;
        double dx = std::cos(a) * len, dy = std::sin(a) * len;
        // The start lies inside r but the end may not, so it is held to the edges; clamp needs r
        // to have no negative side.
        double x1 = std::clamp(x + dx, r.x, r.right()), y1 = std::clamp(y + dy, r.y, r.bottom());
        line(c, x + 0.8, y + 0.8, x1 + 0.8, y1 + 0.8, 0x000000, alpha, 1);
        line(c, x, y, x1, y1, 0xffffff, alpha, 0.8);
    }
}

void woodGrain(rt::Canvas& c, const rt::Rect& r, int seed, bool vert, double alpha) {
    clipRect(c, r.x, r.y, r.width, r.height);
    double span = vert ? r.width : r.height, length = vert ? r.height : r.width;
    int lines = larger(3, static_cast<int>(span / 5));
    c.setStroke(col(0x1a0f08, alpha));
    c.setLineWidth(1);
    c.beginPath();
    for (int i = 0; i < lines; ++i) {
        // Line i starts from its own strip, 0.3 to 0.8 of the way across, before the wave is
        // added.
        double o = (i + 0.3 + hashNoise(seed, i) * 0.5) * span / lines;
        double wave = 1.5 + hashNoise(seed + 1, i) * 3, phase = hashNoise(seed + 2, i) * 6.28;
        for (int k = 0; k <= 12; ++k) {
            double t = k / 12.0 * length, d = o + std::sin(phase + t / 40) * wave;
            double x = vert ? r.x + d : r.x + t, y = vert ? r.y + t : r.y + d;
            if (k == 0) c.moveTo(x, y);
            else c.lineTo(x, y);
        }
    }
    c.stroke();
    // A knot where the grain bends round.
    if (span > 24 && length > 60) {
        double t = (0.25 + hashNoise(seed, 99) * 0.5) * length, o = (0.3 + hashNoise(seed, 98) * 0.4) * span;
        double x = vert ? r.x + o : r.x + t, y = vert ? r.y + t : r.y + o;
        // The longer radius follows the grain.
        double rx = vert ? 4 : 9, ry = vert ? 9 : 4;
        c.beginPath();
        c.ellipse(x, y, rx, ry);
        c.setFill(col(0x1a0f08, alpha * 2));
        c.fill();
        c.beginPath();
        c.ellipse(x, y, rx + 4, ry + 4);
        c.setStroke(col(0x1a0f08, alpha));
        c.stroke();
    }
    // Undoes the save made by clipRect.
    c.restore();
}

void rivetRow(rt::Canvas& c, double x0, double y0, double x1, double y1, int count, double r) {
    for (int i = 0; i < count; ++i) {
        // A single rivet sits midway, which also avoids 0 / 0; three get t of 0, 0.5 and 1.
        double t = count == 1 ? 0.5 : double(i) / (count - 1);
        bolt(c, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r);
    }
}

void bevel(rt::Canvas& c, const rt::Rect& r, double w, double light, double dark) {
    fillRect(c, {r.x, r.y, r.width, w}, 0xffffff, light);
    // The four strips meet without overlapping, since translucent paint laid twice would show at
    // the corners.
    fillRect(c, {r.x, r.y + w, w, r.height - w}, 0xffffff, light * 0.6);
    fillRect(c, {r.x + w, r.bottom() - w, r.width - w, w}, 0x000000, dark);
    fillRect(c, {r.right() - w, r.y + w, w, r.height - 2 * w}, 0x000000, dark * 0.8);
}

void ovalShadow(rt::Canvas& c, double cx, double cy, double rx, double ry, double alpha) {
    for (int i = 3; i >= 1; --i) {
        // Three ovals at 1, 0.9 and 0.8 of rx overlap towards the middle: alpha 0.5 builds up to
        // about 0.42 there.
        double g = i / 3.0;
        c.beginPath();
        c.ellipse(cx, cy, rx * (0.7 + 0.3 * g), ry * (0.6 + 0.4 * g));
        c.setFill(col(0x000000, alpha / 3));
        c.fill();
    }
}

void stains(rt::Canvas& c, const rt::Rect& r, int seed, int count, std::uint32_t colour, double alpha) {
    for (int i = 0; i < count; ++i) {
        double x = r.x + hashNoise(seed, i * 3) * r.width, y = r.y + hashNoise(seed, i * 3 + 1) * r.height;
        double rad = 6 + hashNoise(seed, i * 3 + 2) * smaller(r.width, r.height) * 0.18;
        fillCircle(c, x, y, rad, radial(x, y, rad, colour, alpha, 0));
    }
}

void gleam(rt::Canvas& c, double x0, double y0, double x1, double y1, double alpha, double width) {
    line(c, x0, y0, x1, y1, 0xffffff, alpha * 0.35, width * 2.5);
    line(c, x0, y0, x1, y1, 0xffffff, alpha, width);
}

}  // namespace library::kit
