// The four walls of the cell. Every object a hotspot of the wall stands on is painted here, in
// the place its hotspot outlines (library/views/ViewLayout.cpp), so nothing clickable is bare.
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <tuple>

#include "library/art/Extent.h"
#include "library/kit/Kit.h"
#include "library/kit/RowNumber.h"
#include "library/kit/Shapes.h"
#include "library/kit/Textures.h"
#include "library/art/ViewPictures.h"
#include "library/views/Hints.h"

namespace library::art {

using namespace library::kit;

namespace {
constexpr double kFloorY = 405;

// A closed outline of straight edges, filled.
void fillShape(rt::Canvas& c, std::initializer_list<rt::Point> pts, const rt::Paint& p) {
    c.beginPath();
    for (const rt::Point& q : pts) {
        if (&q == pts.begin()) c.moveTo(q.x, q.y);
        else c.lineTo(q.x, q.y);
    }
    c.closePath();
    fillPath(c, p);
}

// The room around a wall: ceiling, side walls and floor in perspective, the back wall of rough
// stone, the lamp's light on the wall and its pool on the floor.
Room roomOf(double floorY, double right = 758, double vanishX = 465) {
    Room r;
    r.floor = floorY;
    r.right = right;
    r.vanishX = vanishX;
    return r;
}

void room(rt::Canvas& c, const Room& r, const Lamp& lamp, int seed) {
    roomShell(c, r, seed);
    // The lamp's glow on the stone near it with a faint warm tail that carries across the whole
    // wall (one lamp lights the cell), in one fill, and its pool on the floor below.
    double ly = larger(lamp.y, 24.0);
    rt::Gradient g = radial(lamp.x, ly, 900, pal::kWarm, 0.28, 0);
    g.stops.insert(g.stops.begin() + 1, rt::Gradient::Stop{0.18, col(pal::kWarmDeep, 0.13)});
    g.stops.insert(g.stops.begin() + 2, rt::Gradient::Stop{0.5, col(pal::kWarm, 0.05)});
    fillRect(c, {130, 0, 670, 480}, g);
    lightPool(c, lamp.x, r.floor + 40, 330, 58, pal::kWarm, 0.17);
}

// Over the finished wall: the shade deepening away from the lamp into the cold of the night,
// never so deep that the far side is lost.
void roomLight(rt::Canvas& c, const Lamp& lamp, double reach) { lampFalloff(c, lamp, reach, 0.34); }

// The things of a wall in the order they are painted, each as the piece a target stands for
// (none for pictures only), with the shadow it throws: cast on the stone behind (hung on the
// wall, or a shadow only, of a clip painted over the wall), thrown from its foot (standing on
// the floor), or none (flat on or set into the wall). All shadows go down first.
using Painter = void (*)(rt::Canvas&, const rt::Rect&);
enum class Shade : char { None, Cast, Stands, Only };
struct Thing {
    const char* piece;
    RowRect r;
    Painter paint;
    Shade shade;
    RowNumber radius;  // of the corners of a cast shadow
    bool rim;          // the lamp catches its edges
};

void place(rt::Canvas& c, const Lamp& lamp, double floorY, const Thing* things, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const Thing& t = things[i];
        const rt::Rect r = t.r.rect();
        if (t.shade == Shade::Cast || t.shade == Shade::Only) castShadow(c, lamp, r, t.radius);
        if (t.shade == Shade::Stands) standingShadow(c, lamp, r.x, r.right(), r.bottom(), r.height, floorY);
    }
    for (size_t i = 0; i < count; ++i) {
        const Thing& t = things[i];
        if (!t.paint) continue;
        const rt::Rect r = t.r.rect();
        if (!t.piece) {
            t.paint(c, r);
            continue;
        }
        Piece p(c, t.piece);
        t.paint(c, r);
        if (t.rim) lampRim(c, lamp, r);
    }
}

void woodBoard(rt::Canvas& c, const rt::Rect& r) {
    planks(c, r, true, 20);
    grain(c, r, int(r.x + r.y), true);
    strokeRound(c, r, 2, pal::kWoodDark, 1, 4);
}

void hintBoardMini(rt::Canvas& c, const rt::Rect& r) {
    woodBoard(c, r);
    for (int i = 0; i < 4; ++i) fillRound(c, r.x + 10 + i * 27, r.y + 14, 20, 20, 3, 0x1c1a17);
    for (int i = 0; i < 4; ++i) fillRound(c, r.x + 12 + i * 27, r.y + 46, 16, 10, 3, pal::kIron);
    for (int i = 0; i < 8; ++i) fillCircle(c, r.x + 13 + i * 13.5, r.y + 78, 5, 0x2b2622);
}

void bookshelfMini(rt::Canvas& c, const rt::Rect& r) {
    fillRect(c, r, pal::kWoodDark);
    planks(c, {r.x + 6, r.y + 6, r.width - 12, r.height - 12}, true, 26);
    fillRect(c, r.x + 6, r.y + 6, r.width - 12, r.height - 12, 0x000000, 0.45);
    for (double y : {r.y + 48, r.bottom() - 8}) {
        fillV(c, r.x, y, r.width, 8, pal::kWoodLight, pal::kWood);
        grain(c, {r.x, y, r.width, 8}, int(y), false);
    }
    // Books on the upper shelf.
    const std::uint32_t spines[] = {0x6d2f2a, 0x2f4a5e, 0x5e5a2f, 0x3f2f5e, 0x7a5a2a, 0x2f5e44, 0x6d2f2a, 0x44505a};
    double x = r.x + 10;
    for (int i = 0; i < 8; ++i) {
        double w = 9 + (i % 3) * 3, h = 30 + (i * 7) % 12;
        fillV(c, x, r.y + 48 - h, w, h, spines[i], 0x1a1a1a);
        x += w + 2;
    }
}

void ironCabinetMini(rt::Canvas& c, const rt::Rect& r) {
    ironPlate(c, r, 4, true);
    rust(c, r, 3, 0.6);
    scratches(c, r, 3, 10);
    line(c, r.x + r.width / 2, r.y + 6, r.x + r.width / 2, r.bottom() - 6, 0x000000, 0.55, 2);
    keyhole(c, r.x + r.width / 2 + 8, r.y + r.height / 2 - 6, 5);
}

void nicheMini(rt::Canvas& c, const rt::Rect& r) {
    fillV(c, r, 0x0b0c0e, 0x1d2025, 8);
    strokeRound(c, r, 8, 0x000000, 0.7, 3);
    line(c, r.x + 4, r.bottom() - 2, r.right() - 4, r.bottom() - 2, pal::kStoneLight, 0.6, 2);
}

// The tally marks on the wall: a patch of pale plaster with the eight groups in two rows.
void tallyMini(rt::Canvas& c, const rt::Rect& r) {
    const int* counts = views::kTallyGroups;
    fillRound(c, r, 6, 0xb8b2a2, 0.35);
    strokeRound(c, r, 6, 0x000000, 0.3, 1.5);
    for (int g = 0; g < 8; ++g) {
        double x = r.x + 8 + (g % 4) * 31, y = r.y + 8 + (g / 4) * 26;
        for (int k = 0; k < counts[g]; ++k) {
            // Fives side by side: four strokes and one across.
            int five = k / 5, inFive = k % 5;
            double x5 = x + five * 14;
            if (inFive == 4) {
                line(c, x5 - 1, y + 16, x5 + 11, y + 4, pal::kChalk, 0.8, 1.2);
                continue;
            }
            line(c, x5 + inFive * 3.2, y + 2, x5 + inFive * 3.2, y + 18, pal::kChalk, 0.8, 1.2);
        }
    }
}

void lockerMini(rt::Canvas& c, const rt::Rect& r) {
    fillH(c, r, 0x5b6670, 0x333a42, 3);
    for (int i = 0; i < 5; ++i) line(c, r.x + 20, r.y + 16 + i * 6, r.right() - 20, r.y + 16 + i * 6, 0x000000, 0.5, 2);
    fillRound(c, r.x + 18, r.y + 70, r.width - 36, 20, 3, 0x15171a);
    for (int i = 0; i < 8; ++i) fillRect(c, r.x + 22 + i * 7.5, r.y + 74, 5, 12, pal::kChalk, 0.6);
    rust(c, r, 11, 0.4);
    scratches(c, r, 11, 12);
    rivets(c, r, 5, 24, 2);
}

void safeMini(rt::Canvas& c, const rt::Rect& r) {
    ironPlate(c, r, 6, false);
    fillRound(c, r.x + 10, r.y + 10, r.width - 20, r.height - 20, 4, 0x000000, 0.2);
    fillRound(c, r.x + 18, r.y + 46, r.width - 36, 18, 3, 0x101214);
    for (int i = 0; i < 8; ++i) fillRect(c, r.x + 21 + i * 9, r.y + 49, 6, 12, pal::kWarm, 0.7);
    fillRect(c, r.right() - 16, r.y + 20, 5, 26, pal::kIronLight);
    scratches(c, r, 13, 10);
}

void bunk(rt::Canvas& c, const rt::Rect&) {
    // The iron frame of the bunk, the mattress and the pillow at the left end.
    for (double x : {330.0, 572.0}) fillH(c, x, 300, 10, 118, pal::kIronLight, pal::kIronDark);
    fillV(c, 320, 348, 270, 14, pal::kIronLight, pal::kIronDark);
    fillV(c, 318, 318, 274, 34, 0x8a8778, 0x55544b, 8);
    for (double x = 330; x < 580; x += 28) line(c, x, 322, x + 4, 348, 0x000000, 0.15, 1);
    fillV(c, 332, 306, 74, 22, 0xd8d2c0, 0xa39d8c, 10);
    fillRect(c, 320, 362, 270, 46, 0x000000, 0.55);
    rust(c, 320, 348, 270, 14, 21, 0.8);
}

void controlPanelMini(rt::Canvas& c, const rt::Rect& r) {
    ironPlate(c, r, 4, true);
    fillRound(c, r.x + 14, r.y + 60, r.width - 28, 30, 3, 0x15171a);
    for (int i = 0; i < 12; ++i) fillRect(c, r.x + 18 + i * 8.2, r.y + 66, 4, 18, pal::kIronLight);
    fillV(c, r.x + 16, r.y + 16, 44, 34, 0x6a7178, 0x3f454b, 3);
    fillCircle(c, r.right() - 30, r.y + 32, 8, 0x3a1410);
    scratches(c, r, 17, 10);
}

void coinBoardMini(rt::Canvas& c, const rt::Rect& r) {
    woodBoard(c, r);
    fillRound(c, r.x + 10, r.y + 10, r.width - 20, r.height - 20, 4, 0x000000, 0.25);
    for (int i = 0; i < 4; ++i) fillCircle(c, r.x + 25 + i * 27, r.y + 38, 9, 0x15120f);
    for (int i = 0; i < 4; ++i) fillRound(c, r.x + 18 + i * 27, r.y + 62, 14, 20, 3, pal::kIron);
    keyhole(c, r.right() - 14, r.bottom() - 22, 4);
}

void posterMini(rt::Canvas& c, const rt::Rect& r) {
    paper(c, r, 0.03);
    c.save();
    c.translate(r.x + r.width / 2, r.y + r.height / 2);
    c.rotate(0.03);
    fillV(c, -38, -44, 76, 52, 0x3b5874, 0x1e2d3d);
    fillCircle(c, 18, -30, 8, 0xe8e0c8);
    fillShape(c, {{-38, 8}, {-10, -22}, {14, 8}}, col(0x2d3a2a));
    text(c, "FREEDOM", 0, 16, 12, pal::kInk, Align::Center, true);
    for (int i = 0; i < 3; ++i) fillRect(c, -30, 34.0 + i * 6, 60, 2, pal::kInk, 0.4);
    c.restore();
}

void cellDoorMini(rt::Canvas& c, const rt::Rect& r) {
    fillRect(c, r.x - 10, r.y - 10, r.width + 20, r.height + 10, vertical(r.y, r.bottom(), pal::kStoneDeep, 0x15171a));
    ironPlate(c, r, 2, false);
    rust(c, r, 5, 0.8);
    scratches(c, r, 5, 22);
    // Rivets down both edges of the door.
    for (double y = r.y + 60; y < r.bottom() - 50; y += 28) {
        bolt(c, r.x + 8, y, 2.2);
        bolt(c, r.right() - 8, y, 2.2);
    }
    for (double y : {r.y + 30, r.bottom() - 40}) {
        fillV(c, r.x, y, r.width, 14, pal::kIronLight, pal::kIronDark);
        for (double x = r.x + 12; x < r.right(); x += 24) bolt(c, x, y + 7, 3);
    }
    rt::Rect win{r.x + 40, r.y + 70, r.width - 80, 80};
    fillRect(c, win, 0x07080a);
    warmLight(c, win.x + win.width / 2, win.y + win.height, 60, 0.12);
    bars(c, win, 4, 7);
    // As close up: strap hinges on the right, the lock plate on the free edge at the left.
    for (double y : {r.y + 54, r.y + 176, r.bottom() - 76}) {
        fillShape(c, {{r.right() - 54, y + 4}, {r.right() - 38, y}, {r.right(), y}, {r.right(), y + 8}, {r.right() - 38, y + 8}},
                  vertical(y, y + 8, 0x6d737a, 0x25282c));
        fillV(c, r.right() - 3, y - 4, 5, 16, pal::kIronLight, pal::kIronDark);
    }
    fillV(c, r.x + 14, r.y + 190, 22, 50, pal::kIronLight, pal::kIronDark, 4);
    keyhole(c, r.x + 25, r.y + 200, 5);
}

void switchPanelMini(rt::Canvas& c, const rt::Rect& r) {
    ironPlate(c, r, 4, true);
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 6; ++k) fillRound(c, r.x + 14 + k * 14, r.y + 18 + row * 16, 9, 11, 2, 0x1c1f23);
    scratches(c, r, 19, 8);
}

