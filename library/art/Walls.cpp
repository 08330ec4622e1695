// The four walls of the cell. Every object a hotspot of the wall stands on is painted here, in
// the place its hotspot outlines (library/views/ViewLayout.cpp), so nothing clickable is bare.
#include <cmath>
#include <initializer_list>

#include "library/art/Extent.h"
#include "library/kit/Kit.h"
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
    c.setFill(p);
    c.fill();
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
    // The lamp's glow on the stone near it, a faint warm wash that carries across the whole
    // wall (one lamp lights the cell), and its pool on the floor below.
    double ly = std::max(lamp.y, 24.0);
    warmLight(c, lamp.x, ly, 460, 0.26);
    fillRect(c, {130, 0, 670, 480}, radial(lamp.x, ly, 900, col(pal::kWarm, 0.07), col(pal::kWarm, 0)));
    lightPool(c, lamp.x, r.floor + 40, 330, 58, pal::kWarm, 0.17);
}

// Over the finished wall: the shade deepening away from the lamp, and the cold light of the
// night (the window's moon scattered round the cell) lifting the far side so it stays readable.
void roomLight(rt::Canvas& c, const Lamp& lamp, double reach) {
    lampFalloff(c, lamp, reach, 0.4);
    double far = lamp.x > 465 ? 190 : 740;
    fillRect(c, {130, 0, 670, 480}, radial(far, 260, 420, col(0x9fb7e0, 0.06), col(0x9fb7e0, 0)));
}

// Objects hung on the back wall: each casts its shadow on the stone (those without a shadow are
// set into it), then is painted as its piece with its rim caught by the lamp.
using Painter = void (*)(rt::Canvas&, const rt::Rect&);
struct Hung {
    const char* piece;
    rt::Rect r;
    Painter paint;
    double radius;  // of its corners; below 0: flat on or set into the wall, no shadow
};

void hang(rt::Canvas& c, const Lamp& lamp, std::initializer_list<Hung> objects) {
    for (const Hung& h : objects)
        if (h.radius >= 0) castShadow(c, lamp, h.r, h.radius);
    for (const Hung& h : objects) {
        Piece p(c, h.piece);
        h.paint(c, h.r);
        if (h.radius >= 0) lampRim(c, lamp, h.r);
    }
}

void woodBoard(rt::Canvas& c, const rt::Rect& r) {
    planks(c, r, true, 20);
    grain(c, r, int(r.x + r.y), true);
    strokeRound(c, r, 2, col(pal::kWoodDark), 4);
}

void hintBoardMini(rt::Canvas& c, const rt::Rect& r) {
    woodBoard(c, r);
    for (int i = 0; i < 4; ++i) fillRound(c, {r.x + 10 + i * 27, r.y + 14, 20, 20}, 3, col(0x1c1a17));
    for (int i = 0; i < 4; ++i) fillRound(c, {r.x + 12 + i * 27, r.y + 46, 16, 10}, 3, col(pal::kIron));
    for (int i = 0; i < 8; ++i) fillCircle(c, r.x + 13 + i * 13.5, r.y + 78, 5, col(0x2b2622));
}

void bookshelfMini(rt::Canvas& c, const rt::Rect& r) {
    fillRect(c, r, col(pal::kWoodDark));
    planks(c, {r.x + 6, r.y + 6, r.width - 12, r.height - 12}, true, 26);
    fillRect(c, {r.x + 6, r.y + 6, r.width - 12, r.height - 12}, col(0x000000, 0.45));
    for (double y : {r.y + 48, r.bottom() - 8}) {
        fillRect(c, {r.x, y, r.width, 8}, vertical(y, y + 8, pal::kWoodLight, pal::kWood));
        grain(c, {r.x, y, r.width, 8}, int(y), false);
    }
    // Books on the upper shelf.
    const std::uint32_t spines[] = {0x6d2f2a, 0x2f4a5e, 0x5e5a2f, 0x3f2f5e, 0x7a5a2a, 0x2f5e44, 0x6d2f2a, 0x44505a};
    double x = r.x + 10;
    for (int i = 0; i < 8; ++i) {
        double w = 9 + (i % 3) * 3, h = 30 + (i * 7) % 12;
        fillRect(c, {x, r.y + 48 - h, w, h}, vertical(r.y + 48 - h, r.y + 48, spines[i], 0x1a1a1a));
        x += w + 2;
    }
}

