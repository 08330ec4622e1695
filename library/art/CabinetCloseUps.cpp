// The wall cabinet close-up: a riveted steel box bolted to the stone, its door hung on three
// hinges, held by four hex bolts and a lock, with the safe's code painted inside.
#include <cmath>

#include "library/art/ObjectCloseUps.h"
#include "library/kit/Details.h"
#include "library/kit/Kit.h"
#include "library/kit/Textures.h"
#include "library/views/Hints.h"

namespace library::art {

using namespace library::kit;

namespace {

// The four bolts' centres in the bolts' own box, and where that box lies in the cabinet's.
constexpr double kBoltX[] = {18, 72, 18, 72}, kBoltY[] = {16, 16, 54, 54};
constexpr double kBoltsAtX = 40, kBoltsAtY = 100, kLockAtX = 250, kLockAtY = 100;

void hexagon(rt::Canvas& c, double x, double y, double r, double turn) {
    c.beginPath();
    for (int k = 0; k < 6; ++k) {
        double a = turn + k * 3.14159265 / 3;
        if (k == 0) c.moveTo(x + std::cos(a) * r, y + std::sin(a) * r);
        else c.lineTo(x + std::cos(a) * r, y + std::sin(a) * r);
    }
    c.closePath();
}

// One hex bolt on its washer, rust creeping out from under it.
void hexBolt(rt::Canvas& c, double x, double y, double turn) {
    fillCircle(c, x, y, 15, radial(x, y, 15, pal::kRust, 0.5, 0));
    fillCircle(c, x - 1, y + 2, 13, 0x000000, 0.45);
    fillCircle(c, x, y, 12.5, radial(x + 3, y - 3, 15, 0x9aa0a6, 0x3a3f44));
    hexagon(c, x - 1, y + 2, 10, turn);
    fillPath(c, 0x000000, 0.5);
    hexagon(c, x, y, 10, turn);
    fillPath(c, radial(x + 3, y - 4, 13, pal::kIronLight, pal::kIronDark));
    strokePath(c, 0x15171a, 0.8, 1.2);
    // The chamfer of the head and the threaded tip standing out of it.
    c.beginPath();
    c.arc(x, y, 7.5, 0, 6.2832);
    strokePath(c, 0xffffff, 0.2, 1);
    fillCircle(c, x, y, 3.5, radial(x + 1, y - 1, 4, 0x7a8086, 0x2a2d31));
    fillCircle(c, x + 4, y + 5, 2.5, pal::kRust, 0.55);
}

// The face of the door (a rectangle; the caller squeezes it as the door swings).
void doorFace(rt::Canvas& c, const rt::Rect& d, bool boltsOut) {
    ironPlate(c, d, 4, false);
    // The pressed panel inside a raised border, recessed: dark above and left, lit below.
    rt::Rect p{d.x + 22, d.y + 22, d.width - 44, d.height - 44};
    fillRect(c, p, 0x000000, 0.12);
    fillRect(c, p.x, p.y, p.width, 3, 0x000000, 0.35);
    fillRect(c, p.x, p.y, 3, p.height, 0x000000, 0.25);
    fillRect(c, p.x, p.bottom() - 2, p.width, 2, 0xffffff, 0.14);
    fillRect(c, p.right() - 2, p.y, 2, p.height, 0xffffff, 0.1);
    // The strap welded down the middle, as the wall shows it, and its weld beads.
    double sx = d.x + d.width / 2 - 8;
    fillH(c, sx, d.y + 4, 16, d.height - 8, 0x6a7178, 0x353a3f);
    line(c, sx - 1, d.y + 6, sx - 1, d.bottom() - 6, 0x000000, 0.5, 2);
    line(c, sx + 17, d.y + 6, sx + 17, d.bottom() - 6, 0x000000, 0.35, 1.5);
    for (double y = d.y + 30; y < d.bottom() - 20; y += 52) bolt(c, sx + 8, y, 2.8);
    rivets(c, d, 9, 27, 2.6);
    scratches(c, d, 13, 28);
    wearScratches(c, d, 131, 18, 0.14);
    rust(c, d, 3, 0.45);
    // Rust weeping from some of the rivets and gathered in the seam at the foot.
    for (int i = 0; i < 9; ++i) {
        double x = d.x + 9 + hashNoise(132, i) * (d.width - 18), y = hashNoise(133, i) > 0.5 ? d.y + 9 : d.bottom() - 9;
        rt::Gradient run = vertical(y, y + 22, pal::kRust, 0.4, 0);
        fillRect(c, {x - 1, y, 2, y > d.y + 20 ? 9.0 : 22.0}, run);
        fillCircle(c, x, y, 4.5, radial(x, y, 4.5, pal::kRust, 0.5, 0));
    }
    rt::Gradient seam = vertical(d.bottom() - 14, d.bottom(), pal::kRust, 0, 0.45);
    fillRect(c, {d.x, d.bottom() - 14, d.width, 14}, seam);
    // The plate the bolts go through; once they are out, the holes are left.
    rt::Rect bp{d.x - 14 + kBoltsAtX + 4, d.y - 14 + kBoltsAtY + 2, 82, 66};
    fillV(c, bp, 0x5d646b, 0x33383d, 4);
    bevel(c, bp, 1.5, 0.2, 0.45);
    if (boltsOut)
        for (int i = 0; i < 4; ++i) {
            double x = d.x - 14 + kBoltsAtX + kBoltX[i], y = d.y - 14 + kBoltsAtY + kBoltY[i];
            fillCircle(c, x, y, 7, 0x0b0c0d);
            c.beginPath();
            c.arc(x, y, 7, 0, 6.2832);
            strokePath(c, pal::kRust, 0.7, 2);
        }
    cabinetLock(c, {d.x - 14 + kLockAtX, d.y - 14 + kLockAtY, 90, 70});
}

}  // namespace

void cabinetMount(rt::Canvas& c, const rt::Rect& box) {
    shadow(c, box, 6, 18, 10, 0.65);
    // Rust run down the stone from the cabinet's foot.
    for (int i = 0; i < 5; ++i) {
        double x = box.x + 30 + hashNoise(134, i) * (box.width - 60), len = 30 + 60 * hashNoise(135, i);
        double w = 2 + 3 * hashNoise(136, i);
        c.beginPath();
        c.ellipse(x, box.bottom() + 4, 10 + w, 5);
        fillPath(c, pal::kRust, 0.14);
        rt::Gradient run = vertical(box.bottom(), box.bottom() + len, pal::kRust, 0.28, 0);
        fillRect(c, {x - w / 2, box.bottom(), w, len}, run);
    }
}

void cabinetBolts(rt::Canvas& c, const rt::Rect& r) {
    for (int i = 0; i < 4; ++i) hexBolt(c, r.x + kBoltX[i], r.y + kBoltY[i], 0.2 + i * 0.37);
}

void cabinetLock(rt::Canvas& c, const rt::Rect& r) {
    rt::Rect p{r.x + 8, r.y + 4, r.width - 16, r.height - 8};
    fillRound(c, p, 5, 0x000000, 0.45);
    fillRound(c, {p.x, p.y - 1, p.width, p.height}, 5, vertical(p.y, p.bottom(), 0x767d84, 0x3a3f44));
    bevel(c, {p.x + 2, p.y + 1, p.width - 4, p.height - 4}, 1.5, 0.22, 0.4);
    for (int i = 0; i < 4; ++i) {
        double x = p.x + 8 + (i % 2) * (p.width - 16), y = p.y + 7 + (i / 2) * (p.height - 16);
        bolt(c, x, y, 3);
        line(c, x - 2, y - 2 + (i % 2) * 4, x + 2, y + 2 - (i % 2) * 4, 0x15171a, 1, 1);
    }
    // The keyhole in a worn brass ring, scratched round by keys that missed.
    double kx = r.x + r.width / 2, ky = r.y + r.height / 2 - 10;
    fillCircle(c, kx, ky + 5, 13, radial(kx + 3, ky + 1, 15, 0xd0a84e, 0x6a4e1c));
    for (int i = 0; i < 5; ++i) {
        double a = 0.6 + i * 1.2;
        c.beginPath();
        c.arc(kx, ky + 5, 14 + (i % 2) * 2, a, a + 0.7);
        strokePath(c, 0xffffff, 0.22, 0.8);
    }
    keyhole(c, kx, ky, 8);
}

void steelCabinet(rt::Canvas& c, const rt::Rect& r, int frame, int frames) {
    // The box: a riveted steel frame round the opening.
    fillV(c, r, 0x5f666d, 0x2c3034, 6);
    bevel(c, r, 2, 0.2, 0.5);
    rivets(c, r, 8, 26, 2.6);
    scratches(c, r, 14, 12);
    rust(c, r, 15, 0.5);
    const rt::Rect o{r.x + 18, r.y + 18, r.width - 36, r.height - 36};
    // Inside: a deep steel box, the back wall lit by the lamp, the safe's code painted on it.
    const rt::Rect b{o.x + 22, o.y + 24, o.width - 44, o.height - 48};
    clipRect(c, o.x, o.y, o.width, o.height);
    // The mouth's corners and the back wall's, and the four faces between them (top, right,
    // foot, left) with their colour at the mouth and at the back.
    const rt::Point P[8] = {{o.x, o.y}, {o.right(), o.y}, {o.right(), o.bottom()}, {o.x, o.bottom()},
                            {b.x, b.y}, {b.right(), b.y}, {b.right(), b.bottom()}, {b.x, b.bottom()}};
    const std::uint32_t shade[4][2] = {{0x0c0d0f, 0x17191c}, {0x1e2125, 0x111315}, {0x363b40, 0x23272b}, {0x2a2e33, 0x181b1e}};
    for (int k = 0; k < 4; ++k) {
        const rt::Point &p0 = P[k], &p1 = P[(k + 1) % 4], &p2 = P[(k + 1) % 4 + 4], &p3 = P[k + 4];
        polygon(c, {{p0.x, p0.y}, {p1.x, p1.y}, {p2.x, p2.y}, {p3.x, p3.y}},
                k % 2 ? horizontal(p0.x, p3.x, shade[k][0], shade[k][1])
                      : vertical(p0.y, p3.y, shade[k][0], shade[k][1]));
    }
    fillV(c, b, 0x1a1d21, 0x262a2f);
    scratches(c, b, 16, 10);
    for (int k = 0; k < 4; ++k) line(c, P[k].x, P[k].y, P[k + 4].x, P[k + 4].y, 0x000000, 0.5, 2);
    strokeRound(c, b, 0, 0x000000, 0.45, 2);
    // The hook on the back wall where the wire hangs.
    fillRound(c, {r.x + 62, r.y + 92, 10, 20}, 2, vertical(r.y + 92, r.y + 112, 0x5d646b, 0x2a2d31));
    bolt(c, r.x + 67, r.y + 97, 2);
    c.beginPath();
    c.moveTo(r.x + 67, r.y + 106);
    c.lineTo(r.x + 67, r.y + 116);
    c.quadraticCurveTo(r.x + 68, r.y + 124, r.x + 76, r.y + 118);
    strokePath(c, 0x000000, 0.6, 4);
    strokePath(c, pal::kIronLight, 1, 2.2);
    double open = ease(progress(frame, 32, frames));
    if (open > 0) {
        warmLight(c, b.x + b.width * 0.6, b.y + 30, 220, 0.18 * open);
        text(c, "SAFE", r.x + 218, r.y + 50, 20, 0xd9d2c0, Align::Center, true);
        text(c, views::kSafeHint, r.x + 218, r.y + 80, 30, 0xf2d9a0, Align::Center, true, "DejaVu Serif");
        rust(c, b, 17, 0.3);
    }
    c.restore();
    // The seam between door and frame, rusted.
    strokeRound(c, o, 2, 0x0a0b0c, 1, 3);
    strokeRound(c, o.x - 3, o.y - 3, o.width + 6, o.height + 6, 3, pal::kRust, 0.35, 2);
    // The door, hinged on the left: seen face on it narrows as it swings out towards the viewer,
    // its free edge showing the steel's thickness, its face turning out of the lamp's light.
    const rt::Rect d{o.x - 4, o.y - 4, o.width + 8, o.height + 8};
    double squeeze = 1 - 0.9 * open;
    clipRect(c, d.x, d.y, d.width * squeeze, d.height);
    c.translate(d.x, 0);
    c.scale(squeeze, 1);
    c.translate(-d.x, 0);
    doorFace(c, d, frame > 1);
    if (open > 0) fillRect(c, d, 0x000000, 0.45 * open);
    c.restore();
    if (open > 0) {
        rt::Rect edge{d.x + d.width * squeeze - 1, d.y, 10 * open, d.height};
        fillH(c, edge, pal::kIronLight, pal::kIronDark);
    }
    // The hinges' knuckles on the frame, and the bolts turning out between frames 2 and 30.
    for (int i = 0; i < 3; ++i) {
        double y = d.y + 26 + i * (d.height - 88) / 2;
        fillRect(c, d.x - 7, y, 14, 36, horizontal(d.x - 7, d.x + 7, pal::kIronLight, pal::kIronDark));
        for (double k : {12.0, 24.0}) line(c, d.x - 7, y + k, d.x + 7, y + k, 0x000000, 0.5, 1);
        fillRect(c, d.x - 5, y - 3, 10, 3, pal::kIronDark);
        rust(c, d.x - 7, y, 14, 36, 18 + i, 0.6);
    }
    if (frame >= 2 && frame <= 30) {
        double out = progress(frame, 1, 30);
        c.save();
        c.setGlobalAlpha(c.globalAlpha() * (1 - out));
        for (int i = 0; i < 4; ++i)
            hexBolt(c, r.x + kBoltsAtX + kBoltX[i] - out * 6, r.y + kBoltsAtY + kBoltY[i] - out * 20, 0.2 + i * 0.37 + out * 4);
        c.restore();
    }
}

}  // namespace library::art