void desk(rt::Canvas& c, const rt::Rect&) {
    for (double x : {540.0, 690.0}) fillH(c, x, 336, 12, 76, pal::kWood, pal::kWoodDark);
    fillShape(c, {{540, 260}, {700, 260}, {712, 340}, {528, 340}}, vertical(260, 340, pal::kWoodLight, pal::kWood));
    grain(c, {546, 262, 150, 72}, 29, false);
    fillV(c, 528, 334, 184, 14, pal::kWood, pal::kWoodDark);
    grain(c, {528, 334, 184, 14}, 31, false);
    // A tin box and a lamp-lit sheet on the desk.
    fillV(c, 585, 276, 70, 40, pal::kIronLight, pal::kIron, 3);
    fillRect(c, 660, 292, 30, 20, pal::kPaper, 0.8);
}

void sink(rt::Canvas& c, const rt::Rect&) {
    // Pipe, basin and tap between the mirror and the cabinet; the basin's shadow on the wall.
    fillH(c, 404, 160, 12, 20, pal::kIronLight, pal::kIronDark);
    fillRound(c, 396, 172, 40, 10, 4, pal::kIronLight);
    c.beginPath();
    c.moveTo(330, 190);
    c.lineTo(490, 190);
    c.quadraticCurveTo(488, 236, 440, 238);
    c.lineTo(380, 238);
    c.quadraticCurveTo(332, 236, 330, 190);
    c.closePath();
    fillPath(c, vertical(190, 238, 0xd5d9dc, 0x8d9397));
    fillRound(c, 326, 184, 168, 10, 5, 0xe6e9eb);
    fillRect(c, 338, 192, 144, 4, 0x000000, 0.2);
}

