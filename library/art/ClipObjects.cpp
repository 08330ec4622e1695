// Pictures of the objects of the cell that move or react: boxes that open, doors and the gate
// that swing, the grate, the mirror that comes clean, the boards, the lever and the ending. Each
// animation is drawn from its frame number.
#include <cmath>

#include "library/art/Clips.h"
#include "library/art/Extent.h"
#include "library/kit/Kit.h"
#include "library/art/Views.h"
#include "library/kit/Words.h"
#include "library/items/ItemArt.h"
#include "library/views/Hints.h"
#include "library/kit/Shapes.h"

namespace library::art {

using namespace library::kit;

namespace {

void item(rt::Canvas& c, int n, double x, double y, double s) {
    c.save();
    c.translate(x, y);
    c.scale(s, s);
    items::drawItem(c, n);
    c.restore();
}

// A box whose lid lifts open (hinged at the back) between frames 2 and the last.
void lidBox(rt::Canvas& c, const ClipFrame& f, bool wood, bool keyholeOnFront) {
    const rt::Rect& r = f.box;
    double open = ease(f.t(1, f.frames));
    double lidH = r.height * 0.3;
    rt::Rect body{r.x + 4, r.y + lidH, r.width - 8, r.height - lidH - 4};
    shadow(c, body, 4, 10, 4, 0.5);
    if (wood) {
        planks(c, body, false, body.height / 3);
        strokeRound(c, body, 3, col(pal::kWoodDark), 3);
    } else {
        ironPlate(c, body, 4, true);
        rust(c, body, 7, 0.5);
    }
    if (open == 0) {
        rt::Rect lid{body.x - 2, body.y - lidH + 2, body.width + 4, lidH};
        if (wood) fillRound(c, lid, 3, vertical(lid.y, lid.bottom(), pal::kWoodLight, pal::kWoodDark));
        else fillRound(c, lid, 3, vertical(lid.y, lid.bottom(), pal::kIronLight, pal::kIronDark));
        strokeRound(c, lid, 3, col(0x000000, 0.5), 1.5);
    } else {
        // The mouth opens at the top of the box; the lid swings up on hinges along its back
        // edge, so its lower edge always stays on that edge.
        double hinge = body.y - 10 * open;
        fillRect(c, {body.x + 4, hinge, body.width - 8, body.y + 6 - hinge}, vertical(hinge, body.y + 6, 0x050607, 0x16181b));
        double h = lidH * (1 - open) + open * (hinge - r.y);
        double lean = 5 * open;  // the top edge leans back, away from the viewer
        c.beginPath();
        c.moveTo(body.x - 2, hinge);
        c.lineTo(body.x - 2 + lean, hinge - h);
        c.lineTo(body.right() + 2 - lean, hinge - h);
        c.lineTo(body.right() + 2, hinge);
        c.closePath();
        // Open, the lid shows its inner face, darker than the outside.
        if (wood) c.setFill(vertical(hinge - h, hinge, pal::kWood, pal::kWoodDark));
        else c.setFill(vertical(hinge - h, hinge, pal::kIron, pal::kIronDark));
        c.fill();
        c.setStroke(col(0x000000, 0.5));
        c.setLineWidth(1.5);
        c.stroke();
        // The hinges that hold it to the box.
        for (double hx : {body.x + 14, body.right() - 24}) fillRect(c, {hx, hinge - 3, 10, 6}, col(pal::kIronDark));
    }
    if (keyholeOnFront && open == 0) {
        fillRound(c, {body.x + body.width / 2 - 14, body.y + 4, 28, 34}, 4, vertical(0, 1, 0xd0a84e, 0x8a6a24));
        keyhole(c, body.x + body.width / 2, body.y + 14, 5);
    }
}

// The cell door swinging inwards on its right hinge. The doorway and the corridor behind it are
// painted with the view (they never move); the door itself is a few flat shapes, cheap to
// redraw on every frame of the swing.
void door(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    double open = ease(f.t(1, f.frames));
    double w = r.width * (1 - 0.85 * open);
    rt::Rect d{r.right() - w, r.y, w, r.height};
    if (open == 0) {
        // Closed, the doorway is dark around the door.
        fillRect(c, r, col(0x0a0b0d));
    }
    fillRect(c, d, horizontal(d.x, d.right(), 0x5f666d, 0x3a4046));
    fillRect(c, {d.x, d.y, d.width, 3}, col(0xffffff, 0.15));
    for (double y : {d.y + 40, d.bottom() - 60}) {
        fillRect(c, {d.x, y, d.width, 16}, col(pal::kIronDark));
        fillRect(c, {d.x, y, d.width, 4}, col(pal::kIronLight, 0.6));
        c.setFill(col(pal::kIronLight));
        c.beginPath();
        for (double x = d.x + 14; x < d.right() - 6; x += 28) c.rect(x - 3, y + 5, 6, 6);
        c.fill();
    }
    if (open < 0.6) {
        rt::Rect win{d.x + d.width * 0.22, d.y + 90, d.width * 0.56, 100};
        fillRect(c, win, col(0x07080a));
        c.setFill(col(pal::kIron));
        c.beginPath();
        for (int i = 1; i <= 3; ++i) c.rect(win.x + win.width * i / 4 - 4, win.y, 8, win.height);
        c.fill();
        fillRect(c, {d.x + 18, d.y + 210, std::max(4.0, 30 * (1 - open)), 70}, col(pal::kIronLight));
    }
    // Rust patches as flat translucent shapes.
    c.setFill(col(pal::kRust, 0.35));
    c.beginPath();
    c.ellipse(d.x + d.width * 0.3, d.y + 300, d.width * 0.18, 24);
    c.ellipse(d.x + d.width * 0.7, d.y + 150, d.width * 0.12, 18);
    c.fill();
    fillRect(c, {d.x, d.y, 6, d.height}, col(0x000000, 0.45));
    if (f.frame == f.frames) {
        // Open: lamplight falls through the doorway from the corridor, the way on.
        Piece p(c, "zoom75");
        rt::Rect way{r.x + 60, r.y + 60, 180, 300};
        rt::Gradient wash = vertical(way.y, way.bottom(), 0, 0);
        wash.stops = {{0, col(pal::kWarm, 0.16)}, {1, col(pal::kWarm, 0.3)}};
        fillRect(c, way, wash);
        for (int k = 0; k < 2; ++k) {
            double cy = way.bottom() - 50 - k * 26;
            c.beginPath();
            c.moveTo(way.x + 60, cy + 12);
            c.lineTo(way.x + 90, cy - 8);
            c.lineTo(way.x + 120, cy + 12);
            c.setStroke(col(pal::kWarm, 0.9 - 0.3 * k));
            c.setLineWidth(7);
            c.setLineCap(rt::LineCap::Round);
            c.setLineJoin(rt::LineJoin::Round);
            c.stroke();
        }
    }
}

void gate(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    // The corridor's end: an archway with the night outside, the gate sliding up into the wall.
    fillRound(c, r, 20, vertical(r.y, r.bottom(), 0x15171a, 0x0a0b0d));
    double open = ease(f.t(1, 19));
    rt::Rect arch{r.x + 30, r.y + 30, r.width - 60, r.height - 40};
    fillRound(c, arch, 40, vertical(arch.y, arch.bottom(), 0x1b2a44, 0x0e1626));
    stoneFloor(c, {arch.x, arch.bottom() - 60, arch.width, 60});
    double lift = open * (arch.height - 30);
    c.save();
    c.beginPath();
    c.rect(r.x, r.y, r.width, r.height);
    c.clip();
    rt::Rect bars_{arch.x, arch.y - lift, arch.width, arch.height};
    bars(c, bars_, 7, 12);
    for (double y : {bars_.y + 40, bars_.y + arch.height / 2, bars_.bottom() - 30})
        fillRect(c, {bars_.x, y, bars_.width, 10}, vertical(y, y + 10, pal::kIronLight, pal::kIronDark));
    c.restore();
    strokeRound(c, arch, 40, col(0x000000, 0.7), 8);
    if (f.frame >= 19) {
        // The way out, under the raised gate: the exit `mc`.
        Piece p(c, "mc");
        double cx = r.x + 170, cy = r.y + 280;
        for (int k = 0; k < 2; ++k) {
            c.beginPath();
            c.moveTo(cx - 30, cy + 14 - k * 22);
            c.lineTo(cx, cy - 8 - k * 22);
            c.lineTo(cx + 30, cy + 14 - k * 22);
            c.setStroke(col(pal::kWarm, 0.9 - 0.3 * k));
            c.setLineWidth(7);
            c.setLineCap(rt::LineCap::Round);
            c.setLineJoin(rt::LineJoin::Round);
            c.stroke();
        }
    }
}

void corridor(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    fillRect(c, r, vertical(r.y, r.bottom(), 0x1d2127, 0x0a0b0d));
    double t = f.t(1, 16);
    // Perspective lines of the corridor, brighter as the player walks out.
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    for (auto [x, y] : {std::pair{r.x, r.y}, {r.right(), r.y}, {r.x, r.bottom()}, {r.right(), r.bottom()}})
        line(c, x, y, cx + (x - cx) * 0.3, cy + (y - cy) * 0.3, col(pal::kStoneLight, 0.6), 2);
    fillRect(c, {cx - r.width * 0.15, cy - r.height * 0.15, r.width * 0.3, r.height * 0.3},
             col(t > 0 ? 0xfff3cf : 0x1b2a44));
    if (t > 0) fillRect(c, r, col(0xfff3cf, 0.8 * t));
}

void ending(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    if (f.frame <= 1) return;
    double t = f.t(2, f.frames);
    // A white flash of the open air, then the night outside the walls.
    if (t < 0.4) {
        fillRect(c, r, col(0xfff6dc, t / 0.4));
        return;
    }
    double u = (t - 0.4) / 0.6;
    fillRect(c, r, vertical(r.y, r.bottom(), 0x0f1d36, 0x31476a));
    for (int i = 0; i < 50; ++i) fillCircle(c, std::fmod(i * 137.5, 800), std::fmod(i * 71.3, 320), 1.2, col(0xffffff, 0.7 * u));
    fillCircle(c, 640, 100, 36, col(0xf2eed8, u));
    stoneWall(c, {0, 380, 800, 100}, 28, 70);
    fillRect(c, {0, 380, 800, 100}, col(0x000000, 0.45));
    fillRect(c, r, col(0xfff6dc, 1 - u));
    label(c, word(Word::Escaped, deviceLanguage()), 400, 190, 48, pal::kWarm);
}

void grate(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    // The hole under the grate: the crawlspace.
    fillRound(c, r, 10, col(0x030304));
    // The way down into the crawlspace: a stone rim and the rungs of a ladder.
    {
        Piece p(c, "zoom85");
        strokeRound(c, {r.x + 110, r.y + 60, 200, 160}, 20, col(pal::kStoneLight), 8);
    fillRound(c, {r.x + 114, r.y + 64, 192, 152}, 18, radial(r.x + 210, r.y + 140, 140, col(0x2a2f36), col(0x030304)));
        for (int k = 0; k < 4; ++k) fillRect(c, {r.x + 170, r.y + 86 + k * 34, 80, 7}, col(pal::kRust, 0.9));
    }
    double open = ease(f.t(1, f.frames));
    // The grate slides off to the right, out of sight.
    rt::Rect g{r.x + 20 + open * (r.width + 10), r.y + 20, r.width - 40, r.height - 40};
    c.save();
    c.beginPath();
    c.rect(r.x, r.y, r.width, r.height);
    c.clip();
    ironPlate(c, {g.x, g.y, g.width, 14}, 3, false);
    ironPlate(c, {g.x, g.bottom() - 14, g.width, 14}, 3, false);
    for (double x = g.x + 10; x < g.right() - 8; x += 24)
        fillRect(c, {x, g.y + 10, 10, g.height - 20}, horizontal(x, x + 10, pal::kIronLight, pal::kIronDark));
    rust(c, g, 33, 0.8);
    c.restore();
    if (f.frame == f.frames) {
        // The side way back to the door wall.
        Piece p(c, "main2");
        c.beginPath();
        c.moveTo(r.x + 340, r.y + 90);
        c.lineTo(r.x + 410, r.y + 140);
        c.lineTo(r.x + 340, r.y + 190);
        c.closePath();
        c.setFill(col(pal::kWarm, 0.85));
        c.fill();
    }
}

void mirror(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    fillRound(c, r, 8, vertical(r.y, r.bottom(), pal::kIronLight, pal::kIronDark));
    rt::Rect g{r.x + 14, r.y + 14, r.width - 28, r.height - 28};
    glass(c, g, 4);
    double clean = f.t(1, f.frames);
    // The code written on the glass under the grime.
    text(c, views::kMirrorHint, g.x + g.width / 2, g.y + g.height / 2 - 30, 44, 0x202a33, Align::Center, true, "DejaVu Serif");
    // Grime wiped away from left to right.
    double gx = g.x + g.width * clean;
    c.save();
    c.beginPath();
    c.rect(gx, g.y, g.right() - gx, g.height);
    c.clip();
    fillRect(c, g, col(0x5b5340, 0.92));
    rust(c, g, 17, 1.0);
    for (int i = 0; i < 12; ++i) fillCircle(c, g.x + (i * 53) % int(g.width), g.y + (i * 37) % int(g.height), 12, col(0x3b3426, 0.5));
    c.restore();
}

void holder(rt::Canvas& c, const ClipFrame& f, int plate) {
    const rt::Rect& r = f.box;
    fillRound(c, r, 8, col(0x0d0e10));
    strokeRound(c, r, 8, col(pal::kIronLight, 0.7), 2);
    const char* numerals[] = {"I", "II", "III", "IV"};
    text(c, numerals[plate - 1], r.x + r.width / 2, r.y + r.height / 2 - 14, 22, 0x3a3d42, Align::Center, true, "DejaVu Serif");
    double t = f.t(1, f.frames);
    if (t > 0) {
        double s = 1.6 - 0.6 * t;
        c.save();
        c.setGlobalAlpha(c.globalAlpha() * std::min(1.0, t * 2));
        item(c, plate, r.x + r.width / 2, r.y + r.height / 2, s);
        c.restore();
    }
}

void coinHolder(rt::Canvas& c, const ClipFrame& f, int coin) {
    const rt::Rect& r = f.box;
    fillCircle(c, r.x + r.width / 2, r.y + r.height / 2, r.width / 2 - 2, col(0x0d0e10));
    c.beginPath();
    c.arc(r.x + r.width / 2, r.y + r.height / 2, r.width / 2 - 2, 0, 6.2832);
    c.setStroke(col(pal::kWarmDeep, 0.7));
    c.setLineWidth(3);
    c.stroke();
    double t = f.t(1, f.frames);
    if (t > 0) item(c, coin, r.x + r.width / 2, r.y + r.height / 2 - 20 * (1 - t), 1.7);
    else text(c, std::to_string(coin - 5), r.x + r.width / 2, r.y + r.height / 2 - 12, 20, 0x3a3d42, Align::Center, true);
}

void hintBoard(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    shadow(c, r, 6, 16, 8);
    planks(c, r, true, 40);
    strokeRound(c, r, 4, col(pal::kWoodDark), 6);
    fillRound(c, {r.x + 20, r.y + 226, r.width - 40, 76}, 8, col(0x000000, 0.35));
    // Lamp k shows digit k: their places are numbered.
    for (int k = 1; k <= 8; ++k) text(c, std::to_string(k), r.x + 50 + (k - 1) * 60, r.y + 284, 13, pal::kChalk, Align::Center, true);
    for (int i = 0; i < 4; ++i) bolt(c, r.x + 12 + (i % 2) * (r.width - 24), r.y + 12 + (i / 2) * (r.height - 24), 5);
}

void coinBoard(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    shadow(c, r, 6, 16, 8);
    planks(c, r, true, 40);
    strokeRound(c, r, 4, col(pal::kWoodDark), 6);
    // The rod's compartment at the bottom, opening once the switches are right.
    rt::Rect comp{r.x + 180, r.y + 236, 160, 80};
    fillRound(c, comp, 6, col(0x07080a));
    double open = ease(f.t(28, 39));
    rt::Rect flap{comp.x, comp.y, comp.width, comp.height * (1 - open)};
    if (flap.height > 1) {
        ironPlate(c, flap, 4, false);
        if (open == 0) keyhole(c, comp.x + comp.width / 2, comp.y + 30, 4);
    }
    // The cover over the coin slots, swinging up once key 17 turns.
    double cover = ease(f.t(1, 25));
    if (f.frame < 26) {
        rt::Rect cv{r.x + 20, r.y + 20, r.width - 40, 200 * (1 - cover) + 4};
        ironPlate(c, cv, 6, true);
        rust(c, cv, 77, 0.5);
        if (cover == 0) {
            fillRound(c, {cv.x + cv.width / 2 - 20, cv.y + 70, 40, 54}, 6, vertical(0, 1, 0xd0a84e, 0x8a6a24));
            keyhole(c, cv.x + cv.width / 2, cv.y + 84, 7);
        }
    }
}

void cabinet(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    // Inside: the safe code painted on the back wall.
    fillRound(c, r, 6, vertical(r.y, r.bottom(), 0x15171a, 0x23272d));
    double open = ease(f.t(32, 70));
    if (open > 0) {
        warmLight(c, r.x + r.width * 0.6, r.y + 40, 200, 0.15);
        text(c, "SAFE", r.x + r.width / 2 + 40, r.y + 30, 20, 0xd9d2c0, Align::Center, true);
        text(c, views::kSafeHint, r.x + r.width / 2 + 40, r.y + 70, 34, 0xf2d9a0, Align::Center, true, "DejaVu Serif");
    }
    double w = r.width * (1 - 0.88 * open);
    rt::Rect d{r.x, r.y, w, r.height};
    ironPlate(c, d, 6, false);
    rust(c, d, 3, 0.7);
    if (open == 0) line(c, d.x + d.width / 2, d.y + 8, d.x + d.width / 2, d.bottom() - 8, col(0x000000, 0.55), 3);
    // The bolts turn out between frames 2 and 30.
    double unbolt = f.t(1, 30);
    if (f.frame >= 2 && f.frame <= 30) {
        for (int i = 0; i < 4; ++i) {
            double x = r.x + 58 + (i % 2) * 54, y = r.y + 116 + (i / 2) * 38 - unbolt * 20;
            c.save();
            c.setGlobalAlpha(c.globalAlpha() * (1 - unbolt));
            fillCircle(c, x, y, 10, radial(x - 3, y - 3, 12, col(pal::kIronLight), col(pal::kIronDark)));
            c.restore();
        }
    }
}

void niche(rt::Canvas& c, const ClipFrame& f, double s) {
    const rt::Rect& r = f.box;
    fillRound(c, r, 16 * s, vertical(r.y, r.bottom(), 0x08090b, 0x1e2126));
    strokeRound(c, r, 16 * s, col(0x000000, 0.8), 4 * s);
    fillRect(c, {r.x + 6 * s, r.bottom() - 16 * s, r.width - 12 * s, 10 * s}, vertical(0, 1, pal::kStoneLight, pal::kStoneDark));
    if (f.frame == 1) {
        // Too dark to make out: only the edge of something boxy at the back catches a little
        // light, which asks for a light to be brought.
        rt::Rect box{r.x + 150 * s, r.y + 110 * s, 130 * s, 80 * s};
        strokeRound(c, box, 6 * s, col(pal::kStoneLight, 0.14), 2 * s);
        line(c, box.x + 8 * s, box.y + 3 * s, box.right() - 8 * s, box.y + 3 * s, col(pal::kWarm, 0.12), 2 * s);
    }
    if (f.frame >= 2) {
        // The match laid in the niche, by the box.
        c.save();
        c.translate(r.x + r.width * 0.3, r.bottom() - 28 * s);
        c.rotate(1.3);
        c.scale(s, s);
        items::drawItem(c, 15);
        c.restore();
    }
    if (f.frame >= 3) warmLight(c, r.x + r.width * 0.25, r.y + r.height * 0.55, r.width * 0.5, 0.35);
}

void darkCorner(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    fillRound(c, r, 12, col(0x030304));
    double lit = f.t(1, f.frames);
    if (lit > 0) {
        // The candle's light spreads from its flame into the dark.
        stoneWall(c, r, 30, 70);
        rt::Gradient dark = radial(r.x + 105, r.y + 120, 60 + 320 * lit, col(0x000000, 0.05), col(0x030304, 0.97));
        fillRect(c, r, dark);
        warmLight(c, r.x + 105, r.y + 120, 220, 0.45 * lit);
        item(c, 26, r.x + 105, r.y + 126, 1.6);
    }
}

void cornerPicture(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    fillRound(c, r, 6, col(0x030304));
    if (f.frame >= 3) {
        warmLight(c, r.x + 30, r.y + 40, 60, 0.5);
        item(c, 26, r.x + 30, r.y + 42, 0.6);
    }
}

void mattress(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    double lift = f.t(1, f.frames);
    // The slats under the corner, and the corner folding back; all of it answers as `mc`.
    Piece p(c, "mc");
    fillRect(c, r, col(0x000000, 0.5));
    for (double x = r.x + 10; x < r.right(); x += 30) fillRect(c, {x, r.y + 10, 16, r.height - 20}, vertical(0, 1, pal::kWood, pal::kWoodDark));
    double h = r.height * (1 - 0.75 * lift);
    fillRound(c, {r.x, r.y, r.width, h}, 14, vertical(r.y, r.y + h, 0x8f8c7d, 0x5a584e));
    if (lift > 0) fillRound(c, {r.x, r.y + h - 10, r.width, 16}, 8, col(0x3a382f));
}

void bricks(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    // Only the loose pieces still in the wall: the wall around them and the holes they leave
    // are the close-up's own. The brick comes out first, then the block.
    auto piece = [&](const rt::Rect& local, const char* name, int seed) {
        rt::Rect b{r.x + local.x, r.y + local.y, local.width, local.height};
        Piece p(c, name);
        fillRect(c, b, col(pal::kMortar));
        brickWall(c, b, 30, 64);
        rust(c, b, seed, 0.3);
        // A crack of light around a piece that sits loose.
        strokeRound(c, b, 3, col(0x000000, 0.85), 4);
        strokeRound(c, {b.x + 3, b.y + 3, b.width - 6, b.height - 6}, 2, col(pal::kWarm, 0.4), 1.5);
    };
    if (f.frame < 2) piece(kLooseBrick, "mc", 41);
    if (f.frame < 3) piece(kLooseBlock, "mc1", 43);
}

void lever(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    Piece p(c, "mc");  // the whole lever, handle and shaft, answers a tap
    ironPlate(c, {r.x + 40, r.y + 10, 80, r.height - 20}, 8, true);
    fillRound(c, {r.x + 72, r.y + 40, 16, r.height - 80}, 6, col(0x050506));
    bool down = f.frame >= 2;
    double cy = r.y + r.height / 2, hy = down ? r.bottom() - 40 : r.y + 40;
    line(c, r.x + 80, cy, r.x + 80, hy, col(pal::kIronLight), 10);
    fillRound(c, {r.x + 50, hy - 12, 60, 24}, 10, vertical(hy - 12, hy + 12, 0xd05a3a, 0x7a2a18));
    text(c, down ? "\u25bc" : "\u25b2", r.x + 20, r.y + r.height / 2 - 10, 18, down ? 0x6fe07a : pal::kWarm, Align::Center, true);
}

void cableLamp(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    bool on = f.frame >= 2;
    line(c, r.x, r.y + r.height / 2, r.right() - 40, r.y + r.height / 2, col(0x111111), 5);
    double lx = r.right() - 24, ly = r.y + r.height / 2;
    if (on) fillCircle(c, lx, ly, 26, radial(lx, ly, 26, col(pal::kWarm, 0.7), col(pal::kWarm, 0)));
    fillCircle(c, lx, ly, 13, on ? rt::Paint(radial(lx - 3, ly - 3, 14, col(0xfff2c0), col(pal::kWarm))) : rt::Paint(col(0x2a2c30)));
    strokeRound(c, {lx - 13, ly - 13, 26, 26}, 13, col(0x000000, 0.7), 2);
}

void springBox(rt::Canvas& c, const ClipFrame& f) { lidBox(c, f, true, false); }

void highShelf(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    shadow(c, {r.x, r.bottom() - 12, r.width, 12}, 2, 8, 4, 0.6);
    fillRect(c, {r.x, r.bottom() - 12, r.width, 12}, vertical(0, 1, pal::kWoodLight, pal::kWoodDark));
    fillRound(c, {r.x + 60, r.y + 6, 64, r.height - 18}, 3, vertical(r.y, r.bottom(), pal::kWoodLight, pal::kWood));
    strokeRound(c, {r.x + 60, r.y + 6, 64, r.height - 18}, 3, col(pal::kWoodDark), 1.5);
}

void fuseDoor(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    shadow(c, r, 4, 10, 4);
    ironPlate(c, r, 6, true);
    rust(c, r, 81, 0.4);
    c.beginPath();
    c.moveTo(r.x + r.width / 2 - 22, r.y + 20);
    c.lineTo(r.x + r.width / 2 + 22, r.y + 20);
    c.lineTo(r.x + r.width / 2, r.y + 58);
    c.closePath();
    c.setFill(col(0xd8a21e));
    c.fill();
    text(c, "\u26a1", r.x + r.width / 2, r.y + 24, 20, pal::kInk, Align::Center, true);
    fillRound(c, {r.right() - 24, r.y + r.height / 2, 10, 26}, 3, col(pal::kIronDark));
}

void fuseSocket(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    fillRound(c, r, 6, col(0x0d0e10));
    strokeRound(c, r, 6, col(pal::kIronLight, 0.6), 2);
    for (double x : {r.x + 14, r.right() - 22}) fillRect(c, {x, r.y + 16, 8, r.height - 32}, vertical(0, 1, 0xd0a84e, 0x8a6a24));
    double t = f.t(1, f.frames);
    if (t > 0) item(c, 22, r.x + r.width / 2, r.y + r.height / 2 - 40 * (1 - t), 1.6);
}

void matchBox(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    Piece p(c, "mc");
    double slide = ease(f.t(1, f.frames)) * 12;
    rt::Rect drawer{r.x + 6 + slide, r.y + 18, 78, 48};
    fillRect(c, drawer, vertical(drawer.y, drawer.bottom(), 0xd8c9a0, 0xa08c5e));
    for (int i = 0; i < 5 && slide > 10; ++i) fillCircle(c, drawer.x + 10 + i * 6, drawer.y + 10 + (i % 2) * 6, 3, col(0xc0392b));
    rt::Rect sleeve{r.x + 6, r.y + 14, 82, 56};
    fillRound(c, sleeve, 3, vertical(sleeve.y, sleeve.bottom(), 0x3d5a78, 0x22364a));
    fillRect(c, {sleeve.x, sleeve.y + 22, sleeve.width, 12}, col(0xd8a21e));
    strokeRound(c, sleeve, 3, col(0x000000, 0.6), 1.5);
}

void chairSpot(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    if (f.frame < 2) {
        // A scuffed patch on the floor under the shelf, and the shelf out of reach above it.
        c.beginPath();
        c.ellipse(r.x + r.width / 2, r.bottom() - 14, r.width / 2 - 10, 12);
        c.setFill(col(0x000000, 0.3));
        c.fill();
        // A chalked outline of a chair: something to stand on would reach the shelf.
        double x = r.x + 30, y = r.y + 12, w = r.width - 60, h = r.height - 34;
        c.beginPath();
        c.moveTo(x, y);
        c.lineTo(x, y + h);
        c.moveTo(x, y + h * 0.5);
        c.lineTo(x + w, y + h * 0.5);
        c.lineTo(x + w, y + h);
        c.setStroke(col(pal::kChalk, 0.45));
        c.setLineWidth(3);
        c.setLineDash({8, 6});
        c.stroke();
        c.setLineDash({});
        return;
    }
    // The chair, standing under the high shelf.
    double x = r.x + 30, y = r.y + 20, w = r.width - 60, h = r.height - 30;
    c.beginPath();
    c.ellipse(x + w / 2, r.bottom() - 10, w / 2 + 10, 10);
    c.setFill(col(0x000000, 0.4));
    c.fill();
    fillRect(c, {x, y, 12, h}, vertical(0, 1, pal::kWoodLight, pal::kWoodDark));
    fillRect(c, {x + w - 12, y + h * 0.45, 12, h * 0.55}, vertical(0, 1, pal::kWoodLight, pal::kWoodDark));
    fillRect(c, {x + 10, y + h * 0.55, 12, h * 0.45}, col(pal::kWoodDark));
    fillRound(c, {x - 4, y + h * 0.42, w + 8, 16}, 3, vertical(0, 1, pal::kWoodLight, pal::kWood));
    for (double yy : {y + 10, y + 34}) fillRect(c, {x, yy, 12, 10}, col(pal::kWood));
}

void bottleMouth(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    // The neck of the bottle rising from its shoulder, and water pouring onto the cloth.
    double x0 = r.x - 50;  // the art is laid out from the clip's origin
    c.beginPath();
    c.moveTo(r.x, r.bottom());
    c.quadraticCurveTo(r.x, r.y + 150, x0 + 80, r.y + 130);
    c.lineTo(x0 + 80, r.y + 10);
    c.lineTo(x0 + 140, r.y + 10);
    c.lineTo(x0 + 140, r.y + 130);
    c.quadraticCurveTo(r.right(), r.y + 150, r.right(), r.bottom());
    c.closePath();
    c.setFill(vertical(r.y, r.bottom(), 0x9fd3f0, 0x4b87a8));
    c.fill();
    fillRect(c, {x0 + 92, r.y + 20, 8, 120}, col(0xffffff, 0.25));
    fillRound(c, {x0 + 88, r.y, 44, 20}, 5, col(0x2e86c1));
    double t = f.t(1, f.frames);
    if (t > 0 && t < 1) {
        fillRect(c, {x0 + 104, r.y + 80, 12, 100 * t}, vertical(r.y + 80, r.y + 180, 0x9ec3d8, 0x4aa3df));
        for (int i = 0; i < 4; ++i) fillCircle(c, x0 + 96 + i * 9, r.y + 100 + std::fmod(f.frame * 13.0 + i * 30, 80), 3, col(0x9ec3d8, 0.8));
    }
}
}  // namespace

void addObjectPainters(const PainterTable& add) {
    add("Zzzasx_279", door);
    add("ddscopy_343", gate);
    add("Symbol28copy4_395", corridor);
    add("sdkccopy3_313", ending);
    add("Symbol11_142", grate);
    add("Symbol82_289", mirror);
    add("Symbol9_38", [](rt::Canvas& c, const ClipFrame& f) { holder(c, f, 1); });
    add("Symbol8_36", [](rt::Canvas& c, const ClipFrame& f) { holder(c, f, 2); });
    add("Symbol10_40", [](rt::Canvas& c, const ClipFrame& f) { holder(c, f, 3); });
    add("Symbol7_34", [](rt::Canvas& c, const ClipFrame& f) { holder(c, f, 4); });
    add("Symbol12_154", [](rt::Canvas& c, const ClipFrame& f) { coinHolder(c, f, 6); });
    add("Symbol13_155", [](rt::Canvas& c, const ClipFrame& f) { coinHolder(c, f, 7); });
    add("Symbol15copy_157", [](rt::Canvas& c, const ClipFrame& f) { coinHolder(c, f, 8); });
    add("Symbol14copy_156", [](rt::Canvas& c, const ClipFrame& f) { coinHolder(c, f, 9); });
    add("xxcxc_32", hintBoard);
    add("Symbol80_148", coinBoard);
    add("FGF_121", cabinet);
    add("Symbol68_396", [](rt::Canvas& c, const ClipFrame& f) { niche(c, f, 1); });
    add("fgfgfgfgfgfgfgfgfgfgfgfgfgfgfgfg_132", [](rt::Canvas& c, const ClipFrame& f) { niche(c, f, 0.35); });
    add("XCXCXCX_354", darkCorner);
    add("Symbol70_71", cornerPicture);
    add("Symbol106_169", mattress);
    add("Symbol8copy4_320", bricks);
    add("XXZXcopy_364", lever);
    add("Wire_Puzzlecopy_294", cableLamp);
    add("Symbol6_194", springBox);
    add("Symbol88copy3_197", highShelf);
    add("Symbol88copy4_348", fuseDoor);
    add("Symbol17_304", fuseSocket);
    add("Match_Box_133", matchBox);
    add("Symbol62copy_177", chairSpot);
    add("Symbol16_402", bottleMouth);
    add("sdd_87", [](rt::Canvas& c, const ClipFrame& f) { lidBox(c, f, false, true); });
    add("SA_104", [](rt::Canvas& c, const ClipFrame& f) { lidBox(c, f, false, true); });
    add("jhi_91", [](rt::Canvas& c, const ClipFrame& f) {
        // The poster: a faded picture of the open sea, torn at its lower corner.
        // The loose corner (its companion `C`, part of plate 2's pickup) covers the lower right;
        // once it is taken the poster shows the torn edge and the wall behind.
        const rt::Rect& r = f.box;
        c.save();
        c.beginPath();
        c.moveTo(r.x, r.y);
        c.lineTo(r.right(), r.y);
        c.lineTo(r.right(), r.bottom() - 58);
        c.lineTo(r.right() - 22, r.bottom() - 40);
        c.lineTo(r.right() - 34, r.bottom() - 22);
        c.lineTo(r.right() - 58, r.bottom());
        c.lineTo(r.x, r.bottom());
        c.closePath();
        c.clip();
        paper(c, r, 0);
        fillRect(c, {r.x + 16, r.y + 16, r.width - 32, 150}, vertical(r.y + 16, r.y + 166, 0x3b5874, 0x1e2d3d));
        fillCircle(c, r.right() - 60, r.y + 56, 18, col(0xe8e0c8));
        c.beginPath();
        c.moveTo(r.x + 16, r.y + 166);
        c.lineTo(r.x + 90, r.y + 80);
        c.lineTo(r.x + 150, r.y + 166);
        c.closePath();
        c.setFill(col(0x2d3a2a));
        c.fill();
        text(c, "FREEDOM", r.x + r.width / 2, r.y + 170, 20, pal::kInk, Align::Center, true);
        fillRect(c, {r.x + 16, r.bottom() - 100, r.width - 32, 90}, col(0x000000, 0.15));
        c.restore();
    });
}

}  // namespace library::art
