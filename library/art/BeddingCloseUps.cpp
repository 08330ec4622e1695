// The bunk's pillow and the pillow close-up: the same pale cotton pillow and olive ticking
// mattress as the bunk shows, seen near.
#include <cmath>

#include "library/art/ObjectCloseUps.h"
#include "library/art/ViewPictures.h"
#include "library/kit/Details.h"
#include "library/kit/Kit.h"
#include "library/kit/Textures.h"

namespace library::art {

using namespace library::kit;

namespace {

// The pillow's outline: four pinched corners, each edge bulging out between them as far as the
// rectangle's edge; `in` draws it that much further inside (the seam).
void pillowPath(rt::Canvas& c, const rt::Rect& r, double in) {
    double bt = r.height * 0.13 - in * 0.3, bs = r.width * 0.045 - in * 0.3;
    double x0 = r.x + bs + in, x1 = r.right() - bs - in, y0 = r.y + bt + in, y1 = r.bottom() - bt - in;
    double k = 4.0 / 3;
    c.beginPath();
    c.moveTo(x0, y0);
    c.bezierCurveTo(x0 + (x1 - x0) * 0.3, y0 - bt * k, x0 + (x1 - x0) * 0.7, y0 - bt * k, x1, y0);
    c.bezierCurveTo(x1 + bs * k, y0 + (y1 - y0) * 0.3, x1 + bs * k, y0 + (y1 - y0) * 0.7, x1, y1);
    c.bezierCurveTo(x0 + (x1 - x0) * 0.7, y1 + bt * k, x0 + (x1 - x0) * 0.3, y1 + bt * k, x0, y1);
    c.bezierCurveTo(x0 - bs * k, y0 + (y1 - y0) * 0.7, x0 - bs * k, y0 + (y1 - y0) * 0.3, x0, y0);
    c.closePath();
}

// A fold in cloth: a soft shade with a lit ridge beside it, along a curve.
void fold(rt::Canvas& c, double x0, double y0, double mx, double my, double x1, double y1, double w) {
    // Two widths of shade make its edge soft; the ridge lies along its lit side.
    const double width[] = {w * 2.6, w * 1.2, w * 0.5}, offset[] = {0, 0, w * 0.8};
    const rt::Color colour[] = {col(0x5e5848, 0.07), col(0x5e5848, 0.12), col(0xffffff, 0.2)};
    for (int k = 0; k < 3; ++k) {
        c.beginPath();
        c.moveTo(x0, y0 + offset[k]);
        c.quadraticCurveTo(mx, my + offset[k], x1, y1 + offset[k]);
        c.setStroke(colour[k]);
        c.setLineWidth(width[k]);
        c.setLineCap(rt::LineCap::Round);
        c.stroke();
    }
}

}  // namespace

void pillow(rt::Canvas& c, const rt::Rect& r) {
    const double w = r.width, h = r.height, cx = r.x + w / 2, cy = r.y + h / 2;
    // Where it presses on the mattress: a soft shade that is darkest at the foot, to the left
    // (the lamp stands to the upper right).
    contactShadow(c, cx - w * 0.02, r.bottom() - h * 0.08, w * 0.52, h * 0.18, 0.14);  // faint: no part of the tap target
    pillowPath(c, r, 0);
    fillPath(c, vertical(r.y, r.bottom(), 0xd8d1bd, 0x9c9482));
    c.save();
    pillowPath(c, r, 0);
    c.clip();
    // Faded ticking: pairs of blue-grey stripes, bowed by the stuffing.
    const double step = w / 15;
    for (int i = 1; i < 15; ++i) {
        double x = r.x + i * step, bow = (x - cx) * 0.05;
        for (int k = 0; k < 2; ++k) {
            c.beginPath();
            c.moveTo(x + k * step * 0.3, r.y);
            c.quadraticCurveTo(x + k * step * 0.3 + bow, cy, x + k * step * 0.3, r.bottom());
            strokePath(c, 0x5a6a7a, k == 0 ? 0.1 : 0.16, k == 0 ? step * 0.2 : larger(0.8, step * 0.05));
        }
    }
    // Its volume: lit on top towards the lamp, rolling away into shade at the edges and foot.
    fillRect(c, r, radial(r.x + w * 0.6, r.y + h * 0.34, w * 0.45, 0xffffff, 0.4, 0));
    // The dome of the stuffing: layers inside one another, each a little paler.
    for (int i = 1; i <= 6; ++i) {
        pillowPath(c, {r.x + w * 0.012 * i, r.y + h * 0.05 * i, w * (1 - 0.024 * i), h * (1 - 0.085 * i)}, 0);
        fillPath(c, 0xfffdf4, 0.075);
    }
    // The near side, rounding down to the mattress, in its own shade under a lit ridge.
    rt::Gradient foot = vertical(r.y + h * 0.62, r.bottom(), {{0x2a2418, 0, 0}, {0x2a2418, 55, 12}, {0x2a2418, 100, 34}});
    fillRect(c, r, foot);
    c.beginPath();
    c.moveTo(r.x + w * 0.12, r.y + h * 0.74);
    c.quadraticCurveTo(cx, r.y + h * 0.84, r.right() - w * 0.12, r.y + h * 0.74);
    strokePath(c, 0xffffff, 0.14, h * 0.05);
    // The hollow where the head lay, its lower lip catching the light, and the folds the
    // stuffing makes, gathered at each pinched corner and across the middle.
    double hx = r.x + w * 0.46, hy = r.y + h * 0.5;
    c.beginPath();
    c.ellipse(hx, hy, w * 0.22, h * 0.24);
    fillPath(c, radial(hx, hy, w * 0.22, 0x5e5848, 0.22, 0));
    fold(c, hx - w * 0.16, hy + h * 0.2, hx, hy + h * 0.3, hx + w * 0.17, hy + h * 0.17, h * 0.03);
    const double fw = larger(1.2, h * 0.035);
    // Each pinched corner gathers the cloth into wrinkles fanning in towards the middle.
    for (int corner = 0; corner < 4; ++corner) {
        double sx = corner % 2 ? 1 : -1, sy = corner < 2 ? -1 : 1;
        double px = cx + sx * (w / 2 - w * 0.04), py = cy + sy * (h / 2 - h * 0.1);
        for (int k = 0; k < 3; ++k) {
            double a = std::atan2(-sy * h * (0.2 + 0.25 * k), -sx * w * 0.2), len = h * (0.42 - 0.08 * k);
            double ex = px + std::cos(a) * len * 1.6, ey = py + std::sin(a) * len * 0.8;
            fold(c, px, py, (px + ex) / 2 + sy * len * 0.12, (py + ey) / 2 - sx * len * 0.08, ex, ey, fw);
        }
    }
    fold(c, hx - w * 0.3, hy - h * 0.18, hx - w * 0.12, hy - h * 0.3, hx + w * 0.05, hy - h * 0.2, fw);
    fold(c, hx + w * 0.12, hy - h * 0.05, hx + w * 0.25, hy - h * 0.2, hx + w * 0.4, hy - h * 0.12, fw);
    stains(c, {r.x + w * 0.1, r.y + h * 0.2, w * 0.8, h * 0.6}, int(w), 4, 0x9a8650, 0.14);
    c.restore();
    // The seam round the edge: a welt a little inside the outline, lit above, with its stitches.
    const double in = larger(3.0, h * 0.07);
    pillowPath(c, r, in);
    strokePath(c, 0x5e5848, 0.4, larger(1.2, h * 0.018));
    pillowPath(c, r, in + larger(1.0, h * 0.012));
    strokePath(c, 0xffffff, 0.22, larger(0.8, h * 0.01));
    pillowPath(c, r, in - larger(1.0, h * 0.015));
    c.setLineDash({larger(1.5, h * 0.025), larger(1.5, h * 0.025)});
    strokePath(c, 0x4a4436, 0.35, 0.8);
    c.setLineDash({});
    pillowPath(c, r, 0);
    strokePath(c, 0x3a3428, 0.45, 1.2);
}

void pillowCloseUp(rt::Canvas& c) {
    // The head of the bunk as the bunk close-up shows it, 2.2 times nearer: its mattress, piped
    // seam and tufts, and the iron post at the head.
    constexpr double k = 2.2;
    c.save();
    c.translate(130 - 160 * k, -35 * k);
    c.scale(k, k);
    mattressCover(c, {170, 50, 600, 240}, 18, 33, true);
    fillH(c, 152, 34, 16, 372, pal::kIronLight, pal::kIronDark);
    fillRect(c, 155, 34, 2, 372, 0xffffff, 0.18);
    fillCircle(c, 160, 32, 11, radial(157, 28, 13, pal::kIronLight, pal::kIronDark));
    rust(c, 152, 60, 16, 330, 152, 0.7);
    c.restore();
    // The hollow the pillow left in the mattress, where the phone lay under it: a soft dent,
    // the cover drawn into it in creases, its near rim lit.
    const double hx = 470, hy = 236;
    contactShadow(c, hx, hy, 240, 84, 0.3);
    for (int i = 0; i < 6; ++i) {
        double a = -2.7 + i * 1.05, r0 = 0.55, r1 = 0.95;
        double x0 = hx + std::cos(a) * 230 * r0, y0 = hy + std::sin(a) * 78 * r0;
        double x1 = hx + std::cos(a + 0.2) * 230 * r1, y1 = hy + std::sin(a + 0.2) * 78 * r1;
        c.beginPath();
        c.moveTo(x0, y0);
        c.quadraticCurveTo((x0 + x1) / 2 + std::sin(a) * 14, (y0 + y1) / 2 - std::cos(a) * 6, x1, y1);
        strokePath(c, 0x1e1c16, 0.12, 7);
    }
    // A feather worked out through the seam.
    c.save();
    c.translate(300, 352);
    c.rotate(-0.5);
    line(c, -26, 0, 26, 0, 0xd8d2c0, 0.8, 1.5);
    c.beginPath();
    for (int i = 0; i < 12; ++i) {
        double x = -20 + i * 3.8, len = 9 * std::sin((i + 1) * 3.14159 / 13);
        c.moveTo(x, 0);
        c.lineTo(x + 5, -len);
        c.moveTo(x, 0);
        c.lineTo(x + 5, len);
    }
    strokePath(c, 0xe8e2d0, 0.55, 1);
    c.restore();
    // The pillow, shoved back against the wall at the head, its near edge lifted off the cover:
    // the mattress darkens in the gap under that edge.
    fillRect(c, 130, 0, 670, 480, radial(470, 230, 430, 0x000000, 0, 0.45));
    fillRect(c, 200, 150, 540, 50, radial(470, 172, 280, 0x000000, 0.3, 0));
    c.save();
    c.translate(470, 98);
    c.rotate(-0.025);
    shadow(c, {-225, -58, 450, 136}, 50, 26, 16, 0.45);
    pillow(c, {-240, -80, 480, 156});
    c.restore();
    warmLight(c, 640, 60, 320, 0.14);
}

}  // namespace library::art