void grimyMirrorMini(rt::Canvas& c, const rt::Rect& r) {
    fillRound(c, r, 4, pal::kIronDark);
    rt::Rect g{r.x + 8, r.y + 8, r.width - 16, r.height - 16};
    glass(c, g, 2);
    fillRect(c, g, 0x5b5340, 0.55);
    rust(c, g, 17, 0.9);
}

void sinkCabinet(rt::Canvas& c, const rt::Rect& r) {
    planks(c, r, true, 40);
    grain(c, r, 43, true);
    strokeRound(c, r, 2, pal::kWoodDark, 1, 4);
    line(c, r.x + r.width / 2, r.y + 4, r.x + r.width / 2, r.bottom() - 4, 0x000000, 0.5, 2);
    fillRound(c, r.x + r.width / 2 - 26, r.y + 40, 52, 22, 3, 0x15171a);
    for (int i = 0; i < 5; ++i) fillRect(c, r.x + r.width / 2 - 22 + i * 9, r.y + 44, 6, 14, pal::kChalk, 0.6);
}

void looseBricks(rt::Canvas& c, const rt::Rect& r) {
    brickWall(c, r, 22, 36);
    strokeRound(c, r, 3, 0x000000, 0.5, 3);
    // The loose block: a patch of brick set in with a dark seam round it, as in the close-up.
    const rt::Rect& b = kWallLooseBlock;
    fillRect(c, b, 0x000000, 0.18);
    strokeRound(c, b, 1, 0x000000, 0.75, 2.5);
    line(c, b.x + 2, b.y + 2, b.right() - 2, b.y + 2, 0xffffff, 0.1, 1);
}

