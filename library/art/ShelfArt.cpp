// The high shelf close up: a thick board of worn pine under the ceiling on two braced iron
// brackets, dust along it and a cobweb in the corner, and the wooden box standing on it with
// its iron corners, nailed lid and hasp.
#include <cmath>

#include "library/art/ObjectArt.h"
#include "library/kit/Details.h"
#include "library/kit/Kit.h"

namespace library::art {

using namespace library::kit;

void highShelfWall(rt::Canvas& c) {
    rt::Gradient ceiling = vertical(0, 120, 0x000000, 0.6, 0);
    fillRect(c, {130, 0, 670, 120}, ceiling);
    const rt::Rect board{150, 306, 620, 26};
    for (double x : {230.0, 676.0}) {
        // A braced bracket bolted to the wall: its upright, the brace up to the board's
        // underside, the shadows they throw on the stone.
        double dir = x < 400 ? 1 : -1, bx = x + 7;
        line(c, bx + 6, 420, bx + 6 + dir * 86, 340, 0x000000, 0.35, 10);
        fillRect(c, x + 5, 338, 14, 92, 0x000000, 0.4);
        fillH(c, x, board.bottom(), 14, 92, pal::kIronLight, pal::kIronDark);
        polygon(
            c,
            {{bx - 3, 410}, {bx + dir * 78, board.bottom()}, {bx + dir * 92, board.bottom()}, {bx + 4, 420}},
            vertical(board.bottom(), 420, pal::kIron, pal::kIronDark));
        fillRect(c, dir > 0 ? x - 2 : x - 84, board.bottom(), 100, 5, pal::kIronDark);
        for (double y : {356.0, 404.0}) bolt(c, bx, y, 3.5);
        rust(c, x, board.bottom(), 14, 92, int(x), 0.7);
    }
    // The board: its top in the lamplight with a fur of dust, its front edge worn round.
    shadow(c, board, 2, 16, 10, 0.65);
    fillV(c, board, pal::kWood, pal::kWoodDark);
    woodGrain(c, board, 121, false, 0.22);
    fillV(c, board.x, 296, board.width, 11, 0x8a6240, pal::kWoodLight);
    woodGrain(c, {board.x, 296, board.width, 11}, 123, false, 0.18);
    stains(c, {board.x + 10, 296, board.width - 20, 10}, 122, 12, 0xc8c0b0, 0.28);
    gleam(c, board.x, 306, board.right(), 306, 0.25, 1.5);
    for (double x : {board.x + 24, board.right() - 24}) fillCircle(c, x, board.y + 13, 2.5, 0x1c1a18);
    wearScratches(c, board, 124, 10, 0.12);
    // The box's shadow on the board.
    ovalShadow(c, 470, 304, 120, 7, 0.65);
    // A cobweb in the corner where the shelf meets the wall: threads fanning out, sagging rings.
    const double ox = 152, oy = 296;
    for (int k = 0; k < 6; ++k) {
        double a = -1.5 + k * 0.3;
        line(c, ox, oy, ox + std::cos(a) * 86, oy + std::sin(a) * 86, 0xd8d8d0, 0.16, 1);
    }
    for (int ring = 1; ring <= 4; ++ring) {
        c.beginPath();
        for (int k = 0; k < 6; ++k) {
            double a = -1.5 + k * 0.3, r = ring * 19;
            double px = ox + std::cos(a) * r, py = oy + std::sin(a) * r;
            if (k == 0) c.moveTo(px, py);
            else c.quadraticCurveTo(ox + std::cos(a - 0.15) * r * 0.88, oy + std::sin(a - 0.15) * r * 0.88, px, py);
        }
        strokePath(c, 0xd8d8d0, 0.13, 1);
    }
    warmLight(c, 600, 200, 280, 0.14);
}

void shelfBox(rt::Canvas& c, const rt::Rect& r, double open) {
    // Over the box the lid painter draws (front from 60 % of the box's height down, the top
    // narrowing to the back edge): iron corners, nails, the hasp, the lid's planks and dust.
    double backY = r.y + r.height * 0.07, frontY = r.y + r.height * 0.6, bottom = r.bottom() - 4;
    rt::Rect front{r.x + 4, frontY, r.width - 8, bottom - frontY};
    for (double x : {front.x, front.right() - 16}) {
        fillH(c, x, front.y, 16, front.height, pal::kIronLight, pal::kIronDark);
        bevel(c, {x, front.y, 16, front.height}, 1, 0.25, 0.45);
        for (double y : {front.y + 9, front.bottom() - 9}) fillCircle(c, x + 8, y, 2.2, 0x1c1e21);
        rust(c, x, front.y, 16, front.height, int(x) + 3, 0.5);
    }
    // Nail heads along the planks.
    c.beginPath();
    for (int i = 0; i < 6; ++i)
        for (double y : {front.y + 10, front.bottom() - 10}) c.ellipse(front.x + 34 + i * (front.width - 68) / 5, y, 1.8, 1.8);
    fillPath(c, 0x231a12, 0.8);
    wearScratches(c, front, 127, 10, 0.14);
    ovalShadow(c, front.x + front.width / 2, bottom + 1, front.width * 0.52, 4, 0.55);
    double cx = front.x + front.width / 2;
    if (open == 0) {
        // The shut lid: its planks running back, a batten across, dust, and the hasp over the
        // front.
        double bl = front.x + r.width * 0.05, br = front.right() - r.width * 0.05;
        // The grain of its boards, seen running back, and its edges worn dark.
        c.save();
        c.beginPath();
        c.moveTo(front.x, frontY);
        c.lineTo(bl, backY);
        c.lineTo(br, backY);
        c.lineTo(front.right(), frontY);
        c.closePath();
        c.clip();
        woodGrain(c, {front.x, backY, front.width, frontY - backY}, 129, true, 0.22);
        rt::Gradient rim = vertical(backY, frontY, {{0x000000, 0, 30}, {0x000000, 25, 0}, {0x000000, 85, 0}, {0x000000, 100, 25}});
        fillRect(c, {front.x, backY, front.width, frontY - backY}, rim);
        c.restore();
        for (int k = 1; k < 4; ++k) {
            double t = k / 4.0;
            line(c, front.x + front.width * t, frontY, bl + (br - bl) * t, backY, 0x2a1a10, 0.45, 1.2);
        }
        double my = (backY + frontY) / 2;
        line(c, bl - (bl - front.x) * 0.5 + 6, my, br + (front.right() - br) * 0.5 - 6, my, pal::kWoodDark, 1, 6, rt::LineCap::Butt);
        stains(c, {bl + 10, backY + 4, br - bl - 20, frontY - backY - 8}, 128, 12, 0xc8c0b0, 0.3);
        fillRound(c, {cx - 10, frontY - 6, 20, 30}, 3, vertical(frontY - 6, frontY + 24, pal::kIronLight, pal::kIronDark));
        bevel(c, {cx - 10, frontY - 6, 20, 30}, 1, 0.3, 0.45);
        strokeRound(c, cx - 5, frontY + 14, 10, 14, 4, pal::kIronDark, 1, 2.5);
    } else {
        // Sprung: the hasp hangs free on the front.
        fillRound(c, {cx - 8, frontY + 14, 16, 22}, 3, vertical(frontY + 14, frontY + 36, pal::kIron, pal::kIronDark));
        bolt(c, cx, frontY + 19, 2.2);
    }
}

}  // namespace library::art