void ironCabinetMini(rt::Canvas& c, const rt::Rect& r) {
    ironPlate(c, r, 4, true);
    rust(c, r, 3, 0.6);
    scratches(c, r, 3, 10);
    line(c, r.x + r.width / 2, r.y + 6, r.x + r.width / 2, r.bottom() - 6, col(0x000000, 0.55), 2);
    keyhole(c, r.x + r.width / 2 + 8, r.y + r.height / 2 - 6, 5);
}

void nicheMini(rt::Canvas& c, const rt::Rect& r) {
    fillRound(c, r, 8, vertical(r.y, r.bottom(), 0x0b0c0e, 0x1d2025));
    strokeRound(c, r, 8, col(0x000000, 0.7), 3);
    line(c, r.x + 4, r.bottom() - 2, r.right() - 4, r.bottom() - 2, col(pal::kStoneLight, 0.6), 2);
}

// The tally marks on the wall: a patch of pale plaster with the eight groups in two rows.
void tallyMini(rt::Canvas& c, const rt::Rect& r) {
    const int* counts = views::kTallyGroups;
    fillRound(c, r, 6, col(0xb8b2a2, 0.35));
    strokeRound(c, r, 6, col(0x000000, 0.3), 1.5);
    for (int g = 0; g < 8; ++g) {
        double x = r.x + 8 + (g % 4) * 31, y = r.y + 8 + (g / 4) * 26;
        for (int k = 0; k < counts[g]; ++k) {
            // Fives side by side: four strokes and one across.
            int five = k / 5, inFive = k % 5;
            double x5 = x + five * 14;
            if (inFive == 4) {
                line(c, x5 - 1, y + 16, x5 + 11, y + 4, col(pal::kChalk, 0.8), 1.2);
                continue;
            }
            line(c, x5 + inFive * 3.2, y + 2, x5 + inFive * 3.2, y + 18, col(pal::kChalk, 0.8), 1.2);
        }
    }
}

void lockerMini(rt::Canvas& c, const rt::Rect& r) {
    fillRound(c, r, 3, horizontal(r.x, r.right(), 0x5b6670, 0x333a42));
    for (int i = 0; i < 5; ++i) line(c, r.x + 20, r.y + 16 + i * 6, r.right() - 20, r.y + 16 + i * 6, col(0x000000, 0.5), 2);
    fillRound(c, {r.x + 18, r.y + 70, r.width - 36, 20}, 3, col(0x15171a));
    for (int i = 0; i < 8; ++i) fillRect(c, {r.x + 22 + i * 7.5, r.y + 74, 5, 12}, col(pal::kChalk, 0.6));
    rust(c, r, 11, 0.4);
    scratches(c, r, 11, 12);
    rivets(c, r, 5, 24, 2);
}

void safeMini(rt::Canvas& c, const rt::Rect& r) {
    ironPlate(c, r, 6, false);
    fillRound(c, {r.x + 10, r.y + 10, r.width - 20, r.height - 20}, 4, col(0x000000, 0.2));
    fillRound(c, {r.x + 18, r.y + 46, r.width - 36, 18}, 3, col(0x101214));
    for (int i = 0; i < 8; ++i) fillRect(c, {r.x + 21 + i * 9, r.y + 49, 6, 12}, col(pal::kWarm, 0.7));
    fillRect(c, {r.right() - 16, r.y + 20, 5, 26}, col(pal::kIronLight));
    scratches(c, r, 13, 10);
}

void bunk(rt::Canvas& c) {
    // The iron frame of the bunk, the mattress and the pillow at the left end.
    for (double x : {330.0, 572.0}) fillRect(c, {x, 300, 10, 118}, horizontal(x, x + 10, pal::kIronLight, pal::kIronDark));
    fillRect(c, {320, 348, 270, 14}, vertical(348, 362, pal::kIronLight, pal::kIronDark));
    fillRound(c, {318, 318, 274, 34}, 8, vertical(318, 352, 0x8a8778, 0x55544b));
    for (double x = 330; x < 580; x += 28) line(c, x, 322, x + 4, 348, col(0x000000, 0.15), 1);
    fillRound(c, {332, 306, 74, 22}, 10, vertical(306, 328, 0xd8d2c0, 0xa39d8c));
    fillRect(c, {320, 362, 270, 46}, col(0x000000, 0.55));
    rust(c, {320, 348, 270, 14}, 21, 0.8);
}

void controlPanelMini(rt::Canvas& c, const rt::Rect& r) {
    ironPlate(c, r, 4, true);
    fillRound(c, {r.x + 14, r.y + 60, r.width - 28, 30}, 3, col(0x15171a));
    for (int i = 0; i < 12; ++i) fillRect(c, {r.x + 18 + i * 8.2, r.y + 66, 4, 18}, col(pal::kIronLight));
    fillRound(c, {r.x + 16, r.y + 16, 44, 34}, 3, vertical(r.y + 16, r.y + 50, 0x6a7178, 0x3f454b));
    fillCircle(c, r.right() - 30, r.y + 32, 8, col(0x3a1410));
    scratches(c, r, 17, 10);
}