void floorGrate(rt::Canvas& c, const rt::Rect& r) {
    fillRound(c, r, 4, 0x07080a);
    ironPlate(c, {r.x, r.y, r.width, 8}, 2, false);
    ironPlate(c, {r.x, r.bottom() - 8, r.width, 8}, 2, false);
    for (double x = r.x + 6; x < r.right() - 4; x += 14) fillH(c, x, r.y + 6, 6, r.height - 12, pal::kIronLight, pal::kIronDark);
    rust(c, r, 33, 0.7);
}

void ledge(rt::Canvas& c, const rt::Rect&) {
    // A stone ledge the floor box stands on.
    fillV(c, 548, 318, 174, 16, pal::kStoneLight, pal::kStoneDark);
}

void pipe(rt::Canvas& c, double x, double y0, double y1) {
    fillRect(c, x + 4, y0, 14, y1 - y0, 0x000000, 0.35);
    fillH(c, x, y0, 14, y1 - y0, pal::kIronLight, pal::kIronDark);
    for (double y = y0 + 30; y < y1; y += 90) fillRect(c, x - 3, y, 20, 8, pal::kIronDark);
    rust(c, x, y0, 14, y1 - y0, 41, 0.6);
}

void bucket(rt::Canvas& c, const Lamp& lamp, double x, double y) {
    standingShadow(c, lamp, x + 6, x + 54, y + 54, 54, kFloorY);
    fillShape(c, {{x, y}, {x + 60, y}, {x + 52, y + 54}, {x + 8, y + 54}}, horizontal(x, x + 60, pal::kIronLight, pal::kIronDark));
    fillRound(c, x - 3, y - 3, 66, 7, 3, pal::kIron);
    rust(c, x, y, 60, 54, 51, 0.6);
    scratches(c, {x + 6, y + 6, 48, 44}, 51, 8);
}

// Clutter of the cell: pictures only, standing clear of every object a player taps.

// A dented tin cup standing on the floor (or a ledge), its foot at y.
void tinCup(rt::Canvas& c, double x, double y) {
    contactShadow(c, x + 10, y, 16, 4, 0.5);
    fillShape(c, {{x, y - 22}, {x + 20, y - 22}, {x + 18, y}, {x + 2, y}}, horizontal(x, x + 20, pal::kIronLight, pal::kIronDark));
    c.beginPath();
    c.ellipse(x + 10, y - 22, 10, 3);
    fillPath(c, 0x1b1d20);
    c.beginPath();
    c.ellipse(x + 10, y - 22, 10, 3);
    strokePath(c, pal::kIronLight, 1, 1.2);
    // The handle and a dent.
    c.beginPath();
    c.moveTo(x + 19, y - 18);
    c.quadraticCurveTo(x + 29, y - 13, x + 18.5, y - 6);
    strokePath(c, pal::kIron, 1, 2.2);
    fillCircle(c, x + 7, y - 10, 3, 0x000000, 0.2);
    rust(c, x, y - 22, 20, 22, 71, 0.3);
}

// A grey blanket folded on the floor, its foot at y.
void foldedBlanket(rt::Canvas& c, double x, double y, double w) {
    contactShadow(c, x + w / 2, y, w * 0.6, 6, 0.55);
    fillV(c, x, y - 26, w, 26, 0x5d6356, 0x3a3e35, 6);
    fillV(c, x + 4, y - 34, w - 10, 14, 0x6b7263, 0x4b5045, 6);
    // Folds and a stripe woven across it.
    for (double t : {0.33, 0.66}) line(c, x + 4, y - 26 + 26 * t, x + w - 3, y - 26 + 26 * t + 1, 0x000000, 0.22, 1.2);
    fillRect(c, x + w * 0.7, y - 34, 6, 34, 0x7a3a2c, 0.55);
    line(c, x + 8, y - 33, x + w - 12, y - 33, 0xffffff, 0.08, 1.5);
}

// A ventilation grille set in the wall.
void vent(rt::Canvas& c, const Lamp& lamp, const rt::Rect& r) {
    castShadow(c, lamp, r, 2, 6);
    fillV(c, r, pal::kIron, pal::kIronDark, 2);
    rt::Rect in{r.x + 6, r.y + 6, r.width - 12, r.height - 12};
    fillRect(c, in, 0x08090b);
    for (double y = in.y + 2; y < in.bottom() - 1; y += 6) {
        fillV(c, in.x, y, in.width, 3, pal::kIronLight, pal::kIron);
        fillRect(c, in.x, y + 3, in.width, 1, 0x000000, 0.6);
    }
    rivets(c, r, 3, r.width, 1.6);
    rust(c, r, 83, 0.35);
    // Dust the draught has streaked down the wall beneath it.
    rt::Gradient g = vertical(r.bottom(), r.bottom() + 40, 0x000000, 0.22, 0);
    fillRect(c, {r.x + 4, r.bottom(), r.width - 8, 40}, g);
}

