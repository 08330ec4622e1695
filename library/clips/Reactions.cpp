// Clips that react to a used item, the two holder boards and their holders, the two-state
// pictures and the two-stage cabinet.
// Their pictures: the boxes that open, the grate, the mirror that comes
// clean, the holders and the boards.
#include <array>
#include <cmath>
#include <iterator>
#include <utility>

#include "library/art/Extent.h"
#include "library/art/ObjectArt.h"
#include "library/art/ViewPictures.h"
#include "library/art/ObjectCloseUps.h"
#include "library/clips/ClipTable.h"
#include "library/clips/Painters.h"
#include "library/clips/Parts.h"
#include "library/items/ItemArt.h"
#include "library/kit/Details.h"
#include "library/kit/Kit.h"
#include "library/views/Hints.h"
#include "library/views/Hotspots.h"

namespace library::views {
namespace {

// Item symbols (itemSymbol) are written out: "SceneItemN".
constexpr ClipSpec kClips[] = {
    {"sdd_87", 35, {0, 0, 150, 100}, "floor box"},
    {"SA_104", 35, {0, 0, 240, 150}, "desk box"},
    {"XCXCXCX_354", 6, {0, 0, 420, 260}, "dark corner"},
    {"Symbol16_402", 38, {50, 0, 120, 190}, "bottle mouth"},
    {"Symbol11_142", 40, {0, 0, 420, 280}, "floor grate"},
    {"Symbol82_289", 30, {0, 0, 300, 280}, "grimy mirror"},
    {"Symbol17_304", 15, {0, 0, 100, 64}, "fuse socket"},
    // The holders of the two boards.
    {"Symbol9_38", 15, {0, 0, 90, 90}, "slot 1"},
    {"Symbol8_36", 15, {0, 0, 90, 90}, "slot 2"},
    {"Symbol10_40", 15, {0, 0, 90, 90}, "slot 3"},
    {"Symbol7_34", 15, {0, 0, 90, 90}, "slot 4"},
    {"Symbol12_154", 15, {0, 0, 80, 80}, "coin slot"},
    {"Symbol13_155", 15, {0, 0, 80, 80}, "coin slot"},
    {"Symbol15copy_157", 15, {0, 0, 80, 80}, "coin slot"},
    {"Symbol14copy_156", 15, {0, 0, 80, 80}, "coin slot"},
    {"Symbol62copy_177", 2, {0, 0, 150, 170}, "chair spot"},
    {"Symbol68_396", 3, {0, 0, 320, 220}, "niche"},
    {"fgfgfgfgfgfgfgfgfgfgfgfgfgfgfgfg_132", 3, {0, 0, 96, 70}},
    {"Symbol70_71", 3, {0, 0, 120, 70}},
    {"FGF_121", 70, {0, 0, 380, 270}, "bolted cabinet"},
    {"xxcxc_32", 2, {0, 0, 520, 330}, "hint board"},
    {"Symbol80_148", 39, {0, 0, 520, 330}, "coin board"},
};

constexpr LabelSpec kLabels[] = {
    {"FGF_121", "end", 31}, {"FGF_121", "ss", 32},
    {"Symbol80_148", "end", 26}, {"Symbol80_148", "end1", 27}, {"Symbol80_148", "ss", 28},
};

constexpr PartSpec kParts[] = {
    {"sdd_87", "oc", "SceneItem6", 35, 35, 48, 30},
    // The wrench lies in the box's mouth, seen over its front.
    {"SA_104", "oc", "SceneItem11", 35, 35, 50, 38},
    {"SA_104", "C", kTie, 35, 35, 50, 38},
    {"XCXCXCX_354", "f", kDropSpot, 1, 6, 60, 110},
    {"XCXCXCX_354", "oc", "SceneItem8", 6, 6, 280, 120},
    {"Symbol16_402", "oc", "SceneItem20", 38, 38, 83, 110},
    {"Symbol68_396", "oc", "SceneItem26", 3, 3, 40, 100},
    {"Symbol68_396", "Match_Box_133", "Match_Box_133", 2, 3, 150, 110},
    {"fgfgfgfgfgfgfgfgfgfgfgfgfgfgfgfg_132", "oc", "SceneItem26", 3, 3, 6, 30, 0.4},
    {"fgfgfgfgfgfgfgfgfgfgfgfgfgfgfgfg_132", "Match_Box_133", "Match_Box_133", 2, 3, 40, 34, 0.4},
    {"Symbol70_71", "oc", "SceneItem8", 3, 3, 70, 24, 0.5},
    // The bolts and the lock stand only while they wait for their tool; the cabinet's own
    // picture turns the bolts out and swings the lock away with the door.
    {"FGF_121", "f", kDropSpot, 1, 1, 40, 100},
    {"FGF_121", "f1", kDropSpot, 31, 31, 250, 100},
    {"FGF_121", "oc", "SceneItem14", 70, 70, 40, 110},
    {"xxcxc_32", "B1", "Symbol9_38", 1, 2, 35, 36},
    {"xxcxc_32", "B2", "Symbol8_36", 1, 2, 155, 36},
    {"xxcxc_32", "B3", "Symbol10_40", 1, 2, 275, 36},
    {"xxcxc_32", "B4", "Symbol7_34", 1, 2, 395, 36},
    {"xxcxc_32", "S1", kHintButton, 1, 2, 52, 150},
    {"xxcxc_32", "S2", kHintButton, 1, 2, 172, 150},
    {"xxcxc_32", "S3", kHintButton, 1, 2, 292, 150},
    {"xxcxc_32", "S4", kHintButton, 1, 2, 412, 150},
    {"xxcxc_32", "D1", kLamp, 1, 2, 30, 240},
    {"xxcxc_32", "D2", kLamp, 1, 2, 90, 240},
    {"xxcxc_32", "D3", kLamp, 1, 2, 150, 240},
    {"xxcxc_32", "D4", kLamp, 1, 2, 210, 240},
    {"xxcxc_32", "D5", kLamp, 1, 2, 270, 240},
    {"xxcxc_32", "D6", kLamp, 1, 2, 330, 240},
    {"xxcxc_32", "D7", kLamp, 1, 2, 390, 240},
    {"xxcxc_32", "D8", kLamp, 1, 2, 450, 240},
    {"Symbol80_148", "B1", "Symbol12_154", 26, 39, 40, 40},
    {"Symbol80_148", "B2", "Symbol13_155", 26, 39, 160, 40},
    {"Symbol80_148", "B3", "Symbol15copy_157", 26, 39, 280, 40},
    {"Symbol80_148", "B4", "Symbol14copy_156", 26, 39, 400, 40},
    {"Symbol80_148", "S1", kCoinSwitch, 26, 39, 55, 160},
    {"Symbol80_148", "S2", kCoinSwitch, 26, 39, 175, 160},
    {"Symbol80_148", "S3", kCoinSwitch, 26, 39, 295, 160},
    {"Symbol80_148", "S4", kCoinSwitch, 26, 39, 415, 160},
    {"Symbol80_148", "oc", "SceneItem16", 39, 39, 233, 250},
};

}  // namespace

void registerReactionSymbols() {
    std::vector<ClipRow> clips = clipRows(kClips, std::size(kClips), kParts, std::size(kParts), kLabels, std::size(kLabels));
    // The grate: once lifted, the crawlspace opening and a side way back to the door wall.
    rowOf(clips, "Symbol11_142").extra = {
        hotspot("zoom85", kHotspot, rectOutline(110, 60, 200, 160), "crawlspace", 40, 40),
        hotspot("main2", kHotspotStill, {{340, 90}, {410, 140}, {340, 190}}, "door wall", 40, 40)};
    addClips(clips);
}

}  // namespace library::views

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


