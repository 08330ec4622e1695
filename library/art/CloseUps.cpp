// The close-ups: the wall or floor each object stands on, and the hints painted in the views
// that are art only (tally marks, diagrams, scratches, the crawlspace wall).
#include <cmath>

#include "library/art/Extent.h"
#include "library/art/ObjectArt.h"
#include "library/kit/Details.h"
#include "library/kit/Kit.h"
#include "library/kit/Textures.h"
#include "library/art/ViewPictures.h"
#include "library/art/ObjectCloseUps.h"
#include "library/views/Hints.h"
#include "library/kit/Shapes.h"

namespace library::art {

using namespace library::kit;

namespace {

// Eight groups of tally marks, one group scratched on each stone, read left to right; each
// stone holds its marks in fives (four strokes and one across), one five to a line.
void tallyStones(rt::Canvas& c) {
    const int* counts = views::kTallyGroups;
    const double top = 140, h = 170, w = 82, x0 = 142;
    for (int g = 0; g < 8; ++g) {
        rt::Rect stone{x0 + g * w, top, w - 8, h};
        shadow(c, stone, 6, 8, 4, 0.4);
        fillV(c, stone, 0x747e88, 0x4a525b, 6);
        strokeRound(c, stone, 6, 0x000000, 0.5, 2);
        for (int k = 0; k < counts[g]; ++k) {
            int inFive = k % 5, lineNo = k / 5;
            double y0 = stone.y + 18 + lineNo * 78, y1 = y0 + 60;
            if (inFive == 4) {
                double xs = stone.x + 10, xe = stone.x + 10 + 3 * 14;
                line(c, xs - 6 + 1, y1 - 8 + 1, xe + 6 + 1, y0 + 8 + 1, 0x000000, 0.5, 3.5);
                line(c, xs - 6, y1 - 8, xe + 6, y0 + 8, pal::kChalk, 0.95, 3);
                continue;
            }
            double x = stone.x + 10 + inFive * 14;
            line(c, x + 1, y0 + 1, x + 1, y1 + 1, 0x000000, 0.5, 3.5);
            line(c, x, y0, x, y1, pal::kChalk, 0.95, 3);
        }
    }
}

void diagramLegend(rt::Canvas& c, double x, double y, double s) {
    // A switch drawn down next to a filled mark, one drawn up next to an open mark.
    auto switchIcon = [&](double sx, double sy, bool down) {
        fillRound(c, sx, sy, 16 * s, 30 * s, 3 * s, 0x2a2622);
        line(c, sx + 8 * s, sy + 15 * s, sx + 8 * s, down ? sy + 27 * s : sy + 3 * s, 0x9a3b2c, 1, 5 * s);
    };
    switchIcon(x, y, true);
    fillCircle(c, x + 40 * s, y + 15 * s, 9 * s, pal::kInk);
    text(c, "= down", x + 56 * s, y + 6 * s, 16 * s, pal::kInk, Align::Left, true);
    switchIcon(x + 140 * s, y, false);
    c.beginPath();
    c.arc(x + 180 * s, y + 15 * s, 8 * s, 0, 6.2832);
    strokePath(c, pal::kInk, 1, 2.5 * s);
    text(c, "= up", x + 196 * s, y + 6 * s, 16 * s, pal::kInk, Align::Left, true);
}

// One row of the legend: a switch drawn down next to a filled mark, or up next to an open mark.
void diagramLegendRow(rt::Canvas& c, double x, double y, double s, bool down) {
    fillRound(c, x, y, 12 * s, 22 * s, 2 * s, 0x2a2622);
    line(c, x + 6 * s, y + 11 * s, x + 6 * s, down ? y + 19 * s : y + 3 * s, 0x9a3b2c, 1, 4 * s);
    double mx = x + 28 * s, my = y + 11 * s;
    if (down) {
        fillCircle(c, mx, my, 7 * s, pal::kInk);
    } else {
        c.beginPath();
        c.arc(mx, my, 6.5 * s, 0, 6.2832);
        strokePath(c, pal::kInk, 1, 2 * s);
    }
    text(c, down ? "= down" : "= up", x + 42 * s, y + 1 * s, 16 * s, pal::kInk, Align::Left, true);
}

void crawlspace(rt::Canvas& c) {
    fillRect(c, 130, 0, 670, 480, 0x0b0c0e);
    // A low tunnel of rough stone, seen down its length.
    roughStone(c, {130, 0, 670, 480}, 41, 40, 90);
    fillRect(c, 130, 0, 670, 480, radial(470, 240, 520, 0x000000, 0.1, 0.75));
    // The tunnel runs on into the dark: its mouth ringed by edge stones, each ring darker.
    for (int i = 0; i < 4; ++i) {
        double w = 280 - i * 60, h = 250 - i * 52, x = 590 - w / 2, bottom = 400 - i * 14, r = w / 2;
        c.beginPath();
        c.moveTo(x, bottom);
        c.lineTo(x, bottom - h + r);
        c.arc(x + r, bottom - h + r, r, 3.14159265, 6.28318531);
        c.lineTo(x + w, bottom);
        c.closePath();
        if (i == 0)
            fillPath(c, radial(590, bottom - h / 2, r, 0x2a2e34, 0x16181c));
        else
            fillPath(c, 0x000000, 0.3 + 0.15 * i);
        if (i == 0) {
            strokePath(c, pal::kStoneLight, 0.35, 3);
        }
    }
    stoneFloor(c, {130, 400, 670, 80});
    warmLight(c, 300, 120, 260, 0.16);
}

}  // namespace

void corridorView(rt::Canvas& c, const rt::Rect& way, const rt::Rect& far) {
    auto quad = [&c](rt::Point a, rt::Point b, rt::Point d, rt::Point e, const rt::Paint& p) { polygon(c, {a, b, d, e}, p); };
    rt::Point tl{way.x, way.y}, tr{way.right(), way.y}, bl{way.x, way.bottom()}, br{way.right(), way.bottom()};
    rt::Point ftl{far.x, far.y}, ftr{far.right(), far.y}, fbl{far.x, far.bottom()}, fbr{far.right(), far.bottom()};
    quad(tl, ftl, fbl, bl, horizontal(way.x, far.x, 0x30363d, 0x1a1d21));
    quad(tr, ftr, fbr, br, horizontal(far.right(), way.right(), 0x1a1d21, 0x30363d));
    quad(bl, fbl, fbr, br, vertical(far.bottom(), way.bottom(), 0x23272c, 0x3b4148));
    quad(tl, ftl, ftr, tr, vertical(way.y, far.y, 0x0b0c0f, 0x16181c));
    auto lerp = [](rt::Point a, rt::Point b, double t) { return rt::Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; };
    // Stone courses on the side walls and joints of the flags, closer together with distance.
    for (int k = 1; k <= 7; ++k) {
        double t = 1 - std::pow(1 - k / 8.0, 1.6);
        rt::Point a = lerp(tl, ftl, t), b = lerp(bl, fbl, t), e = lerp(tr, ftr, t), g = lerp(br, fbr, t);
        line(c, a.x, a.y, b.x, b.y, 0x000000, 0.4, 1.2);
        line(c, e.x, e.y, g.x, g.y, 0x000000, 0.4, 1.2);
        line(c, b.x, b.y, g.x, g.y, 0x000000, 0.35, 1.2);
    }
    for (int k = 1; k <= 4; ++k) {
        double s = k / 5.0;
        rt::Point a = lerp(tl, bl, s), b = lerp(ftl, fbl, s), e = lerp(tr, br, s), g = lerp(ftr, fbr, s);
        line(c, a.x, a.y, b.x, b.y, 0x000000, 0.3, 1);
        line(c, e.x, e.y, g.x, g.y, 0x000000, 0.3, 1);
        rt::Point fa = lerp(bl, br, s), fb = lerp(fbl, fbr, s);
        line(c, fa.x, fa.y, fb.x, fb.y, 0x000000, 0.3, 1);
    }
    // The far end: the gate under its lamp.
    fillV(c, far, 0x1d2a3e, 0x2a3442);
    bars(c, {far.x + 3, far.y + 4, far.width - 6, far.height - 4}, 4, larger(3.0, far.width / 14));
    fillRect(c, far.x, far.y, far.width, 5, pal::kIronDark);
    warmLight(c, far.x + far.width / 2, far.y + 8, far.width * 1.4, 0.4);
    // Lamplight spilling along the floor towards the viewer.
    c.beginPath();
    c.moveTo(fbl.x, fbl.y);
    c.lineTo(fbr.x, fbr.y);
    c.lineTo(br.x - way.width * 0.2, br.y);
    c.lineTo(bl.x + way.width * 0.2, bl.y);
    c.closePath();
    rt::Gradient spill = vertical(far.bottom(), way.bottom(), pal::kWarm, 0.22, 0);
    fillPath(c, spill);
}

// The mattress cover of the bunk: grey-olive ticking with its stripes, the piped seam round the
// edge, tufts in rows, stains and wear (the colours of the bunk on the wall).
void mattressCover(rt::Canvas& c, const rt::Rect& r, double radius, int seed, bool edges) {
    if (edges) shadow(c, r, radius, 20, 10);
    fillRound(c, r, radius, vertical(r.y, r.bottom(), 0x8f8c7d, 0x5a584e));
    c.save();
    c.beginPath();
    c.roundRect(r.x, r.y, r.width, r.height, radius);
    c.clip();
    for (double x = r.x + 8; x < r.right(); x += 22) {
        fillRect(c, x, r.y, 6, r.height, 0x3f4a3a, 0.1);
        fillRect(c, x + 9, r.y, 1.5, r.height, 0xffffff, 0.06);
    }
    stains(c, r, seed, 7, 0x6e5a2e, 0.28);
    woodGrain(c, r, seed + 3, false, 0.05);  // the weave's faint waviness
    // Tufts in rows, each a small dimple with a lit lower rim.
    for (double y = r.y + r.height * 0.2; y < r.bottom() - 20; y += r.height * 0.3)
        for (double x = r.x + 50; x < r.right() - 30; x += 90) {
            double xx = x + (int((y - r.y) / 10) % 2) * 45;
            if (xx > r.right() - 30) continue;
            c.beginPath();
            c.ellipse(xx, y, 14, 8);
            fillPath(c, radial(xx, y, 14, 0x2b2a24, 0.3, 0));
            fillCircle(c, xx, y, 3, 0x2b2a24, 0.6);
            line(c, xx - 6, y + 5, xx + 6, y + 5, 0xffffff, 0.1, 1.5);
        }
    // The shading of a soft edge: lit along the top, dark down the front.
    rt::Gradient front = vertical(r.bottom() - 26, r.bottom(), 0x000000, 0, 0.35);
    fillRect(c, {r.x, r.bottom() - 26, r.width, 26}, front);
    c.restore();
    if (!edges) return;
    // The piped seam.
    strokeRound(c, r.x + 7, r.y + 7, r.width - 14, r.height - 14, radius * 0.7, 0x3a382f, 0.6, 2.5);
    strokeRound(c, r.x + 8, r.y + 6, r.width - 16, r.height - 14, radius * 0.7, 0xffffff, 0.1, 1);
    gleam(c, r.x + radius, r.y + 2, r.right() - radius, r.y + 2, 0.12, 1.5);
}

namespace {

// The bunk close up: the iron frame with its posts and riveted rail, the mattress and the pillow,
// and the dark under the bunk where the mesh of the frame hangs.
void bunkCloseUp(rt::Canvas& c) {
    stoneFloor(c, {130, 400, 670, 80});
    fillV(c, 130, 372, 670, 30, 0x000000, 0x000000);
    fillRect(c, 130, 290, 670, 112, 0x060708, 0.85);
    // The posts of the frame at the head and the foot, rising over the mattress.
    for (double x : {152.0, 776.0}) {
        fillH(c, x, 34, 16, 372, pal::kIronLight, pal::kIronDark);
        fillRect(c, x + 3, 34, 2, 372, 0xffffff, 0.18);
        fillCircle(c, x + 8, 32, 11, radial(x + 5, 28, 13, pal::kIronLight, pal::kIronDark));
        rust(c, x, 60, 16, 330, int(x), 0.7);
    }
    mattressCover(c, {170, 50, 600, 240}, 18, 33, true);
    {
        Piece p(c, "zoom62");
        pillow(c, {200, 60, 200, 100});
    }
    // The rail under the mattress: riveted, rusted at the joints.
    rt::Rect rail{160, 290, 640, 16};
    shadow(c, rail, 0, 8, 4, 0.6);
    fillRect(c, rail, vertical(290, 306, pal::kIronLight, pal::kIronDark));
    bevel(c, rail, 1.5, 0.25, 0.5);
    rust(c, rail, 61, 0.8);
    rivetRow(c, 180, 298, 780, 298, 16, 3);
    {
        // The space under the bunk: the legs of the frame, the mesh of the bed overhead, the floor
        // and the wall's foot far back in the dark.
        Piece p(c, "zoom15");
        fillV(c, 200, 306, 520, 94, 0x121417, 0x24272b);
        stoneFloor(c, {214, 372, 492, 28});
        fillRect(c, 214, 366, 492, 8, 0x000000, 0.55);
        clipRect(c, 214, 306, 492, 24);
        for (double x = 214; x < 720; x += 18) {
            line(c, x, 306, x + 12, 330, pal::kIronLight, 0.3, 1.2);
            line(c, x + 12, 306, x, 330, pal::kIronLight, 0.3, 1.2);
        }
        c.restore();
        fillV(c, 214, 306, 492, 40, 0x000000, 0x000000);
        rt::Gradient hang = vertical(306, 346, 0x000000, 0.1, 0.75);
        fillRect(c, {214, 306, 492, 40}, hang);
        // Dust and a cobweb in the far corner.
        stains(c, {230, 370, 460, 24}, 15, 6, 0x8a8678, 0.18);
        for (int k = 0; k < 4; ++k) line(c, 690, 318, 690 - 30 + k * 8, 360 - k * 10, 0xd0d0d0, 0.2, 1);
        for (double x : {200.0, 706.0}) {
            fillH(c, x, 306, 14, 94, pal::kIronLight, pal::kIronDark);
            fillRect(c, x + 2, 306, 2, 94, 0xffffff, 0.15);
            fillV(c, x - 3, 392, 20, 8, pal::kIron, pal::kIronDark);
        }
    }
    ovalShadow(c, 207, 402, 18, 4, 0.6);
    ovalShadow(c, 713, 402, 18, 4, 0.6);
    warmLight(c, 640, 60, 320, 0.12);
}

// A wooden board with its grain, lit along its front edge.
void board(rt::Canvas& c, const rt::Rect& r, int seed) {
    fillV(c, r, pal::kWoodLight, pal::kWoodDark);
    woodGrain(c, r, seed, false, 0.18);
    bevel(c, r, 1.5, 0.2, 0.5);
}

// One book standing on a shelf: its spine in the colour the wall shows, cloth bands, a title
// block, worn corners.
void bookSpine(rt::Canvas& c, const rt::Rect& b, std::uint32_t colour, int seed) {
    fillH(c, b, colour, 0x1a1a1a);
    fillRect(c, b.x + 2, b.y, 3, b.height, 0xffffff, 0.12);
    for (double y : {b.y + 10, b.bottom() - 16}) {
        fillRect(c, b.x, y, b.width, 3, 0xd8b45a, 0.6);
        fillRect(c, b.x, y + 4, b.width, 1.5, 0xd8b45a, 0.4);
    }
    fillRect(c, b.x + b.width * 0.2, b.y + b.height * 0.3, b.width * 0.6, b.height * 0.22, 0xe9e1cc, 0.55);
    for (int i = 0; i < 3; ++i)
        fillRect(c, b.x + b.width * 0.3, b.y + b.height * 0.34 + i * b.height * 0.05, b.width * 0.4, 2, pal::kInk, 0.5);
    wearScratches(c, b, seed, 3, 0.14);
    fillRect(c, b.x, b.y, b.width, 2, 0x000000, 0.4);
}

// The bookshelf close up: the frame and back of the case, the books of the upper shelf (as on
// the wall), and the lower shelf, where the plate and the match lie (their clips stand there).
void bookshelf(rt::Canvas& c) {
    rt::Rect cse{150, 10, 640, 420};
    shadow(c, cse, 4, 16, 8);
    fillRect(c, cse, pal::kWoodDark);
    planks(c, {cse.x + 20, cse.y + 16, cse.width - 40, cse.height - 16}, true, 52);
    fillRect(c, cse.x + 20, cse.y + 16, cse.width - 40, cse.height - 16, 0x000000, 0.45);
    for (double x : {cse.x, cse.right() - 20}) {
        fillH(c, x, cse.y, 20, cse.height, pal::kWood, pal::kWoodDark);
        woodGrain(c, {x, cse.y, 20, cse.height}, int(x), true, 0.2);
        bevel(c, {x, cse.y, 20, cse.height}, 1.5, 0.18, 0.5);
    }
    board(c, {cse.x, cse.y, cse.width, 16}, 370);
    // The upper shelf: the books, a leaning one and a small stack lying at the end.
    const std::uint32_t spines[] = {0x6d2f2a, 0x2f4a5e, 0x5e5a2f, 0x3f2f5e, 0x7a5a2a, 0x2f5e44, 0x6d2f2a, 0x44505a,
                                    0x5e5a2f, 0x2f4a5e, 0x7a5a2a, 0x3f2f5e};
    const double shelfTop = 172;
    double x = cse.x + 30;
    for (int i = 0; i < 10; ++i) {
        double w = 26 + (i % 3) * 8 + hashNoise(37, i) * 6, h = 112 + double((i * 19) % 36);
        fillRect(c, x + w, shelfTop - h + 6, 6, h - 6, 0x000000, 0.35);
        bookSpine(c, {x, shelfTop - h, w, h}, spines[i], 40 + i);
        x += w + 3;
    }
    c.save();
    c.translate(x + 8, shelfTop);
    c.rotate(0.32);
    bookSpine(c, {0, -120, 30, 120}, 0x2f5e44, 60);
    c.restore();
    for (int i = 0; i < 3; ++i) {
        rt::Rect b{668.0 + i * 4, shelfTop - 22 - i * 22, 92.0 - i * 10, 22};
        fillV(c, b, spines[i + 3], 0x1a1a1a);
        fillRect(c, b.x, b.y + 3, 5, b.height - 6, 0xe9e1cc, 0.6);
        bevel(c, b, 1, 0.15, 0.4);
    }
    shadow(c, {cse.x + 20, shelfTop, cse.width - 40, 18}, 0, 10, 6, 0.6);
    board(c, {cse.x + 20, shelfTop, cse.width - 40, 18}, 371);
    // The lower shelf, where the plate and the match lie, in the lamplight.
    const double lowTop = 252;
    fillRect(c, cse.x + 20, lowTop - 6, cse.width - 40, 6, 0x000000, 0.3);
    shadow(c, {cse.x + 20, lowTop, cse.width - 40, 18}, 0, 10, 6, 0.6);
    board(c, {cse.x + 20, lowTop, cse.width - 40, 18}, 372);
    stains(c, {cse.x + 40, lowTop - 4, cse.width - 80, 6}, 373, 6, 0xc8b890, 0.12);
    // Below: a few books lying flat, and the dark of the bottom shelf.
    for (int i = 0; i < 4; ++i) {
        rt::Rect b{190.0 + i * 6, 378.0 - i * 24, 150.0 - i * 14, 24};
        fillV(c, b, spines[(i + 5) % 12], 0x1a1a1a);
        fillRect(c, b.right() - 6, b.y + 3, 6, b.height - 6, 0xe9e1cc, 0.55);
        bevel(c, b, 1, 0.15, 0.4);
    }
    board(c, {cse.x, 402, cse.width, 28}, 374);
    warmLight(c, 520, 200, 300, 0.16);
}

// The desk close up: the stone wall behind, the desk's top in perspective (the box stands on it,
// a sheet of paper lies by it, as on the wall), and the front with its drawer.
void deskTop(rt::Canvas& c) {
    fillRect(c, 130, 0, 670, 200, 0x000000, 0.2);
    polygon(c, {{176, 196}, {754, 196}, {792, 318}, {138, 318}},
            vertical(196, 318, pal::kWoodLight, pal::kWood));
    c.save();
    c.beginPath();
    c.moveTo(176, 196);
    c.lineTo(754, 196);
    c.lineTo(792, 318);
    c.lineTo(138, 318);
    c.closePath();
    c.clip();
    for (int i = 0; i < 6; ++i) {
        double y0 = 196 + i * 20.3;
        line(c, 138, y0 + 20, 792, y0 + 20, 0x000000, 0.28, 1.2);
    }
    woodGrain(c, {138, 196, 654, 122}, 101, false, 0.16);
    stains(c, {200, 210, 540, 100}, 102, 6, 0x2a1a10, 0.2);
    wearScratches(c, {160, 200, 620, 110}, 103, 20, 0.1);
    c.restore();
    line(c, 176, 196, 754, 196, 0x000000, 0.5, 2);
    // The front edge and the apron with the drawer.
    fillV(c, 138, 318, 654, 12, pal::kWoodLight, pal::kWoodDark);
    gleam(c, 140, 319, 790, 319, 0.25, 1.2);
    fillV(c, 146, 330, 638, 100, pal::kWood, pal::kWoodDark);
    woodGrain(c, {146, 330, 638, 100}, 104, false, 0.14);
    fillRect(c, 146, 330, 638, 10, 0x000000, 0.35);
    for (double x : {146.0, 764.0}) fillH(c, x, 330, 20, 150, pal::kWood, pal::kWoodDark);
    // A sheet of paper by the box, lit by the lamp, and the box's shadow on the desk.
    ovalShadow(c, 450, 268, 130, 12, 0.55);
    c.save();
    c.translate(650, 270);
    c.rotate(-0.06);
    paper(c, {-60, -30, 120, 54}, 0);
    for (int i = 0; i < 4; ++i) fillRect(c, -48, -18.0 + i * 10, 80.0 - (i % 2) * 24, 2.5, pal::kInk, 0.35);
    c.restore();
    {
        Piece p(c, "zoom55");
        shadow(c, {300, 330, 260, 70}, 4, 10, 4);
        planks(c, {300, 330, 260, 70}, false, 35);
        woodGrain(c, {300, 330, 260, 70}, 105, false, 0.16);
        strokeRound(c, 300, 330, 260, 70, 3, pal::kWoodDark, 1, 4);
        bevel(c, {302, 332, 256, 66}, 1.5, 0.18, 0.45);
        // The drawer's pull and the plate of its lock.
        fillRound(c, {396, 352, 68, 16}, 7, vertical(352, 368, pal::kIronLight, pal::kIronDark));
        fillRect(c, 402, 354, 56, 2, 0xffffff, 0.3);
        for (double x : {392.0, 468.0}) bolt(c, x, 360, 3.5);
    }
    warmLight(c, 560, 160, 320, 0.16);
}

// The stone side of the window opening, lit by the moon: dressed blocks, worn and scratched.
void windowReveal(rt::Canvas& c, const rt::Rect& r, int seed) {
    fillH(c, r, pal::kStoneDark, pal::kStone);
    int k = 0;
    for (double y = r.y; y < r.bottom(); y += 62, ++k) {
        double h = smaller(62.0, r.bottom() - y);
        rt::Rect b{r.x + 2, y + 2, r.width - 4, h - 4};
        fillRect(c, b, hashNoise(seed, k) > 0.5 ? 0xffffff : 0x000000, 0.04 + 0.05 * hashNoise(seed + 1, k));
        bevel(c, b, 2, 0.12, 0.45);
    }
    stains(c, r, seed + 2, 6, 0x1c2a22, 0.25);
    wearScratches(c, r, seed + 3, 16, 0.12);
    // Moonlight along the inner edge.
    rt::Gradient moon = horizontal(r.right() - 40, r.right(), 0xbcd0e8, 0, 0.18);
    fillRect(c, {r.right() - 40, r.y, 40, r.height}, moon);
}

// The window sill close up: the barred window of the wall, its stone side on the left (where
// the scratches are), and the sill, where the four-dial box and the third plate stand (their
// clips stand on it).
void windowSill(rt::Canvas& c) {
    windowWithBars(c, {340, 24, 440, 326});
    fillRect(c, 340, 24, 440, 326, radial(560, 180, 300, 0x000000, 0, 0.35));
    {
        Piece p(c, "zoom86");
        windowReveal(c, {200, 40, 140, 300}, 83);
        for (int i = 0; i < 4; ++i) line(c, 240 + i * 14, 90 + i * 60, 256 + i * 14, 110 + i * 60, 0xe6d6b4, 0.6, 2);
    }
    // The sill: a slab of stone in front of the window, its front face in shadow.
    shadow(c, {150, 350, 650, 46}, 2, 16, 10, 0.6);
    fillV(c, 150, 346, 650, 18, pal::kStoneLight, pal::kStone);
    gleam(c, 152, 347, 798, 347, 0.2, 1.5);
    fillV(c, 150, 364, 650, 32, pal::kStoneDark, pal::kStoneDeep);
    wearScratches(c, {150, 346, 650, 50}, 84, 18, 0.12);
    stains(c, {150, 346, 650, 18}, 85, 6, 0x1c2a22, 0.3);
    ovalShadow(c, 520, 350, 150, 7, 0.55);
    // Moonlight falling on the sill through the bars.
    for (int i = 0; i < 4; ++i) {
        double x = 380 + i * 96;
        fillRect(c, x, 346, 60, 18, 0xbcd0e8, 0.1);
    }
}

void windowFrameScratches(rt::Canvas& c) {
    fillV(c, 130, 0, 670, 480, 0x0f1a30, 0x22314d);
    windowReveal(c, {130, 0, 250, 480}, 86);
    windowReveal(c, {700, 0, 100, 480}, 87);
    fillV(c, 380, 0, 320, 480, 0x0f1a30, 0x263555);
    bars(c, {380, 0, 320, 480}, 3, 22);
    fillRect(c, 130, 0, 670, 480, radial(300, 220, 520, 0x000000, 0, 0.55));
    // Digits scratched into the stone, top to bottom as they are read.
    for (int i = 0; i < 4; ++i)
        scrawl(c, std::to_string(views::kWindowDigits[i]), 255 + (i % 2) * 14, 60 + i * 88, 64, 0xe6d6b4, -0.08 + 0.05 * i);
    // Tally of the days, to make the frame feel used.
    for (int k = 0; k < 6; ++k) line(c, 160 + k * 6, 420, 160 + k * 6, 450, 0xe6d6b4, 0.45, 2);
}

void drain(rt::Canvas& c) {
    // The drain of the floor grate close up: the same stone rim and dark water as in the grate's
    // view, its rim stones chiselled and damp, the water running on to the right under the
    // grate, and the fourth knob piece scratched into the rim above the channel.
    stoneFloor(c, {130, 0, 670, 480});
    rt::Rect rim{176, 26, 588, 320};
    shadow(c, rim, 24, 18, 8, 0.6);
    fillV(c, rim, pal::kStone, pal::kStoneDark, 24);
    // The rim's stones, each lit on top, their joints dark, damp towards the water.
    c.save();
    c.beginPath();
    c.roundRect(rim.x, rim.y, rim.width, rim.height, 24);
    c.clip();
    int k = 0;
    for (double x = rim.x; x < rim.right(); x += 98, ++k) {
        fillRect(c, {x, rim.y, 98, 134}, hashNoise(86, k) > 0.5 ? 0xffffff : 0x000000, 0.03 + 0.06 * hashNoise(85, k));
        fillRect(c, {x - 49, rim.bottom() - 44, 98, 44}, hashNoise(84, k) > 0.5 ? 0xffffff : 0x000000, 0.03 + 0.06 * hashNoise(83, k));
        line(c, x, rim.y, x, rim.y + 132, 0x000000, 0.55, 2.5);
        line(c, x + 49, rim.bottom() - 44, x + 49, rim.bottom(), 0x000000, 0.55, 2.5);
        fillRect(c, x + 2, rim.y + 2, 94, 3, 0xffffff, 0.1 + 0.06 * hashNoise(87, k));
    }
    stains(c, {rim.x, rim.y + 100, rim.width, 60}, 87, 10, 0x1c2a22, 0.35);
    stains(c, {rim.x, rim.bottom() - 50, rim.width, 40}, 88, 8, 0x1c2a22, 0.3);
    wearScratches(c, rim, 89, 40, 0.12);
    c.restore();
    strokeRound(c, rim, 24, 0x000000, 0.6, 2);
    // The channel: its inner walls falling away into dark water.
    rt::Rect ch{222, 160, 498, 142};
    fillRound(c, ch, 16, 0x07080a);
    fillV(c, ch.x + 10, ch.y, ch.width - 20, 26, 0x2a2f36, 0x0b0c0e);
    rt::Rect water{ch.x + 8, ch.y + 34, ch.width - 16, ch.height - 42};
    fillV(c, water, 0x1f3140, 0x0b1218, 12);
    // Ripples drawn along the flow, and the lamp's reflection broken by them.
    c.save();
    c.beginPath();
    c.roundRect(water.x, water.y, water.width, water.height, 12);
    c.clip();
    warmLight(c, 440, water.y + 40, 90, 0.25);
    for (int i = 0; i < 12; ++i) {
        double x = water.x + 20 + hashNoise(90, i) * (water.width - 120), y = water.y + 12 + hashNoise(91, i) * (water.height - 24);
        double len = 40 + 50 * hashNoise(92, i);
        c.beginPath();
        c.moveTo(x, y);
        c.bezierCurveTo(x + len * 0.3, y - 4, x + len * 0.6, y + 4, x + len, y);
        strokePath(c, 0x9ec3d8, 0.22 + 0.12 * hashNoise(93, i), 1.5);
    }
    c.restore();
    gleam(c, ch.x + 16, ch.y + 1, ch.right() - 16, ch.y + 1, 0.18, 1.5);
    // Where the channel runs on under the grate: the dark beneath it, and the edge of the grate
    // lying across the channel.
    rt::Rect under{640, 168, 80, 126};
    fillH(c, under, 0x0b1218, 0x000000);
    for (double x = 648; x < 716; x += 16) {
        fillRect(c, x + 3, 150, 8, 160, 0x000000, 0.4);
        fillH(c, x, 150, 8, 160, pal::kIronLight, pal::kIronDark);
    }
    ironPlate(c, {640, 146, 84, 10}, 2, false);
    ironPlate(c, {640, 304, 84, 10}, 2, false);
    rust(c, 640, 146, 84, 168, 93, 0.7);
    warmLight(c, 470, 160, 260, 0.1);
    // The fourth knob piece, scratched into the rim stone above the channel, where the player
    // looks before lifting the grate (the crawlspace is left for good once the door opens).
    c.beginPath();
    c.ellipse(400, 88, 110, 58);
    fillPath(c, radial(400, 88, 110, 0x000000, 0.4, 0));
    knobSign(c, 400, 88, views::kKnobPieces[3], 0.95, true);
}

void fuseBoxInside(rt::Canvas& c) {
    closeUpBackdrop(c, Backdrop::Stone);
    ironPlate(c, {150, 180, 600, 270}, 6, true);
    // The opened lid, hinged at the top right, with the diagram glued inside.
    shadow(c, {560, 30, 190, 140}, 4, 12, 6);
    ironPlate(c, {555, 30, 190, 140}, 4, false);
    diagramSheet(c, {566, 40, 168, 118}, false);
}
}  // namespace

void windowBoxMini(rt::Canvas& c, const rt::Rect& r) {
    // The four-dial box of the window sill as the wall shows it: a wooden box with its dial strip.
    shadow(c, r, 3, 8, 4);
    planks(c, r, true, r.width / 4);
    strokeRound(c, r, 3, pal::kWoodDark, 1, 2);
    rt::Rect strip{r.x + r.width * 0.1, r.y + r.height * 0.42, r.width * 0.8, r.height * 0.3};
    fillRound(c, strip, 3, 0x0b0c0e);
    for (int i = 0; i < 4; ++i)
        fillRect(c, strip.x + 3 + i * (strip.width - 6) / 4, strip.y + 3, (strip.width - 6) / 4 - 3, strip.height - 6, 0xe6dfcc, 0.85);
}

void knobSign(rt::Canvas& c, double cx, double cy, const views::KnobPiece& piece, double s, bool scratched) {
    const std::string numeral = piece.numeral;
    const int number = piece.number;
    std::uint32_t ink = scratched ? 0xe6d6b4 : pal::kInk;
    if (!scratched) {
        fillRound(c, {cx - 70 * s, cy - 46 * s, 140 * s, 92 * s}, 8 * s, vertical(cy - 46 * s, cy + 46 * s, pal::kPaper, 0xcfc3a4));
        strokeRound(c, cx - 70 * s, cy - 46 * s, 140 * s, 92 * s, 8 * s, 0x000000, 0.45, 1.5 * s);
    }
    // A knob with the numeral of the knob in it, its pointer on top, and the number it must point to.
    double kx = cx - 34 * s;
    c.beginPath();
    c.arc(kx, cy, 26 * s, 0, 6.2832);
    strokePath(c, ink, 1, 3 * s);
    polygon(c, {{kx - 6 * s, cy - 20 * s}, {kx + 6 * s, cy - 20 * s}, {kx, cy - 30 * s}}, ink);
    text(c, numeral, kx, cy - 12 * s, 20 * s, ink, Align::Center, true, "DejaVu Serif");
    text(c, "=", cx + 4 * s, cy - 20 * s, 28 * s, ink, Align::Center, true);
    text(c, std::to_string(number), cx + 40 * s, cy - 34 * s, 54 * s, scratched ? 0xf2d9a0 : 0x8c2a1e, Align::Center, true,
         "DejaVu Serif");
}

void diagramSheet(rt::Canvas& c, const rt::Rect& r, bool large) {
    paper(c, r, large ? -0.01 : 0.02);
    double s = r.width / 620.0;
    double x0 = r.x + 30 * s, y0 = r.y + 30 * s;
    if (!large) {
        // Small (on the panel and in the fuse box lid): the title, the bus line and the
        // switches, and the legend in two rows, its words at least 11 units high so that it
        // reads on the phone's stage.
        double k = larger(11.0 / 16, 0.9 * s * 1.6);
        text(c, "WIRING", r.x + r.width / 2, r.y + 6, larger(11.0, 44 * s), pal::kInk, Align::Center, true);
        double busY = r.y + r.height * 0.36, left = r.x + 10, right = r.right() - 10;
        line(c, left, busY, right, busY, pal::kInk, 1, larger(1.5, 6 * s));
        for (int i = 0; i < 12; ++i) {
            double w = (right - left) / 12;
            fillRect(c, left + i * w + w * 0.2, busY - r.height * 0.07, w * 0.5, r.height * 0.14, pal::kInk, 0.8);
        }
        double lx = r.x + r.width / 2 - 36 * k * 16 / 11;
        diagramLegendRow(c, lx, r.y + r.height * 0.52, k, true);
        diagramLegendRow(c, lx, r.y + r.height * 0.52 + 24 * k, k, false);
        return;
    }
    text(c, "WIRING DIAGRAM", r.x + r.width / 2, y0 - 10 * s, 26 * s, pal::kInk, Align::Center, true);
    // The power line runs through twelve switches to the lever and the door; below each switch
    // its number and an empty mark, then the legend and the path of the power, one row each so
    // that nothing overlaps on the short sheet inside the fuse box lid.
    double busY = r.y + 90 * s;
    line(c, x0, busY, r.right() - 40 * s, busY, pal::kInk, 1, 3 * s);
    for (int i = 0; i < 12; ++i) {
        double sx = x0 + 10 * s + i * 44 * s;
        fillRound(c, sx, busY - 22 * s, 22 * s, 44 * s, 3 * s, 0x3a342c);
        text(c, std::to_string(i + 1), sx + 11 * s, busY + 26 * s, 14 * s, pal::kInk, Align::Center, true);
        c.beginPath();
        c.arc(sx + 11 * s, busY + 60 * s, 8 * s, 0, 6.2832);
        c.setStroke(col(pal::kInk, 0.7));
        c.setLineDash({3 * s, 3 * s});
        c.setLineWidth(2 * s);
        c.stroke();
        c.setLineDash({});
    }
    diagramLegend(c, r.x + r.width / 2 - 168 * s, busY + 80 * s, s * 1.4);
    text(c, "FUSE \u2192 SWITCHES \u2192 LEVER \u2192 DOOR", r.x + r.width / 2, busY + 130 * s, 18 * s, pal::kInk, Align::Center, true);
}

namespace {
void tallyView(rt::Canvas& c) {
    fillRect(c, 130, 0, 670, 480, 0x000000, 0.25);
    tallyStones(c);
}

void diagramView(rt::Canvas& c) { diagramSheet(c, {170, 40, 600, 360}, true); }

void controlPanelView(rt::Canvas& c) {
    ironPlate(c, {150, 30, 620, 400}, 8, true);
    fillRect(c, 150, 30, 620, 400, 0x000000, 0.2);
    Piece p(c, "zoom61");
    diagramSheet(c, {620, 50, 130, 120}, false);
}

void fuseBoxView(rt::Canvas& c) {
    shadow(c, {150, 180, 600, 250}, 6, 16, 8);
    ironPlate(c, {150, 180, 600, 250}, 6, true);
    rust(c, 150, 180, 600, 250, 81, 0.4);
    // The lid's two hinges along the top edge of the box.
    for (double x : {590.0, 700.0}) {
        fillH(c, x, 156, 20, 30, pal::kIronLight, pal::kIronDark);
        fillV(c, x - 2, 166, 24, 8, pal::kIron, pal::kIronDark);
        bolt(c, x + 10, 182, 3);
    }
    // The lid stands open at the top right; its inside can be looked at.
    shadow(c, {560, 40, 180, 120}, 4, 12, 6);
    Piece p(c, "zoom90");
    ironPlate(c, {560, 40, 180, 120}, 4, false);
    diagramSheet(c, {570, 48, 160, 104}, false);
}

void fuseBoxOpen(rt::Canvas& c) {
    fuseBoxInside(c);
    diagramSheet(c, {170, 200, 560, 220}, true);
}

// The drain: a stone-rimmed channel of dark water in the floor that runs on under the grate (a
// wet trail joins the two), so the player sees where it goes.
void drainView(rt::Canvas& c) {
    fillRound(c, 230, 318, 110, 52, 18, 0x000000, 0.35);
    fillRound(c, 290, 330, 40, 40, 10, 0x0b1218, 0.9);
    fillRound(c, {166, 350, 168, 68}, 14, vertical(350, 418, pal::kStoneLight, pal::kStoneDark));
    strokeRound(c, 166, 350, 168, 68, 14, 0x000000, 0.6, 2);
    Piece p(c, "zoom87");
    fillRound(c, 180, 362, 140, 46, 10, 0x07080a);
    fillRound(c, {186, 372, 128, 30}, 8, vertical(372, 402, 0x1f3140, 0x0b1218));
    for (int i = 0; i < 3; ++i) line(c, 200 + i * 36, 384 + (i % 2) * 8, 222 + i * 36, 384 + (i % 2) * 8, 0x9ec3d8, 0.35, 1.5);
}

void floorView(rt::Canvas& c) { fillV(c, 130, 400, 670, 80, pal::kStoneDark, pal::kStoneDeep); }

void nicheView(rt::Canvas& c) { nicheSurround(c, {300, 100, 320, 220}); }  // the niche clip's place and box
void posterView(rt::Canvas& c) { posterWall(c, {350, 80, 220, 280}); }    // the poster's
void cabinetView(rt::Canvas& c) { cabinetMount(c, {270, 90, 380, 270}); } // the cabinet's

// Each close-up: the backdrop of the wall it stands on (none when its painter covers the scene)
// and what is painted over it.
struct CloseUp {
    const char* label;
    signed char backdrop;  // a Backdrop, or -1
    void (*paint)(rt::Canvas&);
};
constexpr signed char kNone = -1, kStone = char(Backdrop::Stone), kWood = char(Backdrop::Wood),
                      kIron = char(Backdrop::Iron), kDark = char(Backdrop::Dark), kFloor = char(Backdrop::Floor);
constexpr CloseUp kCloseUps[] = {
    {"zoom85", kNone, crawlspace},        {"zoom86", kNone, windowFrameScratches}, {"zoom87", kNone, drain},
    {"zoom90", kNone, fuseBoxOpen},       {"zoom7", kStone, nullptr},              {"zoom32", kStone, nicheView},
    {"zoom13", kStone, cabinetView},      {"zoom35", kIron, nullptr},              {"zoom36", kIron, nullptr},
    {"zoom37", kWood, bookshelf},         {"zoom12", kStone, highShelfWall},       {"zoom28", kStone, cellDoorway},
    {"zoom52", kStone, controlPanelView}, {"zoom27", kStone, fuseBoxView},         {"zoom10", kStone, deskTop},
    {"zoom55", kWood, nullptr},           {"zoom17", kStone, nullptr},             {"zoom57", kIron, nullptr},
    {"zoom58", kStone, posterView},       {"zoom62", kStone, pillowCloseUp},       {"zoom15", kDark, nullptr},
    {"zoom21", kStone, mirrorWall},       {"zoom68", kWood, nullptr},              {"zoom18", kFloor, drainView},
    {"zoom73", kStone, brickPatch},       {"zoom75", kIron, nullptr},              {"zoom30", kStone, floorView},
    {"zoom83", kStone, windowSill},       {"zoom33", kStone, bunkCloseUp},         {"zoom41", kStone, tallyView},
    {"zoom61", kStone, diagramView},
};
}  // namespace

bool drawCloseUp(rt::Canvas& c, const std::string& label) {
    for (const CloseUp& v : kCloseUps) {
        if (label != v.label) continue;
        if (v.backdrop != kNone) closeUpBackdrop(c, Backdrop(v.backdrop));
        if (v.paint) v.paint(c);
        return true;
    }
    return false;
}

}  // namespace library::art