// A pipe running along the wall under the ceiling, held by brackets.
void ceilingPipe(rt::Canvas& c, double x0, double x1, double y) {
    fillRect(c, x0, y + 4, x1 - x0, 9, 0x000000, 0.3);
    fillV(c, x0, y, x1 - x0, 9, pal::kIronLight, pal::kIronDark);
    for (double x = x0 + 40; x < x1 - 10; x += 130) {
        fillRect(c, x, y - 2, 7, 13, pal::kIronDark);
        bolt(c, x + 3.5, y + 4.5, 1.8);
    }
    rust(c, x0, y, x1 - x0, 9, 91, 0.5);
}

// Pictures scratched into the stone by someone held here before: a sun, a house, a bird.
// Pictures only (no letter or number), so nothing of it reads as a code.
void graffiti(rt::Canvas& c, double x, double y) {
    rt::Color ink = col(pal::kChalk, 0.42);
    // The sun.
    c.beginPath();
    c.arc(x + 20, y + 18, 9, 0, 6.2832);
    strokePath(c, ink, 1.3);
    for (int k = 0; k < 8; ++k) {
        double a = k * 0.785;
        line(c, x + 20 + std::cos(a) * 12, y + 18 + std::sin(a) * 12, x + 20 + std::cos(a) * 17, y + 18 + std::sin(a) * 17, ink, 1.1);
    }
    // The house.
    c.beginPath();
    c.moveTo(x + 46, y + 70);
    c.lineTo(x + 46, y + 48);
    c.lineTo(x + 62, y + 34);
    c.lineTo(x + 78, y + 48);
    c.lineTo(x + 78, y + 70);
    c.closePath();
    c.moveTo(x + 57, y + 70);
    c.lineTo(x + 57, y + 58);
    c.lineTo(x + 66, y + 58);
    c.lineTo(x + 66, y + 70);
    c.setStroke(ink);
    c.setLineWidth(1.3);
    c.setLineJoin(rt::LineJoin::Round);
    c.stroke();
    line(c, x + 30, y + 71, x + 96, y + 72, ink, 1.1);
    // A bird over the roof.
    c.beginPath();
    c.moveTo(x + 74, y + 14);
    c.quadraticCurveTo(x + 79, y + 9, x + 83, y + 15);
    c.quadraticCurveTo(x + 87, y + 9, x + 92, y + 14);
    strokePath(c, ink, 1.2);
}

// An iron ring in the wall with a chain hanging from it to a pair of open cuffs resting on the
// floor's edge, in the box {x, y, 70, 90}.
void shackles(rt::Canvas& c, const Lamp& lamp, double x, double y) {
    double ax = x + 35, ay = y + 10;
    castShadow(c, lamp, {ax - 9, ay - 9, 18, 18}, 9, 5);
    fillCircle(c, ax, ay, 8, radial(ax - 2, ay - 2, 10, pal::kIronLight, pal::kIronDark));
    fillCircle(c, ax, ay, 3, 0x000000, 0.6);
    // Two strands of links sagging from the ring to the cuffs.
    for (int side = -1; side <= 1; side += 2) {
        double ex = ax + side * 22, ey = y + 74;
        // Links close together, each turned across the last: an open one, then one seen edge-on.
        for (int k = 1; k <= 13; ++k) {
            double t = k / 14.0;
            double lx = ax + (ex - ax) * t, ly = ay + (ey - ay) * t + std::sin(t * 3.14159) * 6;
            if (k % 2) {
                c.beginPath();
                c.ellipse(lx, ly, 1.8, 3.2);
                strokePath(c, pal::kIronLight, 1, 1.5);
            } else {
                line(c, lx, ly - 3, lx, ly + 3, pal::kIronDark, 1, 2.6);
            }
        }
        // The cuff: a thick open ring.
        c.beginPath();
        c.arc(ex, ey + 6, 8, -1.2, 4.3);
        strokePath(c, 0x000000, 0.4, 4.5);
        c.beginPath();
        c.arc(ex, ey + 5, 8, -1.2, 4.3);
        strokePath(c, pal::kIron, 1, 3.5);
        rust(c, ex - 8, ey - 3, 16, 16, 97 + side, 0.4);
    }
}

// An iron hook left in the stone from a pipe long gone, the rust it bled streaked down the wall
// below it, and a crack running off beside it.
void rustHook(rt::Canvas& c, const Lamp& lamp, const rt::Rect& b) {
    clipRect(c, b.x, b.y, b.width, b.height);
    double x = b.x + b.width * 0.35, y = b.y + 14, len = b.bottom() - y;
    // Three runs of rust of their own lengths, each narrowing and wandering a little as it runs.
    for (auto [dx, w, l, a] : {std::tuple{0.0, 7.0, 1.0, 0.34}, {-5.0, 3.0, 0.55, 0.28}, {5.5, 2.5, 0.75, 0.22}}) {
        double x0 = x + dx, y1 = y + len * l;
        rt::Gradient g = vertical(y, y1, 0, 0);
        g.stops = {{0, col(pal::kRust, a)}, {0.5, col(pal::kRust, a * 0.45)}, {1, col(pal::kRust, 0)}};
        c.beginPath();
        c.moveTo(x0 - w, y);
        c.lineTo(x0 + w, y);
        c.quadraticCurveTo(x0 + w * 0.2 + 3, y + (y1 - y) * 0.5, x0 + 0.6, y1);
        c.quadraticCurveTo(x0 - w * 0.3 + 2, y + (y1 - y) * 0.45, x0 - w, y);
        fillPath(c, g);
    }
    castShadow(c, lamp, {x - 9, y - 9, 18, 13}, 2, 5);
    fillV(c, x - 9, y - 9, 18, 13, pal::kIron, pal::kIronDark, 2);
    for (double bx : {x - 5, x + 5}) bolt(c, bx, y - 3, 1.6);
    line(c, x, y + 3, x, y + 12, pal::kIronDark, 1, 3);
    line(c, x, y + 12, x + 7, y + 10, pal::kIronDark, 1, 3);
    rust(c, x - 9, y - 9, 18, 22, int(b.y), 0.5);
    crack(c, b.x + b.width * 0.72, b.y + 4, b.height * 0.5, 1.9, int(b.x));
    c.restore();
}