void grate(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    // The hole under the grate: the crawlspace.
    fillRound(c, r, 10, 0x030304);
    // The way down into the crawlspace: a stone rim and the rungs of a ladder.
    {
        Piece p(c, "zoom85");
        strokeRound(c, r.x + 110, r.y + 60, 200, 160, 20, pal::kStoneLight, 1, 8);
    fillRound(c, {r.x + 114, r.y + 64, 192, 152}, 18, radial(r.x + 210, r.y + 140, 140, 0x2a2f36, 0x030304));
        for (int k = 0; k < 4; ++k) fillRect(c, r.x + 170, r.y + 86 + k * 34, 80, 7, pal::kRust, 0.9);
    }
    double open = ease(f.t(1, f.frames));
    // The grate slides off to the right, out of sight.
    rt::Rect g{r.x + 20 + open * (r.width + 10), r.y + 20, r.width - 40, r.height - 40};
    clipRect(c, r.x, r.y, r.width, r.height);
    ironPlate(c, {g.x, g.y, g.width, 14}, 3, false);
    ironPlate(c, {g.x, g.bottom() - 14, g.width, 14}, 3, false);
    for (double x = g.x + 10; x < g.right() - 8; x += 24)
        fillH(c, x, g.y + 10, 10, g.height - 20, pal::kIronLight, pal::kIronDark);
    rust(c, g, 33, 0.8);
    c.restore();
    if (f.frame == f.frames) {
        // The side way back to the door wall.
        Piece p(c, "main2");
        polygon(c, {{r.x + 340, r.y + 90}, {r.x + 410, r.y + 140}, {r.x + 340, r.y + 190}},
                pal::kWarm, 0.85);
    }
}