void coinBoardMini(rt::Canvas& c, const rt::Rect& r) {
    woodBoard(c, r);
    fillRound(c, {r.x + 10, r.y + 10, r.width - 20, r.height - 20}, 4, col(0x000000, 0.25));
    for (int i = 0; i < 4; ++i) fillCircle(c, r.x + 25 + i * 27, r.y + 38, 9, col(0x15120f));
    for (int i = 0; i < 4; ++i) fillRound(c, {r.x + 18 + i * 27, r.y + 62, 14, 20}, 3, col(pal::kIron));
    keyhole(c, r.right() - 14, r.bottom() - 22, 4);
}

void posterMini(rt::Canvas& c, const rt::Rect& r) {
    paper(c, r, 0.03);
    c.save();
    c.translate(r.x + r.width / 2, r.y + r.height / 2);
    c.rotate(0.03);
    fillRect(c, {-38, -44, 76, 52}, vertical(-44, 8, 0x3b5874, 0x1e2d3d));
    fillCircle(c, 18, -30, 8, col(0xe8e0c8));
    fillShape(c, {{-38, 8}, {-10, -22}, {14, 8}}, col(0x2d3a2a));
    text(c, "FREEDOM", 0, 16, 12, pal::kInk, Align::Center, true);
    for (int i = 0; i < 3; ++i) fillRect(c, {-30, 34.0 + i * 6, 60, 2}, col(pal::kInk, 0.4));
    c.restore();
}

void cellDoorMini(rt::Canvas& c, const rt::Rect& r) {
    fillRect(c, {r.x - 10, r.y - 10, r.width + 20, r.height + 10}, vertical(r.y, r.bottom(), pal::kStoneDeep, 0x15171a));
    ironPlate(c, r, 2, false);
    rust(c, r, 5, 0.8);
    scratches(c, r, 5, 22);
    // Rivets down both edges of the door.
    for (double y = r.y + 60; y < r.bottom() - 50; y += 28) {
        bolt(c, r.x + 8, y, 2.2);
        bolt(c, r.right() - 8, y, 2.2);
    }
    for (double y : {r.y + 30, r.bottom() - 40}) {
        fillRect(c, {r.x, y, r.width, 14}, vertical(y, y + 14, pal::kIronLight, pal::kIronDark));
        for (double x = r.x + 12; x < r.right(); x += 24) bolt(c, x, y + 7, 3);
    }
    rt::Rect win{r.x + 40, r.y + 70, r.width - 80, 80};
    fillRect(c, win, col(0x07080a));
    warmLight(c, win.x + win.width / 2, win.y + win.height, 60, 0.12);
    bars(c, win, 4, 7);
    fillRound(c, {r.right() - 36, r.y + 190, 22, 50}, 4, vertical(r.y + 190, r.y + 240, pal::kIronLight, pal::kIronDark));
    keyhole(c, r.right() - 25, r.y + 200, 5);
}

void switchPanelMini(rt::Canvas& c, const rt::Rect& r) {
    ironPlate(c, r, 4, true);
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 6; ++k) fillRound(c, {r.x + 14 + k * 14, r.y + 18 + row * 16, 9, 11}, 2, col(0x1c1f23));
    scratches(c, r, 19, 8);
}

void desk(rt::Canvas& c) {
    for (double x : {540.0, 690.0}) fillRect(c, {x, 336, 12, 76}, horizontal(x, x + 12, pal::kWood, pal::kWoodDark));
    fillShape(c, {{540, 260}, {700, 260}, {712, 340}, {528, 340}}, vertical(260, 340, pal::kWoodLight, pal::kWood));
    grain(c, {546, 262, 150, 72}, 29, false);
    fillRect(c, {528, 334, 184, 14}, vertical(334, 348, pal::kWood, pal::kWoodDark));
    grain(c, {528, 334, 184, 14}, 31, false);
    // A tin box and a lamp-lit sheet on the desk.
    fillRound(c, {585, 276, 70, 40}, 3, vertical(276, 316, pal::kIronLight, pal::kIron));
    fillRect(c, {660, 292, 30, 20}, col(pal::kPaper, 0.8));
}