// A cobweb spun across the corner at the box's top left: threads out from the corner and
// sagging rings between them.
void cobweb(rt::Canvas& c, const rt::Rect& b) {
    constexpr int kSpokes = 5;
    rt::Color thread = col(pal::kChalk, 0.22);
    c.beginPath();
    for (int k = 0; k < kSpokes; ++k) {
        double a = 0.12 + 1.33 * k / (kSpokes - 1);
        c.moveTo(b.x, b.y);
        c.lineTo(b.x + std::cos(a) * (b.width - 2), b.y + std::sin(a) * (b.height - 2));
    }
    for (double f : {0.3, 0.55, 0.8}) {
        for (int k = 0; k + 1 < kSpokes; ++k) {
            double a0 = 0.12 + 1.33 * k / (kSpokes - 1), a1 = 0.12 + 1.33 * (k + 1) / (kSpokes - 1), am = (a0 + a1) / 2;
            double rx = (b.width - 2) * f, ry = (b.height - 2) * f;
            c.moveTo(b.x + std::cos(a0) * rx, b.y + std::sin(a0) * ry);
            c.quadraticCurveTo(b.x + std::cos(am) * rx * 0.8, b.y + std::sin(am) * ry * 0.8, b.x + std::cos(a1) * rx,
                               b.y + std::sin(a1) * ry);
        }
    }
    strokePath(c, thread, 0.8);
}

// Moonlight falling through the window: a cool glow round it on the wall and the barred patch
// on the floor.
void moonOnWall(rt::Canvas& c, const rt::Rect& window, double floorY) {
    fillRect(c, window.x - 160, window.y - 110, window.width + 320, window.height + 220,
             radial(window.x + window.width / 2, window.y + window.height / 2, window.width * 0.95, 0x9fb7e0, 0.12, 0));
    moonlight(c, window, {250, floorY + 8, 190, 56}, 5);
}
}  // namespace

void hangingLamp(rt::Canvas& c, double x, double y, double s) {
    line(c, x, 0, x, y - 14 * s, 0x111111, 1, 2 * s);
    fillRound(c, x - 10 * s, y - 16 * s, 20 * s, 8 * s, 2 * s, pal::kIronDark);
    warmLight(c, x, y, 90 * s, 0.55);
    fillCircle(c, x, y, 11 * s, radial(x, y - 3 * s, 12 * s, 0xfff3c4, pal::kWarm));
    // The cage.
    for (double a : {-0.9, -0.3, 0.3, 0.9}) line(c, x, y - 12 * s, x + std::sin(a) * 14 * s, y + 10 * s, 0x1a1a1a, 0.85, 1.4 * s);
    c.beginPath();
    c.ellipse(x, y + 10 * s, 10 * s, 3 * s);
    strokePath(c, 0x1a1a1a, 0.85, 1.4 * s);
}

void windowWithBars(rt::Canvas& c, const rt::Rect& r) {
    fillRect(c, r.x - 12, r.y - 12, r.width + 24, r.height + 24, vertical(r.y, r.bottom(), pal::kStoneLight, pal::kStoneDark));
    fillV(c, r, 0x0f1a30, 0x2a3b5c);
    // Stars and the moon beyond the bars.
    for (int i = 0; i < 18; ++i) {
        double sx = r.x + std::fmod(i * 37.7, r.width), sy = r.y + std::fmod(i * 23.3, r.height * 0.7);
        fillCircle(c, sx, sy, i % 4 == 0 ? 1.6 : 1, 0xffffff, 0.7);
    }
    fillCircle(c, r.right() - r.width * 0.25, r.y + r.height * 0.28, r.width * 0.09, radial(r.right() - r.width * 0.25, r.y + r.height * 0.28, r.width * 0.16, 0xf4f0de, 1, 0));
    fillCircle(c, r.right() - r.width * 0.25, r.y + r.height * 0.28, r.width * 0.06, 0xf0ecd8);
    glass(c, r, 0);
    bars(c, r, 5, larger(6.0, r.width / 26));
    fillRect(c, r.x, r.y + r.height * 0.45, r.width, 7, vertical(0, 7, pal::kIronLight, pal::kIronDark));
}

namespace {
void paintClutter(rt::Canvas& c, const Clutter& k, const Lamp& lamp) {
    const rt::Rect& b = k.box;
    switch (k.kind) {
        case Clutter::Kind::Cup: tinCup(c, b.x + 6, b.y + 25); break;
        case Clutter::Kind::Blanket: foldedBlanket(c, b.x + b.width / 12, b.y + 34, b.width / 1.2); break;
        case Clutter::Kind::Bucket: bucket(c, lamp, b.x + 3, b.y + 3); break;
        case Clutter::Kind::Vent: vent(c, lamp, {b.x, b.y, b.width, b.height - 40}); break;  // dust streaks below
        case Clutter::Kind::Pipe: pipe(c, b.x + 3, b.y, b.bottom()); break;
        case Clutter::Kind::CeilingPipe: ceilingPipe(c, b.x, b.right(), b.y + 2); break;
        case Clutter::Kind::Graffiti: graffiti(c, b.x, b.y); break;
        case Clutter::Kind::Shackles: shackles(c, lamp, b.x, b.y); break;
        case Clutter::Kind::RustHook: rustHook(c, lamp, b); break;
        case Clutter::Kind::Cobweb: cobweb(c, b); break;
    }
}

void drawClutter(rt::Canvas& c, const std::string& view, bool front, const Lamp& lamp) {
    const auto& all = wallClutter();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].view != view || all[i].front != front) continue;
        Piece p(c, clutterPiece(i).c_str());
        paintClutter(c, all[i], lamp);
    }
}
}  // namespace

