// The mirror over the sink close up, on the grey stone of the sink wall: an iron frame with its
// bevel, rebate and screws, the old glass with the cell's dim reflection, the lamp's glint and
// the silvering gone dark at its rim, and the grime over it that the wet cloth wipes away from
// left to right, uncovering the code written on the glass.
#include <cmath>

#include "library/art/ObjectArt.h"
#include "library/kit/Details.h"
#include "library/kit/Kit.h"
#include "library/views/Hints.h"

namespace library::art {

using namespace library::kit;

void grimyMirror(rt::Canvas& c, const rt::Rect& r, double clean) { grimyMirror(c, r, clean, views::kMirrorHint); }

void grimyMirror(rt::Canvas& c, const rt::Rect& r, double clean, const char* code) {
    shadow(c, r, 8, 16, 8, 0.65);
    // The frame: a lit outer bevel, the face, and a dark rebate the glass sits in.
    fillV(c, r, 0x4a5057, pal::kIronDark, 8);
    rt::Rect face{r.x + 3, r.y + 3, r.width - 6, r.height - 6};
    fillH(c, face, 0x3a3f45, 0x25282c, 6);
    strokeRound(c, r, 8, 0xffffff, 0.14, 1.5);
    rust(c, r.x, r.bottom() - 26, r.width, 26, 23, 0.6);
    wearScratches(c, r, 24, 14, 0.14);
    rt::Rect g{r.x + 20, r.y + 20, r.width - 40, r.height - 40};
    // A raised moulding round the glass, lit on its upper side.
    rt::Rect mould{g.x - 9, g.y - 9, g.width + 18, g.height + 18};
    fillV(c, mould, 0x5a6067, 0x2a2d31, 4);
    fillRect(c, mould.x + 3, mould.y, mould.width - 6, 1.5, 0xffffff, 0.22);
    fillRect(c, mould.x, mould.y + 3, 1.5, mould.height - 6, 0xffffff, 0.12);
    fillRect(c, g.x - 5, g.y - 5, g.width + 10, g.height + 10, 0x0b0c0e);
    fillRect(c, g.x - 5, g.bottom() + 2, g.width + 10, 3, 0xffffff, 0.12);
    for (double x : {r.x + 10, r.right() - 10})
        for (double y : {r.y + 10, r.bottom() - 10}) {
            bolt(c, x, y, 3.5);
            line(c, x - 2.4, y - 2.4, x + 2.4, y + 2.4, 0x000000, 0.6, 1.2);
        }
    // The glass: the cell's dark reflection, the far wall's lamp as a warm glint, a sheen.
    fillV(c, g, 0x6a8494, 0x3a4a55);
    fillRect(c, g.x, g.y + g.height * 0.7, g.width, g.height * 0.3, 0x0d1114, 0.3);  // the reflected floor
    fillCircle(c, g.x + g.width * 0.22, g.y + 30, 46, radial(g.x + g.width * 0.22, g.y + 30, 46, pal::kWarm, 0.35, 0));
    clipRect(c, g.x, g.y, g.width, g.height);
    for (int k = 0; k < 2; ++k) {
        double x0 = g.x + g.width * (0.38 + 0.2 * k), w = k ? 16 : 40;
        polygon(c,
                {{x0, g.y},
                 {x0 + w, g.y},
                 {x0 + w - g.height * 0.6, g.bottom()},
                 {x0 - g.height * 0.6, g.bottom()}},
                col(0xffffff, k ? 0.06 : 0.09));
    }
    // Silvering gone: dark blooms along the rim of the glass.
    for (int i = 0; i < 16; ++i) {
        double t = hashNoise(25, i), side = hashNoise(26, i), rr = 8 + 16 * hashNoise(27, i);
        double x = side < 0.5 ? g.x + t * g.width : (side < 0.75 ? g.x : g.right());
        double y = side < 0.5 ? (side < 0.25 ? g.y : g.bottom()) : g.y + t * g.height;
        fillCircle(c, x, y, rr, radial(x, y, rr, 0x0b0a08, 0.75, 0));
    }
    // The code written on the glass, only where the cloth has wiped: the grime hides it whole
    // (a player who could read it through the grime would try it before the lock takes it).
    double gx = g.x + g.width * clean;
    double codeY = g.y + g.height / 2 - 30;
    if (clean > 0) {
        clipRect(c, g.x, g.y, gx - g.x, g.height);
        text(c, code, g.x + g.width / 2, codeY, 44, 0x202a33, Align::Center, true, "DejaVu Serif");
        c.restore();
    }
    // Smears left by the cloth where it has wiped.
    if (clean > 0) {
        for (int i = 0; i < 4; ++i) {
            double cx = g.x + (gx - g.x) * (0.2 + 0.6 * hashNoise(38, i)), cy = g.y + 20 + hashNoise(39, i) * (g.height - 40);
            double rr = 30 + 30 * hashNoise(40, i);
            c.beginPath();
            c.arc(cx, cy, rr, 3.6 + i, 5.4 + i);
            strokePath(c, 0xd8d0b8, 0.06, 12);
        }
    }
    // The grime from the wiped edge on: a film with a soft edge, blotches, drips and rust.
    if (clean < 1) {
        rt::Gradient edge = horizontal(gx - 14, gx + 4, 0x5b5340, 0, 0.88);
        fillRect(c, {gx - 14, g.y, g.right() - gx + 14, g.height}, edge);
        c.beginPath();
        c.rect(gx, g.y, g.right() - gx, g.height);
        c.clip();
        rt::Gradient thick = vertical(g.y, g.bottom(), 0x3b3426, 0, 0.35);
        fillRect(c, g, thick);
        stains(c, g, 28, 10, 0x2e281c, 0.45);
        stains(c, g, 29, 6, 0x8a7a55, 0.18);
        rust(c, g, 17, 0.8);
        for (int i = 0; i < 14; ++i) {
            // Drips run down from the top of the glass, fading as they go.
            double x = g.x + 8 + hashNoise(30, i) * (g.width - 16), len = 40 + 120 * hashNoise(31, i);
            rt::Gradient run = vertical(g.y, g.y + len, 0x2a2418, 0.5, 0);
            fillRect(c, {x, g.y, 2 + 2 * hashNoise(32, i), len}, run);
        }
        c.beginPath();
        for (int i = 0; i < 40; ++i)
            c.ellipse(g.x + hashNoise(33, i) * g.width, g.y + hashNoise(34, i) * g.height, 1 + 2 * hashNoise(35, i), 1 + 2 * hashNoise(36, i));
        fillPath(c, 0x1a160e, 0.5);
        // A thicker smudge of grime where something is written, with no stroke of it showing.
        c.beginPath();
        c.ellipse(g.x + g.width / 2, codeY, g.width * 0.36, 26);
        fillPath(c, radial(g.x + g.width / 2, codeY, g.width * 0.36, 0x2a2418, 0.3, 0));
    }
    c.restore();
    gleam(c, g.x + 4, g.y + 1, g.right() - 4, g.y + 1, 0.16, 1.2);
}

void mirrorWall(rt::Canvas& c) {
    // The sink under the mirror: the pipe of its tap from the wall, and its rim, on which the
    // water bottle stands.
    shadow(c, {236, 364, 478, 30}, 12, 16, 10, 0.6);
    fillH(c, 442, 338, 20, 26, pal::kIronLight, pal::kIronDark);
    fillRound(c, {430, 352, 58, 12}, 5, vertical(352, 364, pal::kIronLight, pal::kIron));
    fillRound(c, 474, 360, 14, 14, 4, pal::kIronDark);
    c.beginPath();
    c.moveTo(240, 378);
    c.lineTo(710, 378);
    c.quadraticCurveTo(706, 470, 620, 480);
    c.lineTo(330, 480);
    c.quadraticCurveTo(244, 470, 240, 378);
    c.closePath();
    fillPath(c, vertical(378, 480, 0x8a8f93, 0x34383c));
    stains(c, {260, 390, 430, 80}, 37, 6, 0x6e5a2e, 0.2);
    fillRound(c, {232, 356, 486, 24}, 11, vertical(356, 380, 0xc4c8cb, 0x7c8185));
    gleam(c, 250, 358, 700, 358, 0.35, 1.5);
    fillRect(c, 250, 378, 450, 4, 0x000000, 0.25);
    ovalShadow(c, 677, 358, 22, 4, 0.5);
}

}  // namespace library::art