void sink(rt::Canvas& c) {
    // Pipe, basin and tap between the mirror and the cabinet; the basin's shadow on the wall.
    fillRect(c, {404, 160, 12, 20}, horizontal(404, 416, pal::kIronLight, pal::kIronDark));
    fillRound(c, {396, 172, 40, 10}, 4, col(pal::kIronLight));
    c.beginPath();
    c.moveTo(330, 190);
    c.lineTo(490, 190);
    c.quadraticCurveTo(488, 236, 440, 238);
    c.lineTo(380, 238);
    c.quadraticCurveTo(332, 236, 330, 190);
    c.closePath();
    c.setFill(vertical(190, 238, 0xd5d9dc, 0x8d9397));
    c.fill();
    fillRound(c, {326, 184, 168, 10}, 5, col(0xe6e9eb));
    fillRect(c, {338, 192, 144, 4}, col(0x000000, 0.2));
}

void grimyMirrorMini(rt::Canvas& c, const rt::Rect& r) {
    fillRound(c, r, 4, col(pal::kIronDark));
    rt::Rect g{r.x + 8, r.y + 8, r.width - 16, r.height - 16};
    glass(c, g, 2);
    fillRect(c, g, col(0x5b5340, 0.55));
    rust(c, g, 17, 0.9);
}

void sinkCabinet(rt::Canvas& c, const rt::Rect& r) {
    planks(c, r, true, 40);
    grain(c, r, 43, true);
    strokeRound(c, r, 2, col(pal::kWoodDark), 4);
    line(c, r.x + r.width / 2, r.y + 4, r.x + r.width / 2, r.bottom() - 4, col(0x000000, 0.5), 2);
    fillRound(c, {r.x + r.width / 2 - 26, r.y + 40, 52, 22}, 3, col(0x15171a));
    for (int i = 0; i < 5; ++i) fillRect(c, {r.x + r.width / 2 - 22 + i * 9, r.y + 44, 6, 14}, col(pal::kChalk, 0.6));
}

void looseBricks(rt::Canvas& c, const rt::Rect& r) {
    brickWall(c, r, 22, 36);
    strokeRound(c, r, 3, col(0x000000, 0.5), 3);
    fillRect(c, {r.x + 38, r.y + 44, 36, 22}, col(0x000000, 0.35));
}

void floorGrate(rt::Canvas& c, const rt::Rect& r) {
    fillRound(c, r, 4, col(0x07080a));
    ironPlate(c, {r.x, r.y, r.width, 8}, 2, false);
    ironPlate(c, {r.x, r.bottom() - 8, r.width, 8}, 2, false);
    for (double x = r.x + 6; x < r.right() - 4; x += 14) fillRect(c, {x, r.y + 6, 6, r.height - 12}, horizontal(x, x + 6, pal::kIronLight, pal::kIronDark));
    rust(c, r, 33, 0.7);
}

void ledge(rt::Canvas& c) {
    // A stone ledge the floor box stands on.
    fillRect(c, {548, 318, 174, 16}, vertical(318, 334, pal::kStoneLight, pal::kStoneDark));
}

void pipe(rt::Canvas& c, double x, double y0, double y1) {
    fillRect(c, {x + 4, y0, 14, y1 - y0}, col(0x000000, 0.35));
    fillRect(c, {x, y0, 14, y1 - y0}, horizontal(x, x + 14, pal::kIronLight, pal::kIronDark));
    for (double y = y0 + 30; y < y1; y += 90) fillRect(c, {x - 3, y, 20, 8}, col(pal::kIronDark));
    rust(c, {x, y0, 14, y1 - y0}, 41, 0.6);
}

void bucket(rt::Canvas& c, const Lamp& lamp, double x, double y) {
    standingShadow(c, lamp, x + 6, x + 54, y + 54, 54, kFloorY);
    fillShape(c, {{x, y}, {x + 60, y}, {x + 52, y + 54}, {x + 8, y + 54}}, horizontal(x, x + 60, pal::kIronLight, pal::kIronDark));
    fillRound(c, {x - 3, y - 3, 66, 7}, 3, col(pal::kIron));
    rust(c, {x, y, 60, 54}, 51, 0.6);
    scratches(c, {x + 6, y + 6, 48, 44}, 51, 8);
}

// Clutter of the cell: pictures only, standing clear of every object a player taps.

