// The four walls of the cell. Every object a hotspot of the wall stands on is painted here, in
// the place its hotspot outlines (library/views/ViewLayout.cpp), so nothing clickable is bare.
#include <cmath>

#include "library/art/Extent.h"
#include "library/kit/Kit.h"
#include "library/kit/Textures.h"
#include "library/art/ViewPictures.h"
#include "library/views/Hints.h"

namespace library::art {

using namespace library::kit;

namespace {
constexpr double kFloorY = 405;

// The room around a wall: ceiling, side walls and floor in perspective, the back wall of rough
// stone, the lamp's light on the wall and its pool on the floor.
Room roomOf(double floorY, double right = 758, double vanishX = 465) {
    Room r;
    r.floor = floorY;
    r.right = right;
    r.vanishX = vanishX;
    return r;
}

void room(rt::Canvas& c, const Room& r, double lampX, int seed) {
    roomShell(c, r, seed);
    warmLight(c, lampX, 30, 420, 0.28);
    lightPool(c, lampX, r.floor + 38, 300, 52, pal::kWarm, 0.16);
}

// Darkness away from the lamp.
void roomShade(rt::Canvas& c, double lampX) {
    fillRect(c, {130, 0, 670, 480}, radial(lampX, 60, 720, col(0x000000, 0), col(0x000000, 0.55)));
}

void woodBoard(rt::Canvas& c, const rt::Rect& r) {
    shadow(c, r, 3, 10, 5);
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
    shadow(c, r, 2, 10, 5);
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
    shadow(c, r, 4, 10, 5);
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
    shadow(c, r, 3, 12, 6);
    fillRound(c, r, 3, horizontal(r.x, r.right(), 0x5b6670, 0x333a42));
    for (int i = 0; i < 5; ++i) line(c, r.x + 20, r.y + 16 + i * 6, r.right() - 20, r.y + 16 + i * 6, col(0x000000, 0.5), 2);
    fillRound(c, {r.x + 18, r.y + 70, r.width - 36, 20}, 3, col(0x15171a));
    for (int i = 0; i < 8; ++i) fillRect(c, {r.x + 22 + i * 7.5, r.y + 74, 5, 12}, col(pal::kChalk, 0.6));
    rust(c, r, 11, 0.4);
    scratches(c, r, 11, 12);
    rivets(c, r, 5, 24, 2);
}

void safeMini(rt::Canvas& c, const rt::Rect& r) {
    shadow(c, r, 6, 14, 6);
    ironPlate(c, r, 6, false);
    fillRound(c, {r.x + 10, r.y + 10, r.width - 20, r.height - 20}, 4, col(0x000000, 0.2));
    fillRound(c, {r.x + 18, r.y + 46, r.width - 36, 18}, 3, col(0x101214));
    for (int i = 0; i < 8; ++i) fillRect(c, {r.x + 21 + i * 9, r.y + 49, 6, 12}, col(pal::kWarm, 0.7));
    fillRect(c, {r.right() - 16, r.y + 20, 5, 26}, col(pal::kIronLight));
    scratches(c, r, 13, 10);
}

void bunk(rt::Canvas& c) {
    // The iron frame of the bunk, the mattress and the pillow at the left end.
    shadow(c, {325, 330, 260, 80}, 6, 20, 14, 0.6);
    for (double x : {330.0, 572.0}) fillRect(c, {x, 300, 10, 118}, horizontal(x, x + 10, pal::kIronLight, pal::kIronDark));
    fillRect(c, {320, 348, 270, 14}, vertical(348, 362, pal::kIronLight, pal::kIronDark));
    fillRound(c, {318, 318, 274, 34}, 8, vertical(318, 352, 0x8a8778, 0x55544b));
    for (double x = 330; x < 580; x += 28) line(c, x, 322, x + 4, 348, col(0x000000, 0.15), 1);
    fillRound(c, {332, 306, 74, 22}, 10, vertical(306, 328, 0xd8d2c0, 0xa39d8c));
    fillRect(c, {320, 362, 270, 46}, col(0x000000, 0.55));
    rust(c, {320, 348, 270, 14}, 21, 0.8);
}

void controlPanelMini(rt::Canvas& c, const rt::Rect& r) {
    shadow(c, r, 4, 10, 5);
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
    c.beginPath();
    c.moveTo(-38, 8);
    c.lineTo(-10, -22);
    c.lineTo(14, 8);
    c.closePath();
    c.setFill(col(0x2d3a2a));
    c.fill();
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
    shadow(c, r, 4, 10, 5);
    ironPlate(c, r, 4, true);
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 6; ++k) fillRound(c, {r.x + 14 + k * 14, r.y + 18 + row * 16, 9, 11}, 2, col(0x1c1f23));
    scratches(c, r, 19, 8);
}

void desk(rt::Canvas& c) {
    shadow(c, {530, 330, 180, 80}, 4, 18, 10, 0.6);
    for (double x : {540.0, 690.0}) fillRect(c, {x, 336, 12, 76}, horizontal(x, x + 12, pal::kWood, pal::kWoodDark));
    c.beginPath();
    c.moveTo(540, 260);
    c.lineTo(700, 260);
    c.lineTo(712, 340);
    c.lineTo(528, 340);
    c.closePath();
    c.setFill(vertical(260, 340, pal::kWoodLight, pal::kWood));
    c.fill();
    grain(c, {546, 262, 150, 72}, 29, false);
    fillRect(c, {528, 334, 184, 14}, vertical(334, 348, pal::kWood, pal::kWoodDark));
    grain(c, {528, 334, 184, 14}, 31, false);
    // A tin box and a lamp-lit sheet on the desk.
    fillRound(c, {585, 276, 70, 40}, 3, vertical(276, 316, pal::kIronLight, pal::kIron));
    fillRect(c, {660, 292, 30, 20}, col(pal::kPaper, 0.8));
}

void sink(rt::Canvas& c) {
    // Pipe, basin and tap between the mirror and the cabinet; the basin's shadow on the wall.
    shadow(c, {336, 196, 148, 40}, 20, 14, 8, 0.6);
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
    shadow(c, r, 4, 10, 5);
    fillRound(c, r, 4, col(pal::kIronDark));
    rt::Rect g{r.x + 8, r.y + 8, r.width - 16, r.height - 16};
    glass(c, g, 2);
    fillRect(c, g, col(0x5b5340, 0.55));
    rust(c, g, 17, 0.9);
}

void sinkCabinet(rt::Canvas& c, const rt::Rect& r) {
    shadow(c, r, 3, 12, 6);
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
    shadow(c, {548, 320, 174, 16}, 2, 10, 6);
    fillRect(c, {548, 318, 174, 16}, vertical(318, 334, pal::kStoneLight, pal::kStoneDark));
}

void pipe(rt::Canvas& c, double x, double y0, double y1) {
    fillRect(c, {x + 4, y0, 14, y1 - y0}, col(0x000000, 0.35));
    fillRect(c, {x, y0, 14, y1 - y0}, horizontal(x, x + 14, pal::kIronLight, pal::kIronDark));
    for (double y = y0 + 30; y < y1; y += 90) fillRect(c, {x - 3, y, 20, 8}, col(pal::kIronDark));
    rust(c, {x, y0, 14, y1 - y0}, 41, 0.6);
}

void bucket(rt::Canvas& c, double x, double y) {
    shadow(c, {x, y + 40, 60, 16}, 8, 8, 2);
    c.beginPath();
    c.moveTo(x, y);
    c.lineTo(x + 60, y);
    c.lineTo(x + 52, y + 54);
    c.lineTo(x + 8, y + 54);
    c.closePath();
    c.setFill(horizontal(x, x + 60, pal::kIronLight, pal::kIronDark));
    c.fill();
    fillRound(c, {x - 3, y - 3, 66, 7}, 3, col(pal::kIron));
    rust(c, {x, y, 60, 54}, 51, 0.6);
    scratches(c, {x + 6, y + 6, 48, 44}, 51, 8);
}

// Clutter of the cell: pictures only, standing clear of every object a player taps.

// A dented tin cup standing on the floor (or a ledge), its foot at y.
void tinCup(rt::Canvas& c, double x, double y) {
    contactShadow(c, x + 10, y, 16, 4, 0.5);
    c.beginPath();
    c.moveTo(x, y - 22);
    c.lineTo(x + 20, y - 22);
    c.lineTo(x + 18, y);
    c.lineTo(x + 2, y);
    c.closePath();
    c.setFill(horizontal(x, x + 20, pal::kIronLight, pal::kIronDark));
    c.fill();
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
void vent(rt::Canvas& c, const rt::Rect& r) {
    shadow(c, r, 2, 6, 3, 0.5);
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
void shackles(rt::Canvas& c, double x, double y) {
    double ax = x + 35, ay = y + 10;
    shadow(c, {ax - 9, ay - 9, 18, 18}, 9, 6, 3, 0.5);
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
void paintClutter(rt::Canvas& c, const Clutter& k) {
    const rt::Rect& b = k.box;
    switch (k.kind) {
        case Clutter::Kind::Cup: tinCup(c, b.x + 6, b.y + 25); break;
        case Clutter::Kind::Blanket: foldedBlanket(c, b.x + b.width / 12, b.y + 34, b.width / 1.2); break;
        case Clutter::Kind::Bucket: bucket(c, b.x + 3, b.y + 3); break;
        case Clutter::Kind::Vent: vent(c, {b.x, b.y, b.width, b.height - 40}); break;  // dust streaks below
        case Clutter::Kind::Pipe: pipe(c, b.x + 3, b.y, b.bottom()); break;
        case Clutter::Kind::CeilingPipe: ceilingPipe(c, b.x, b.right(), b.y + 2); break;
        case Clutter::Kind::Graffiti: graffiti(c, b.x, b.y); break;
        case Clutter::Kind::Shackles: shackles(c, b.x, b.y); break;
    }
}

void drawClutter(rt::Canvas& c, const std::string& view, bool front) {
    const auto& all = wallClutter();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].view != view || all[i].front != front) continue;
        Piece p(c, clutterPiece(i));
        paintClutter(c, all[i]);
    }
}
}  // namespace