// The mirror (library/art/MirrorArt.cpp), its grime wiped from left to right as it plays.
void mirror(rt::Canvas& c, const ClipFrame& f) { art::grimyMirror(c, f.box, f.t(1, f.frames)); }

void holder(rt::Canvas& c, const ClipFrame& f, int plate) {
    const rt::Rect& r = f.box;
    fillRound(c, r, 8, 0x0d0e10);
    strokeRound(c, r, 8, pal::kIronLight, 0.7, 2);
    const char* numerals[] = {"I", "II", "III", "IV"};
    text(c, numerals[plate - 1], r.x + r.width / 2, r.y + r.height / 2 - 14, 22, 0x3a3d42, Align::Center, true, "DejaVu Serif");
    double t = f.t(1, f.frames);
    if (t > 0) {
        double s = 1.6 - 0.6 * t;
        c.save();
        c.setGlobalAlpha(c.globalAlpha() * smaller(1.0, t * 2));
        item(c, plate, r.x + r.width / 2, r.y + r.height / 2, s);
        c.restore();
    }
}

void coinHolder(rt::Canvas& c, const ClipFrame& f, int coin) {
    const rt::Rect& r = f.box;
    fillCircle(c, r.x + r.width / 2, r.y + r.height / 2, r.width / 2 - 2, 0x0d0e10);
    c.beginPath();
    c.arc(r.x + r.width / 2, r.y + r.height / 2, r.width / 2 - 2, 0, 6.2832);
    strokePath(c, pal::kWarmDeep, 0.7, 3);
    double t = f.t(1, f.frames);
    if (t > 0) item(c, coin, r.x + r.width / 2, r.y + r.height / 2 - 20 * (1 - t), 1.7);
    else text(c, std::to_string(coin - 5), r.x + r.width / 2, r.y + r.height / 2 - 12, 20, 0x3a3d42, Align::Center, true);
}

void hintBoard(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    shadow(c, r, 6, 16, 8);
    planks(c, r, true, 40);
    strokeRound(c, r, 4, pal::kWoodDark, 1, 6);
    fillRound(c, r.x + 20, r.y + 226, r.width - 40, 76, 8, 0x000000, 0.35);
    // Lamp k shows digit k: their places are numbered.
    for (int k = 1; k <= 8; ++k) text(c, std::to_string(k), r.x + 50 + (k - 1) * 60, r.y + 284, 13, pal::kChalk, Align::Center, true);
    for (int i = 0; i < 4; ++i) bolt(c, r.x + 12 + (i % 2) * (r.width - 24), r.y + 12 + (i / 2) * (r.height - 24), 5);
}