// A dented tin cup standing on the floor (or a ledge), its foot at y.
void tinCup(rt::Canvas& c, double x, double y) {
    contactShadow(c, x + 10, y, 16, 4, 0.5);
    fillShape(c, {{x, y - 22}, {x + 20, y - 22}, {x + 18, y}, {x + 2, y}}, horizontal(x, x + 20, pal::kIronLight, pal::kIronDark));
    c.beginPath();
    c.ellipse(x + 10, y - 22, 10, 3);
    c.setFill(col(0x1b1d20));
    c.fill();
    c.beginPath();
    c.ellipse(x + 10, y - 22, 10, 3);
    c.setStroke(col(pal::kIronLight));
    c.setLineWidth(1.2);
    c.stroke();
    // The handle and a dent.
    c.beginPath();
    c.moveTo(x + 19, y - 18);
    c.quadraticCurveTo(x + 29, y - 13, x + 18.5, y - 6);
    c.setStroke(col(pal::kIron));
    c.setLineWidth(2.2);
    c.stroke();
    fillCircle(c, x + 7, y - 10, 3, col(0x000000, 0.2));
    rust(c, {x, y - 22, 20, 22}, 71, 0.3);
}

// A grey blanket folded on the floor, its foot at y.
void foldedBlanket(rt::Canvas& c, double x, double y, double w) {
    contactShadow(c, x + w / 2, y, w * 0.6, 6, 0.55);
    fillRound(c, {x, y - 26, w, 26}, 6, vertical(y - 26, y, 0x5d6356, 0x3a3e35));
    fillRound(c, {x + 4, y - 34, w - 10, 14}, 6, vertical(y - 34, y - 20, 0x6b7263, 0x4b5045));
    // Folds and a stripe woven across it.
    for (double t : {0.33, 0.66}) line(c, x + 4, y - 26 + 26 * t, x + w - 3, y - 26 + 26 * t + 1, col(0x000000, 0.22), 1.2);
    fillRect(c, {x + w * 0.7, y - 34, 6, 34}, col(0x7a3a2c, 0.55));
    line(c, x + 8, y - 33, x + w - 12, y - 33, col(0xffffff, 0.08), 1.5);
}

// A ventilation grille set in the wall.
void vent(rt::Canvas& c, const Lamp& lamp, const rt::Rect& r) {
    castShadow(c, lamp, r, 2, 6);
    fillRound(c, r, 2, vertical(r.y, r.bottom(), pal::kIron, pal::kIronDark));
    rt::Rect in{r.x + 6, r.y + 6, r.width - 12, r.height - 12};
    fillRect(c, in, col(0x08090b));
    for (double y = in.y + 2; y < in.bottom() - 1; y += 6) {
        fillRect(c, {in.x, y, in.width, 3}, vertical(y, y + 3, pal::kIronLight, pal::kIron));
        fillRect(c, {in.x, y + 3, in.width, 1}, col(0x000000, 0.6));
    }
    rivets(c, r, 3, r.width, 1.6);
    rust(c, r, 83, 0.35);
    // Dust the draught has streaked down the wall beneath it.
    rt::Gradient g = vertical(r.bottom(), r.bottom() + 40, 0, 0);
    g.stops = {{0, col(0x000000, 0.22)}, {1, col(0x000000, 0)}};
    fillRect(c, {r.x + 4, r.bottom(), r.width - 8, 40}, g);
}

// A pipe running along the wall under the ceiling, held by brackets.
void ceilingPipe(rt::Canvas& c, double x0, double x1, double y) {
    fillRect(c, {x0, y + 4, x1 - x0, 9}, col(0x000000, 0.3));
    fillRect(c, {x0, y, x1 - x0, 9}, vertical(y, y + 9, pal::kIronLight, pal::kIronDark));
    for (double x = x0 + 40; x < x1 - 10; x += 130) {
        fillRect(c, {x, y - 2, 7, 13}, col(pal::kIronDark));
        bolt(c, x + 3.5, y + 4.5, 1.8);
    }
    rust(c, {x0, y, x1 - x0, 9}, 91, 0.5);
}

// Pictures scratched into the stone by someone held here before: a sun, a house, a bird.
// Pictures only (no letter or number), so nothing of it reads as a code.
void graffiti(rt::Canvas& c, double x, double y) {
    rt::Color ink = col(pal::kChalk, 0.42);
    // The sun.
    c.beginPath();
    c.arc(x + 20, y + 18, 9, 0, 6.2832);
    c.setStroke(ink);
    c.setLineWidth(1.3);
    c.stroke();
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
    c.setStroke(ink);
    c.setLineWidth(1.2);
    c.stroke();
}