std::string clutterPiece(size_t index) { return "clutter " + std::to_string(index); }

const std::vector<Clutter>& wallClutter() {
    using K = Clutter::Kind;
    static const std::vector<Clutter> table = {
        {"main1", K::Cup, {142, 421, 35, 29}, true},
        {"main1", K::RustHook, {618, 100, 100, 140}, false},
        {"main2", K::CeilingPipe, {172, 17, 586, 15}, false},
        {"main2", K::Vent, {676, 150, 62, 84}, false},
        {"main3", K::Graffiti, {196, 70, 100, 75}, false},
        {"main3", K::Vent, {590, 30, 60, 76}, false},
        {"main3", K::Pipe, {677, 0, 21, kFloorY}, false},
        {"main3", K::Shackles, {470, 290, 70, 96}, false},
        {"main3", K::Cobweb, {174, 18, 64, 52}, false},
        {"main3", K::Blanket, {146, 420, 92, 40}, true},
        {"main3", K::Bucket, {597, 347, 66, 64}, true},
        {"main3", K::Cup, {554, 379, 35, 29}, true},
        {"main4", K::Vent, {590, 60, 84, 90}, false},
        {"main4", K::Cup, {446, 163, 35, 29}, true},
        {"main4", K::Pipe, {719, 0, 21, 362}, false},
        {"main4", K::RustHook, {205, 190, 100, 150}, false},
    };
    return table;
}

void standingChair(rt::Canvas& c, const rt::Rect& r, double shadowSide) {
    // Laid out in a 100 by 150 box, scaled to r: seen from the front and a little above, so the
    // rear legs stand higher than the front ones and the seat shows its top.
    c.save();
    c.translate(r.x, r.y);
    c.scale(r.width / 100, r.height / 150);
    // Its shadow, thrown aside and back from the feet to the wall, then up the stone behind.
    Lamp away{50 - 500 * shadowSide, -150};
    castShadow(c, away, {16, 0, 68, 74}, 3, 9);
    castShadow(c, away, {2, 74, 96, 24}, 3, 9);
    fillShape(c, {{4, 148}, {96, 148}, {96 + 14 * shadowSide, 124}, {4 + 14 * shadowSide, 124}}, col(0x000000, 0.13));
    for (auto [x, y] : {std::pair{20.0, 139.0}, {80.0, 139.0}, {9.5, 147.0}, {90.5, 147.0}}) contactShadow(c, x, y, 9, 3, 0.6);
    // Turned wood, lit from its left side.
    auto post = [&c](double x, double y0, double w, double y1, double dark) {
        fillH(c, x, y0, w, y1 - y0, dark > 0 ? pal::kWood : pal::kWoodLight, pal::kWoodDark);
        line(c, x + 1, y0 + 2, x + 1, y1 - 2, 0xffffff, dark > 0 ? 0.05 : 0.12, 1);
    };
    // The back: its two posts run down into the rear legs; a curved top rail and two slats.
    for (double x : {16.0, 76.0}) {
        post(x, 4, 8, 140, 1);
        fillV(c, x - 1, 0, 10, 7, pal::kWoodLight, pal::kWood, 3);
    }
    for (auto [y, h] : {std::pair{8.0, 15.0}, {34.0, 8.0}, {54.0, 8.0}}) {
        c.beginPath();
        c.moveTo(24, y + 2);
        c.quadraticCurveTo(50, y - 2, 76, y + 2);
        c.lineTo(76, y + h);
        c.quadraticCurveTo(50, y + h - 4, 24, y + h);
        c.closePath();
        fillPath(c, vertical(y, y + h, pal::kWoodLight, pal::kWoodDark));
        line(c, 27, y + h * 0.45, 73, y + h * 0.45, 0x000000, 0.14, 0.8);  // grain along the slat
    }
    // Stretchers from the rear legs to the front ones, and across the front.
    line(c, 20, 122, 10, 128, pal::kWoodDark, 1, 4, rt::LineCap::Butt);
    line(c, 80, 122, 90, 128, pal::kWoodDark, 1, 4, rt::LineCap::Butt);
    // The seat: its worn top in perspective, its front edge, a nail head.
    fillShape(c, {{14, 74}, {86, 74}, {98, 90}, {2, 90}}, vertical(74, 90, pal::kWoodLight, pal::kWood));
    grain(c, {12, 76, 76, 13}, 57, false);
    fillRect(c, 30, 79, 40, 7, 0xffffff, 0.06);  // worn paler where sat on
    fillV(c, 2, 90, 96, 7, pal::kWood, pal::kWoodDark);
    line(c, 3, 90.5, 97, 90.5, 0xffffff, 0.16, 1);
    fillCircle(c, 8, 93.5, 1.3, pal::kIronDark);
    fillCircle(c, 92, 93.5, 1.3, pal::kIronDark);
    // The front legs and the stretcher between them.
    for (double x : {5.0, 86.0}) post(x, 97, 9, 148, 0);
    fillV(c, 14, 126, 72, 5, pal::kWood, pal::kWoodDark);
    // A chip out of the seat's front corner.
    fillShape(c, {{98, 90}, {94, 90}, {98, 94}}, col(pal::kWoodDark));
    c.restore();
}