void coinBoard(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    shadow(c, r, 6, 16, 8);
    planks(c, r, true, 40);
    strokeRound(c, r, 4, pal::kWoodDark, 1, 6);
    // The rod's compartment at the bottom, opening once the switches are right.
    rt::Rect comp{r.x + 180, r.y + 236, 160, 80};
    fillRound(c, comp, 6, 0x07080a);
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

void niche(rt::Canvas& c, const ClipFrame& f, double s) {
    const rt::Rect& r = f.box;
    // A recess cut into the wall: the back wall smaller and darker, the side walls and the
    // ceiling narrowing towards it, a worn stone floor, and a lit lip at the front.
    fillRound(c, r, 16 * s, 0x08090b);
    rt::Rect back{r.x + 34 * s, r.y + 26 * s, r.width - 68 * s, r.height - 58 * s};
    double fy = r.bottom() - 14 * s;
    polygon(c, {{r.x + 8 * s, r.y + 8 * s}, {back.x, back.y}, {back.x, back.bottom()}, {r.x + 8 * s, fy}},
            horizontal(r.x, back.x, 0x2a2f36, 0x15171b));
    polygon(c, {{r.right() - 8 * s, r.y + 8 * s}, {back.right(), back.y}, {back.right(), back.bottom()}, {r.right() - 8 * s, fy}},
            horizontal(back.right(), r.right(), 0x121418, 0x23272d));
    polygon(c, {{r.x + 8 * s, r.y + 8 * s}, {back.x, back.y}, {back.right(), back.y}, {r.right() - 8 * s, r.y + 8 * s}},
            vertical(r.y, back.y, 0x050607, 0x0d0f12));
    polygon(c, {{r.x + 8 * s, fy}, {back.x, back.bottom()}, {back.right(), back.bottom()}, {r.right() - 8 * s, fy}},
            vertical(back.bottom(), fy, 0x1b1e22, 0x343a42));
    fillV(c, back, 0x15171b, 0x1e2126);
    // Stone courses on the back wall.
    for (int k = 1; k <= 3; ++k) {
        double y = back.y + back.height * k / 4;
        line(c, back.x, y, back.right(), y, 0x000000, 0.45, 1.5 * s);
        for (int j = 0; j < 3; ++j) {
            double x = back.x + back.width * (j + (k % 2 ? 0.33 : 0.66)) / 3;
            line(c, x, y - back.height / 4, x, y, 0x000000, 0.45, 1.5 * s);
        }
    }
    // The corners where the walls meet.
    for (auto [x0, y0, x1, y1] : {std::array<double, 4>{r.x + 8 * s, r.y + 8 * s, back.x, back.y},
                                  {r.right() - 8 * s, r.y + 8 * s, back.right(), back.y},
                                  {r.x + 8 * s, fy, back.x, back.bottom()}, {r.right() - 8 * s, fy, back.right(), back.bottom()}})
        line(c, x0, y0, x1, y1, 0x000000, 0.5, 1.5 * s);
    strokeRound(c, r, 16 * s, 0x000000, 0.8, 4 * s);
    // The lip: a stone slab worn smooth, lit from above.
    rt::Rect lip{r.x + 6 * s, r.bottom() - 16 * s, r.width - 12 * s, 12 * s};
    fillV(c, lip, pal::kStoneLight, pal::kStoneDark);
    fillRect(c, lip.x, lip.y, lip.width, 2 * s, 0xffffff, 0.18);
    if (s > 0.5) wearScratches(c, lip, 68, 8, 0.14);
    if (f.frame == 1) {
        fillRound(c, r.x + 4 * s, r.y + 4 * s, r.width - 8 * s, r.height - 8 * s, 14 * s, 0x000000, 0.55);
        // Too dark to make out: only the edge of something boxy at the back catches a little
        // light, which asks for a light to be brought.
        rt::Rect box{r.x + 150 * s, r.y + 110 * s, 130 * s, 80 * s};
        strokeRound(c, box, 6 * s, pal::kStoneLight, 0.14, 2 * s);
        line(c, box.x + 8 * s, box.y + 3 * s, box.right() - 8 * s, box.y + 3 * s, pal::kWarm, 0.12, 2 * s);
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
    fillRound(c, r, 12, 0x030304);
    double lit = f.t(1, f.frames);
    if (lit > 0) {
        // The candle's light spreads from its flame into the dark. The candle stands on the
        // holder's cup (the part `f`, drawn over this art, its cup's top at y 116).
        stoneWall(c, r, 30, 70);
        rt::Gradient dark = radial(r.x + 105, r.y + 80, 60 + 320 * lit, 0x000000, 0.05, 0x030304, 0.97);
        fillRect(c, r, dark);
        // The light reaches the edges of the corner, not the wall around the picture.
        c.save();
        c.beginPath();
        c.roundRect(r.x, r.y, r.width, r.height, 12);
        c.clip();
        warmLight(c, r.x + 105, r.y + 80, 220, 0.45 * lit);
        c.restore();
        item(c, 26, r.x + 105, r.y + 116 - 20 * 1.6, 1.6);
    }
}

void cornerPicture(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    // The darkest corner under the bunk, fading into the dark around it.
    c.beginPath();
    c.ellipse(r.x + r.width / 2, r.y + r.height / 2, r.width / 2, r.height / 2);
    fillPath(c, radial(r.x + r.width / 2, r.y + r.height / 2, r.width / 2, 0x030304, 0.95, 0));
    if (f.frame >= 3) {
        warmLight(c, r.x + 30, r.y + 40, 60, 0.5);
        item(c, 26, r.x + 30, r.y + 42, 0.6);
    }
}

void fuseSocket(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    fillRound(c, r, 6, 0x0d0e10);
    strokeRound(c, r, 6, pal::kIronLight, 0.6, 2);
    for (double x : {r.x + 14, r.right() - 22}) fillRect(c, x, r.y + 16, 8, r.height - 32, vertical(0, 1, 0xd0a84e, 0x8a6a24));
    double t = f.t(1, f.frames);
    if (t > 0) item(c, 22, r.x + r.width / 2, r.y + r.height / 2 - 40 * (1 - t), 1.6);
}

void chairSpot(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    if (f.frame < 2) {
        // A scuffed patch on the floor under the shelf, and the shelf out of reach above it.
        c.beginPath();
        c.ellipse(r.x + r.width / 2, r.bottom() - 14, r.width / 2 - 10, 12);
        fillPath(c, 0x000000, 0.3);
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
    // The chair taken from the window wall, standing under the high shelf.
    art::standingChair(c, {r.x + 25, r.y + 15, 100, 150}, -1);
}

void bottleMouth(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    // The shoulder and the neck of the bottle, the same plastic as its body in the view, the
    // ridged cap, and water pouring onto the cloth.
    double x0 = r.x - 50;  // the art is laid out from the clip's origin
    c.beginPath();
    c.moveTo(r.x, r.bottom());
    c.quadraticCurveTo(r.x, r.y + 150, x0 + 80, r.y + 130);
    c.lineTo(x0 + 80, r.y + 24);
    c.lineTo(x0 + 140, r.y + 24);
    c.lineTo(x0 + 140, r.y + 130);
    c.quadraticCurveTo(r.right(), r.y + 150, r.right(), r.bottom());
    c.closePath();
    fillPath(c, horizontal(r.x, r.right(), 0xbfe6f8, 0x5a9ec4));
    fillRect(c, x0 + 90, r.y + 30, 8, 110, 0xffffff, 0.3);
    fillRect(c, x0 + 132, r.y + 30, 5, 104, 0x000000, 0.12);
    // The neck ring under the cap.
    fillRound(c, {x0 + 74, r.y + 22, 72, 8}, 3, horizontal(x0 + 74, x0 + 146, 0x9fd3f0, 0x4b87a8));
    double t = f.t(1, f.frames);
    // The cap, with its grip ridges: screwed on until the cloth is wetted; then off, lying on
    // the bottle's shoulder beside the open neck.
    auto cap = [&](double x, double y) {
        fillH(c, x, y, 52, 24, 0x4aa3df, 0x1f5f8c, 5);
        for (double gx = x + 6; gx < x + 48; gx += 6) fillRect(c, gx, y + 3, 2, 18, 0x000000, 0.22);
        fillRect(c, x + 2, y + 1, 48, 3, 0xffffff, 0.35);
    };
    if (t <= 0) {
        cap(x0 + 84, r.y);
    } else {
        // The open neck: its thread and the dark mouth.
        fillRound(c, {x0 + 86, r.y + 10, 48, 14}, 3, horizontal(x0 + 86, x0 + 134, 0xbfe6f8, 0x5a9ec4));
        for (double y = r.y + 12; y < r.y + 22; y += 4) line(c, x0 + 86, y, x0 + 134, y + 2, 0x000000, 0.15, 1);
        c.beginPath();
        c.ellipse(x0 + 110, r.y + 11, 22, 4);
        fillPath(c, 0x0e2433, 0.9);
        c.save();
        c.translate(x0 + 146, r.y + 150);
        c.rotate(-1.15);
        cap(-26, -12);
        c.restore();
    }
    if (t > 0 && t < 1) {
        fillRect(c, x0 + 104, r.y + 80, 12, 100 * t, vertical(r.y + 80, r.y + 180, 0x9ec3d8, 0x4aa3df));
        for (int i = 0; i < 4; ++i) fillCircle(c, x0 + 96 + i * 9, r.y + 100 + std::fmod(f.frame * 13.0 + i * 30, 80), 3, 0x9ec3d8, 0.8);
    }
}

}  // namespace

void lidBox(rt::Canvas& c, const ClipFrame& f, bool wood, bool keyholeOnFront) {
    const rt::Rect& r = f.box;
    double open = ease(f.t(1, f.frames));
    // Seen from the front and a little above: the front face, the top (the mouth, under the lid)
    // narrowing towards its back edge. The lid turns up on hinges along that back edge, so it
    // always stays joined to the box, and what lies inside shows in the mouth.
    double backY = r.y + r.height * 0.07, frontY = r.y + r.height * 0.6, bottom = r.bottom() - 4;
    double inset = r.width * 0.05;
    rt::Rect front{r.x + 4, frontY, r.width - 8, bottom - frontY};
    double bl = front.x + inset, br = front.right() - inset;
    auto quad = [&c](double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
        c.beginPath();
        c.moveTo(x0, y0);
        c.lineTo(x1, y1);
        c.lineTo(x2, y2);
        c.lineTo(x3, y3);
        c.closePath();
    };
    shadow(c, {front.x, backY, front.width, bottom - backY}, 4, 10, 4, 0.5);
    // The front face.
    if (wood) {
        planks(c, front, false, front.height / 2);
        woodGrain(c, front, 104, false, 0.14);
        strokeRound(c, front, 3, pal::kWoodDark, 1, 3);
    } else {
        ironPlate(c, front, 3, front.height > 30);
        rust(c, front, 7, 0.5);
        wearScratches(c, front, 105, 10, 0.12);
    }
    bevel(c, front, 1.5, 0.2, 0.45);
    // The mouth: the inside walls and the floor of the box, in shadow.
    quad(front.x, frontY, bl, backY, br, backY, front.right(), frontY);
    fillPath(c, vertical(backY, frontY, 0x050607, 0x1c1f23));
    quad(bl, backY, br, backY, br - inset * 0.4, backY + (frontY - backY) * 0.35, bl + inset * 0.4, backY + (frontY - backY) * 0.35);
    fillPath(c, 0x000000, 0.5);
    // The rim round the mouth.
    quad(front.x, frontY, bl, backY, br, backY, front.right(), frontY);
    strokePath(c, wood ? pal::kWoodLight : pal::kIronLight, 0.7, 2);
    // The lid: lying over the mouth when shut, standing up from the back edge when open; its
    // free edge travels from the front edge of the mouth to above the back edge.
    double lidLen = frontY - backY + 4;
    double freeY = frontY + 3 - open * (lidLen + 3 + (frontY - backY));
    double freeL = front.x - 2 + (bl - front.x + 2) * open, freeR = front.right() + 2 - (front.right() + 2 - br) * open;
    freeY = larger(freeY, r.y);
    quad(bl - 2 * (1 - open), backY, freeL, freeY, freeR, freeY, br + 2 * (1 - open), backY);
    bool inner = freeY < backY;  // past upright's lower half the player sees the lid's inside
    if (wood) fillPath(c, inner ? vertical(freeY, backY, pal::kWood, pal::kWoodDark) : vertical(backY, freeY, pal::kWoodLight, pal::kWood));
    else fillPath(c, inner ? vertical(freeY, backY, pal::kIron, pal::kIronDark) : vertical(backY, freeY, pal::kIronLight, pal::kIron));
    strokePath(c, 0x000000, 0.5, 1.5);
    if (open == 0) {
        // The lid's front lip over the top of the front face.
        fillRect(c, front.x - 2, frontY, front.width + 4, 6, wood ? pal::kWood : pal::kIron);
        fillRect(c, front.x - 2, frontY + 6, front.width + 4, 2, 0x000000, 0.4);
        if (!wood) wearScratches(c, {bl, backY, br - bl, frontY - backY}, 106, 6, 0.12);
        gleam(c, bl + 4, backY + 1, br - 4, backY + 1, 0.2, 1.2);
    }
    // The hinges that hold it to the box.
    for (double hx : {bl + 10, br - 20}) fillRect(c, hx, backY - 3, 10, 6, pal::kIronDark);
    if (keyholeOnFront && open == 0) {
        // The hasp of the lid over the lock plate.
        double cx = front.x + front.width / 2, plateH = smaller(34.0, front.height - 8);
        fillRound(c, {cx - 14, frontY + 2, 28, plateH}, 4, vertical(0, 1, 0xd0a84e, 0x8a6a24));
        bevel(c, {cx - 14, frontY + 2, 28, plateH}, 1, 0.3, 0.4);
        keyhole(c, cx, frontY + 2 + plateH * 0.3, smaller(5.0, plateH * 0.18));
    }
}

void addReactionPainters(const PainterTable& add) {
    // One row a symbol: a plain function for each, so no callable is made for a row of its own.
    using Paint = void (*)(rt::Canvas&, const ClipFrame&);
    static const std::pair<const char*, Paint> rows[] = {
        {"Symbol11_142", grate},
        {"Symbol82_289", mirror},
        {"Symbol9_38", [](rt::Canvas& c, const ClipFrame& f) { holder(c, f, 1); }},
        {"Symbol8_36", [](rt::Canvas& c, const ClipFrame& f) { holder(c, f, 2); }},
        {"Symbol10_40", [](rt::Canvas& c, const ClipFrame& f) { holder(c, f, 3); }},
        {"Symbol7_34", [](rt::Canvas& c, const ClipFrame& f) { holder(c, f, 4); }},
        {"Symbol12_154", [](rt::Canvas& c, const ClipFrame& f) { coinHolder(c, f, 6); }},
        {"Symbol13_155", [](rt::Canvas& c, const ClipFrame& f) { coinHolder(c, f, 7); }},
        {"Symbol15copy_157", [](rt::Canvas& c, const ClipFrame& f) { coinHolder(c, f, 8); }},
        {"Symbol14copy_156", [](rt::Canvas& c, const ClipFrame& f) { coinHolder(c, f, 9); }},
        {"xxcxc_32", hintBoard},
        {"Symbol80_148", coinBoard},
        {"FGF_121", [](rt::Canvas& c, const ClipFrame& f) { steelCabinet(c, f.box, f.frame, f.frames); }},
        {"Symbol68_396", [](rt::Canvas& c, const ClipFrame& f) { nicheRecess(c, f.box, f.frame); }},
        {"fgfgfgfgfgfgfgfgfgfgfgfgfgfgfgfg_132", [](rt::Canvas& c, const ClipFrame& f) { niche(c, f, 0.35); }},
        {"XCXCXCX_354", darkCorner},
        {"Symbol70_71", cornerPicture},
        {"Symbol17_304", fuseSocket},
        {"Symbol62copy_177", chairSpot},
        {"Symbol16_402", bottleMouth},
        {"sdd_87", [](rt::Canvas& c, const ClipFrame& f) { lidBox(c, f, false, true); }},
        {"SA_104", [](rt::Canvas& c, const ClipFrame& f) { lidBox(c, f, false, true); }},
    };
    for (const auto& [name, paint] : rows) add(name, paint);
}

}  // namespace library::art