// An iron ring in the wall with a chain hanging from it to a pair of open cuffs resting on the
// floor's edge, in the box {x, y, 70, 90}.
void shackles(rt::Canvas& c, const Lamp& lamp, double x, double y) {
    double ax = x + 35, ay = y + 10;
    castShadow(c, lamp, {ax - 9, ay - 9, 18, 18}, 9, 5);
    fillCircle(c, ax, ay, 8, radial(ax - 2, ay - 2, 10, col(pal::kIronLight), col(pal::kIronDark)));
    fillCircle(c, ax, ay, 3, col(0x000000, 0.6));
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
                c.setStroke(col(pal::kIronLight));
                c.setLineWidth(1.5);
                c.stroke();
            } else {
                line(c, lx, ly - 3, lx, ly + 3, col(pal::kIronDark), 2.6);
            }
        }
        // The cuff: a thick open ring.
        c.beginPath();
        c.arc(ex, ey + 6, 8, -1.2, 4.3);
        c.setStroke(col(0x000000, 0.4));
        c.setLineWidth(4.5);
        c.stroke();
        c.beginPath();
        c.arc(ex, ey + 5, 8, -1.2, 4.3);
        c.setStroke(col(pal::kIron));
        c.setLineWidth(3.5);
        c.stroke();
        rust(c, {ex - 8, ey - 3, 16, 16}, 97 + side, 0.4);
    }
}

// An iron hook left in the stone from a pipe long gone, the rust it bled streaked down the wall
// below it, and a crack running off beside it.
void rustHook(rt::Canvas& c, const rt::Rect& b) {
    c.save();
    c.beginPath();
    c.rect(b.x, b.y, b.width, b.height);
    c.clip();
    double x = b.x + b.width * 0.35, y = b.y + 14, len = b.bottom() - y;
    rt::Gradient g = vertical(y, b.bottom(), 0, 0);
    g.stops = {{0, col(pal::kRust, 0.4)}, {0.45, col(pal::kRust, 0.16)}, {1, col(pal::kRust, 0)}};
    c.beginPath();
    c.moveTo(x - 10, y);
    c.lineTo(x + 10, y);
    c.quadraticCurveTo(x + 5, y + len * 0.6, x + 2, b.bottom());
    c.lineTo(x - 3, b.bottom());
    c.quadraticCurveTo(x - 6, y + len * 0.5, x - 10, y);
    c.setFill(g);
    c.fill();
    fillRound(c, {x - 9, y - 9, 18, 13}, 2, vertical(y - 9, y + 4, pal::kIron, pal::kIronDark));
    for (double bx : {x - 5, x + 5}) bolt(c, bx, y - 3, 1.6);
    line(c, x, y + 3, x, y + 12, col(pal::kIronDark), 3);
    line(c, x, y + 12, x + 7, y + 10, col(pal::kIronDark), 3);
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
    c.setStroke(thread);
    c.setLineWidth(0.8);
    c.stroke();
}

// Moonlight falling through the window: a cool glow round it on the wall and the barred patch
// on the floor.
void moonOnWall(rt::Canvas& c, const rt::Rect& window, double floorY) {
    fillRect(c, {window.x - 160, window.y - 110, window.width + 320, window.height + 220},
             radial(window.x + window.width / 2, window.y + window.height / 2, window.width * 0.95,
                    col(0x9fb7e0, 0.12), col(0x9fb7e0, 0)));
    moonlight(c, window, {250, floorY + 8, 190, 56}, 5);
}
}  // namespace

void hangingLamp(rt::Canvas& c, double x, double y, double s) {
    line(c, x, 0, x, y - 14 * s, col(0x111111), 2 * s);
    fillRound(c, {x - 10 * s, y - 16 * s, 20 * s, 8 * s}, 2 * s, col(pal::kIronDark));
    warmLight(c, x, y, 90 * s, 0.55);
    fillCircle(c, x, y, 11 * s, radial(x, y - 3 * s, 12 * s, col(0xfff3c4), col(pal::kWarm)));
    // The cage.
    for (double a : {-0.9, -0.3, 0.3, 0.9}) line(c, x, y - 12 * s, x + std::sin(a) * 14 * s, y + 10 * s, col(0x1a1a1a, 0.85), 1.4 * s);
    c.beginPath();
    c.ellipse(x, y + 10 * s, 10 * s, 3 * s);
    c.setStroke(col(0x1a1a1a, 0.85));
    c.setLineWidth(1.4 * s);
    c.stroke();
}