std::string clutterPiece(size_t index) { return "clutter " + std::to_string(index); }

const std::vector<Clutter>& wallClutter() {
    using K = Clutter::Kind;
    static const std::vector<Clutter> table = {
        {"main1", K::Cup, {142, 421, 35, 29}, true},
        {"main2", K::CeilingPipe, {172, 17, 586, 15}, false},
        {"main2", K::Vent, {676, 150, 62, 84}, false},
        {"main3", K::Graffiti, {196, 70, 100, 75}, false},
        {"main3", K::Vent, {590, 30, 60, 76}, false},
        {"main3", K::Pipe, {677, 0, 21, kFloorY}, false},
        {"main3", K::Shackles, {470, 290, 70, 96}, false},
        {"main3", K::Blanket, {153, 418, 100, 40}, true},
        {"main3", K::Bucket, {597, 347, 66, 60}, true},
        {"main3", K::Cup, {554, 379, 35, 29}, true},
        {"main4", K::Vent, {590, 60, 84, 90}, false},
        {"main4", K::Cup, {446, 163, 35, 29}, true},
        {"main4", K::Pipe, {719, 0, 21, 362}, false},
    };
    return table;
}

bool drawWall(rt::Canvas& c, const std::string& label) {
    if (label == "main1") {
        // The high shelf on the right runs almost to the corner: the back wall reaches further.
        Room r = roomOf(kFloorY, 784, 520);
        room(c, r, 700, 11);
        drawClutter(c, label, false);
        { Piece p(c, "zoom7"); hintBoardMini(c, {200, 30, 120, 100}); }
        { Piece p(c, "zoom37"); bookshelfMini(c, {335, 30, 150, 110}); }
        { Piece p(c, "zoom13"); ironCabinetMini(c, {490, 30, 90, 100}); }
        shadow(c, {592, 78, 176, 12}, 2, 10, 7, 0.6);  // under the high shelf (a clip of its own)
        { Piece p(c, "zoom32"); nicheMini(c, {200, 150, 110, 90}); }
        { Piece p(c, "zoom41"); tallyMini(c, {325, 160, 130, 60}); }
        { Piece p(c, "zoom36"); lockerMini(c, {470, 150, 100, 140}); }
        contactShadow(c, 255, 412, 70, 9, 0.55);
        { Piece p(c, "zoom35"); safeMini(c, {200, 300, 110, 110}); }
        contactShadow(c, 455, 420, 150, 12, 0.6);
        { Piece p(c, "zoom33"); bunk(c); }
        drawClutter(c, label, true);
        roomShade(c, 700);
        return true;
    }
    if (label == "main2") {
        Room r = roomOf(kFloorY);
        room(c, r, 440, 23);
        drawClutter(c, label, false);
        { Piece p(c, "zoom52"); controlPanelMini(c, {210, 40, 130, 110}); }
        line(c, 310, 150, 310, 190, col(0x111111), 3);  // the panel's cable down the wall
        { Piece p(c, "zoom17"); coinBoardMini(c, {210, 180, 130, 100}); }
        { Piece p(c, "zoom58"); posterMini(c, {230, 300, 100, 110}); }
        { Piece p(c, "zoom28"); cellDoorMini(c, {360, 40, 160, 370}); }
        { Piece p(c, "zoom57"); switchPanelMini(c, {545, 40, 110, 90}); }
        contactShadow(c, 620, 414, 110, 10, 0.55);
        { Piece p(c, "zoom10"); desk(c); }
        drawClutter(c, label, true);
        lightCone(c, 440, 30, r.floor, 150, pal::kWarm, 0.09);
        lightPool(c, 440, r.floor + 30, 220, 40, pal::kWarm, 0.14);
        roomShade(c, 440);
        hangingLamp(c, 440, 24, 0.9);
        return true;
    }
    if (label == "main3") {
        Room r = roomOf(kFloorY);
        room(c, r, 200, 37);
        rt::Rect window{345, 70, 210, 150};
        moonOnWall(c, window, r.floor);
        drawClutter(c, label, false);
        {
            Piece p(c, "zoom83");
            windowWithBars(c, window);
            // The sill below the window, its edge caught by the moon.
            fillRect(c, {326, 232, 248, 18}, vertical(232, 250, pal::kStoneLight, pal::kStoneDark));
            fillRect(c, {326, 232, 248, 2}, col(0xbcd0f0, 0.35));
            windowBoxMini(c, {412, 170, 86, 62});
        }
        shadow(c, {326, 250, 248, 6}, 2, 8, 2, 0.4);
        drawClutter(c, label, true);
        roomShade(c, 200);
        return true;
    }
    if (label == "main4") {
        Room r = roomOf(362);
        room(c, r, 620, 41);
        drawClutter(c, label, false);
        { Piece p(c, "zoom73"); looseBricks(c, {200, 60, 110, 110}); }
        { Piece p(c, "zoom21"); grimyMirrorMini(c, {330, 30, 160, 130}); }
        sink(c);
        contactShadow(c, 410, 372, 100, 8, 0.55);
        { Piece p(c, "zoom68"); sinkCabinet(c, {330, 240, 160, 130}); }
        ledge(c);
        { Piece p(c, "zoom18"); floorGrate(c, {540, 370, 150, 70}); }
        drawClutter(c, label, true);
        roomShade(c, 620);
        return true;
    }
    return false;
}

}  // namespace library::art