namespace {
// The panel's cable down the wall.
void cable(rt::Canvas& c, const rt::Rect& r) { line(c, r.x, r.y, r.x, r.bottom(), 0x111111, 1, 3); }

// The barred window, the sill below it with its edge caught by the moon, the box on the sill.
void windowAndSill(rt::Canvas& c, const rt::Rect& r) {
    windowWithBars(c, r);
    rt::Rect sill{r.x - 19, r.bottom() + 12, r.width + 38, 18};
    fillV(c, sill, pal::kStoneLight, pal::kStoneDark);
    fillRect(c, sill.x, sill.y, sill.width, 2, 0xbcd0f0, 0.35);
    windowBoxMini(c, {r.x + 67, r.y + 100, 86, 62});
}

using S = Shade;
// main1: the lamp hangs towards the door wall, on the right.
constexpr Thing kBunkWall[] = {
    {"zoom7", {200, 30, 120, 100}, hintBoardMini, S::Cast, 3, true},
    {"zoom37", {335, 30, 150, 110}, bookshelfMini, S::Cast, 2, true},
    {"zoom13", {490, 30, 90, 100}, ironCabinetMini, S::Cast, 4, true},
    {nullptr, {592, 78, 176, 12}, nullptr, S::Only, 2, false},  // the high shelf (a clip of its own)
    {"zoom32", {200, 150, 110, 90}, nicheMini, S::None, 0, false},
    {"zoom41", {325, 160, 130, 60}, tallyMini, S::None, 0, false},
    {"zoom36", {470, 150, 100, 140}, lockerMini, S::Cast, 3, true},
    {"zoom35", {200, 300, 110, 110}, safeMini, S::Stands, 0, true},
    {"zoom33", {322, 300, 268, 118}, bunk, S::Stands, 0, false},
};
// main2: the lamp hangs before the door.
constexpr Thing kDoorWall[] = {
    {"zoom52", {210, 40, 130, 110}, controlPanelMini, S::Cast, 4, true},
    {"zoom17", {210, 180, 130, 100}, coinBoardMini, S::Cast, 2, true},
    {"zoom58", {230, 300, 100, 110}, posterMini, S::Cast, 0, true},
    {"zoom28", {360, 40, 160, 370}, cellDoorMini, S::None, 0, false},
    {"zoom57", {545, 40, 110, 90}, switchPanelMini, S::Cast, 4, true},
    {nullptr, {310, 150, 0, 40}, cable, S::None, 0, false},
    {"zoom10", {536, 262, 168, 150}, desk, S::Stands, 0, false},
};
// main3: the lamp on the left, the moon in the window.
constexpr Thing kWindowWall[] = {
    {nullptr, {326, 232, 248, 18}, nullptr, S::Only, 2, false},  // under the sill
    {"zoom83", {345, 70, 210, 150}, windowAndSill, S::None, 0, false},
};
// main4: the lamp hangs behind the onlooker, a little to the right, so the light falls evenly
// and shadows drop down the wall and a little to the left.
constexpr Thing kSinkWall[] = {
    {nullptr, {330, 184, 164, 54}, sink, S::Only, 18, false},
    {nullptr, {548, 318, 174, 16}, nullptr, S::Only, 2, false},  // the ledge
    {nullptr, {566, 236, 138, 82}, nullptr, S::Only, 4, false},  // the floor box on it (a clip)
    {"zoom73", {200, 60, 110, 110}, looseBricks, S::None, 0, false},
    {"zoom21", {330, 30, 160, 130}, grimyMirrorMini, S::Cast, 4, true},
    {"zoom68", {330, 240, 160, 130}, sinkCabinet, S::Stands, 0, true},
    {nullptr, {548, 318, 174, 16}, ledge, S::None, 0, false},
    {"zoom18", {540, 370, 150, 70}, floorGrate, S::None, 0, false},
};

struct Wall {
    const char* label;
    double floor, right, vanishX;  // of the room
    Lamp lamp;
    int seed;
    double reach;  // of the lamp's light
    const Thing* things;
    size_t count;
};
constexpr Wall kWalls[] = {
    // The high shelf on the right of main1 runs almost to the corner: the back wall reaches further.
    {"main1", kFloorY, 784, 520, {690, -10}, 11, 980, kBunkWall, std::size(kBunkWall)},
    {"main2", kFloorY, 758, 465, {440, 24}, 23, 900, kDoorWall, std::size(kDoorWall)},
    {"main3", kFloorY, 758, 465, {190, -10}, 37, 980, kWindowWall, std::size(kWindowWall)},
    {"main4", 362, 758, 465, {600, -120}, 41, 1100, kSinkWall, std::size(kSinkWall)},
};
}  // namespace

bool drawWall(rt::Canvas& c, const std::string& label) {
    for (const Wall& w : kWalls) {
        if (label != w.label) continue;
        Room r = roomOf(w.floor, w.right, w.vanishX);
        room(c, r, w.lamp, w.seed);
        bool window = label == "main3", door = label == "main2";
        if (window) moonOnWall(c, {345, 70, 210, 150}, r.floor);
        drawClutter(c, label, false, w.lamp);
        place(c, w.lamp, r.floor, w.things, w.count);
        drawClutter(c, label, true, w.lamp);
        if (door) lightCone(c, 440, 30, r.floor, 150, pal::kWarm, 0.09);
        roomLight(c, w.lamp, w.reach);
        if (door) hangingLamp(c, 440, 24, 0.9);
        return true;
    }
    return false;
}

}  // namespace library::art