void windowWithBars(rt::Canvas& c, const rt::Rect& r) {
    fillRect(c, {r.x - 12, r.y - 12, r.width + 24, r.height + 24}, vertical(r.y, r.bottom(), pal::kStoneLight, pal::kStoneDark));
    fillRect(c, r, vertical(r.y, r.bottom(), 0x0f1a30, 0x2a3b5c));
    // Stars and the moon beyond the bars.
    for (int i = 0; i < 18; ++i) {
        double sx = r.x + std::fmod(i * 37.7, r.width), sy = r.y + std::fmod(i * 23.3, r.height * 0.7);
        fillCircle(c, sx, sy, i % 4 == 0 ? 1.6 : 1, col(0xffffff, 0.7));
    }
    fillCircle(c, r.right() - r.width * 0.25, r.y + r.height * 0.28, r.width * 0.09, radial(r.right() - r.width * 0.25, r.y + r.height * 0.28, r.width * 0.16, col(0xf4f0de), col(0xf4f0de, 0)));
    fillCircle(c, r.right() - r.width * 0.25, r.y + r.height * 0.28, r.width * 0.06, col(0xf0ecd8));
    glass(c, r, 0);
    bars(c, r, 5, std::max(6.0, r.width / 26));
    fillRect(c, {r.x, r.y + r.height * 0.45, r.width, 7}, vertical(0, 7, pal::kIronLight, pal::kIronDark));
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
        case Clutter::Kind::RustHook: rustHook(c, b); break;
        case Clutter::Kind::Cobweb: cobweb(c, b); break;
    }
}

void drawClutter(rt::Canvas& c, const std::string& view, bool front, const Lamp& lamp) {
    const auto& all = wallClutter();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].view != view || all[i].front != front) continue;
        Piece p(c, clutterPiece(i));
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
        fillRect(c, {x, y0, w, y1 - y0}, horizontal(x, x + w, dark > 0 ? pal::kWood : pal::kWoodLight, pal::kWoodDark));
        line(c, x + 1, y0 + 2, x + 1, y1 - 2, col(0xffffff, dark > 0 ? 0.05 : 0.12), 1);
    };
    // The back: its two posts run down into the rear legs; a curved top rail and two slats.
    for (double x : {16.0, 76.0}) {
        post(x, 4, 8, 140, 1);
        fillRound(c, {x - 1, 0, 10, 7}, 3, vertical(0, 7, pal::kWoodLight, pal::kWood));
    }
    for (auto [y, h] : {std::pair{8.0, 15.0}, {34.0, 8.0}, {54.0, 8.0}}) {
        c.beginPath();
        c.moveTo(24, y + 2);
        c.quadraticCurveTo(50, y - 2, 76, y + 2);
        c.lineTo(76, y + h);
        c.quadraticCurveTo(50, y + h - 4, 24, y + h);
        c.closePath();
        c.setFill(vertical(y, y + h, pal::kWoodLight, pal::kWoodDark));
        c.fill();
        line(c, 27, y + h * 0.45, 73, y + h * 0.45, col(0x000000, 0.14), 0.8);  // grain along the slat
    }
    // Stretchers from the rear legs to the front ones, and across the front.
    line(c, 20, 122, 10, 128, col(pal::kWoodDark), 4, rt::LineCap::Butt);
    line(c, 80, 122, 90, 128, col(pal::kWoodDark), 4, rt::LineCap::Butt);
    // The seat: its worn top in perspective, its front edge, a nail head.
    fillShape(c, {{14, 74}, {86, 74}, {98, 90}, {2, 90}}, vertical(74, 90, pal::kWoodLight, pal::kWood));
    grain(c, {12, 76, 76, 13}, 57, false);
    fillRect(c, {30, 79, 40, 7}, col(0xffffff, 0.06));  // worn paler where sat on
    fillRect(c, {2, 90, 96, 7}, vertical(90, 97, pal::kWood, pal::kWoodDark));
    line(c, 3, 90.5, 97, 90.5, col(0xffffff, 0.16), 1);
    fillCircle(c, 8, 93.5, 1.3, col(pal::kIronDark));
    fillCircle(c, 92, 93.5, 1.3, col(pal::kIronDark));
    // The front legs and the stretcher between them.
    for (double x : {5.0, 86.0}) post(x, 97, 9, 148, 0);
    fillRect(c, {14, 126, 72, 5}, vertical(126, 131, pal::kWood, pal::kWoodDark));
    // A chip out of the seat's front corner.
    fillShape(c, {{98, 90}, {94, 90}, {98, 94}}, col(pal::kWoodDark));
    c.restore();
}

bool drawWall(rt::Canvas& c, const std::string& label) {
    if (label == "main1") {
        // The lamp hangs towards the door wall, on the right. The high shelf on the right runs
        // almost to the corner: the back wall reaches further.
        Room r = roomOf(kFloorY, 784, 520);
        Lamp lamp{690, -10};
        room(c, r, lamp, 11);
        drawClutter(c, label, false, lamp);
        hang(c, lamp, {{"zoom7", {200, 30, 120, 100}, hintBoardMini, 3},
                       {"zoom37", {335, 30, 150, 110}, bookshelfMini, 2},
                       {"zoom13", {490, 30, 90, 100}, ironCabinetMini, 4},
                       {"zoom32", {200, 150, 110, 90}, nicheMini, -1},
                       {"zoom41", {325, 160, 130, 60}, tallyMini, -1},
                       {"zoom36", {470, 150, 100, 140}, lockerMini, 3}});
        castShadow(c, lamp, {592, 78, 176, 12}, 2, 8);  // under the high shelf (a clip of its own)
        standingShadow(c, lamp, 200, 310, 410, 110, r.floor);
        { Piece p(c, "zoom35"); safeMini(c, {200, 300, 110, 110}); lampRim(c, lamp, {200, 300, 110, 110}); }
        standingShadow(c, lamp, 322, 590, 418, 118, r.floor);
        { Piece p(c, "zoom33"); bunk(c); }
        drawClutter(c, label, true, lamp);
        roomLight(c, lamp, 980);
        return true;
    }
    if (label == "main2") {
        Room r = roomOf(kFloorY);
        Lamp lamp{440, 24};
        room(c, r, lamp, 23);
        drawClutter(c, label, false, lamp);
        hang(c, lamp, {{"zoom52", {210, 40, 130, 110}, controlPanelMini, 4},
                       {"zoom17", {210, 180, 130, 100}, coinBoardMini, 2},
                       {"zoom58", {230, 300, 100, 110}, posterMini, 0},
                       {"zoom28", {360, 40, 160, 370}, cellDoorMini, -1},
                       {"zoom57", {545, 40, 110, 90}, switchPanelMini, 4}});
        line(c, 310, 150, 310, 190, col(0x111111), 3);  // the panel's cable down the wall
        standingShadow(c, lamp, 536, 704, 412, 150, r.floor);
        { Piece p(c, "zoom10"); desk(c); }
        drawClutter(c, label, true, lamp);
        lightCone(c, 440, 30, r.floor, 150, pal::kWarm, 0.09);
        roomLight(c, lamp, 900);
        hangingLamp(c, 440, 24, 0.9);
        return true;
    }
    if (label == "main3") {
        // The lamp is on the left, the moon shines in through the window.
        Room r = roomOf(kFloorY);
        Lamp lamp{190, -10};
        room(c, r, lamp, 37);
        rt::Rect window{345, 70, 210, 150};
        moonOnWall(c, window, r.floor);
        drawClutter(c, label, false, lamp);
        castShadow(c, lamp, {326, 232, 248, 18}, 2, 8);  // under the sill
        {
            Piece p(c, "zoom83");
            windowWithBars(c, window);
            // The sill below the window, its edge caught by the moon.
            fillRect(c, {326, 232, 248, 18}, vertical(232, 250, pal::kStoneLight, pal::kStoneDark));
            fillRect(c, {326, 232, 248, 2}, col(0xbcd0f0, 0.35));
            windowBoxMini(c, {412, 170, 86, 62});
        }
        drawClutter(c, label, true, lamp);
        roomLight(c, lamp, 980);
        return true;
    }
    if (label == "main4") {
        // The lamp hangs behind the onlooker, a little to the right: the light falls evenly,
        // shadows drop down the wall and a little to the left.
        Room r = roomOf(362);
        Lamp lamp{600, -120};
        room(c, r, lamp, 41);
        drawClutter(c, label, false, lamp);
        castShadow(c, lamp, {330, 184, 164, 54}, 18, 8);  // the basin
        castShadow(c, lamp, {548, 318, 174, 16}, 2, 8);  // the ledge
        castShadow(c, lamp, {566, 236, 138, 82}, 4, 8);  // the floor box on the ledge (a clip)
        hang(c, lamp, {{"zoom73", {200, 60, 110, 110}, looseBricks, -1},
                       {"zoom21", {330, 30, 160, 130}, grimyMirrorMini, 4}});
        sink(c);
        standingShadow(c, lamp, 330, 490, 370, 130, r.floor);
        { Piece p(c, "zoom68"); sinkCabinet(c, {330, 240, 160, 130}); lampRim(c, lamp, {330, 240, 160, 130}); }
        ledge(c);
        { Piece p(c, "zoom18"); floorGrate(c, {540, 370, 150, 70}); }
        drawClutter(c, label, true, lamp);
        roomLight(c, lamp, 1100);
        return true;
    }
    return false;
}

}  // namespace library::art
