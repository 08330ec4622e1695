// The close-ups: the wall or floor each object stands on, and the hints painted in the views
// that are art only (tally marks, diagrams, scratches, the crawlspace wall).
#include <cmath>
#include <map>

#include "library/art/Extent.h"
#include "library/kit/Kit.h"
#include "library/art/ViewPictures.h"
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
        fillRound(c, stone, 6, vertical(stone.y, stone.bottom(), 0x747e88, 0x4a525b));
        strokeRound(c, stone, 6, col(0x000000, 0.5), 2);
        for (int k = 0; k < counts[g]; ++k) {
            int inFive = k % 5, lineNo = k / 5;
            double y0 = stone.y + 18 + lineNo * 78, y1 = y0 + 60;
            if (inFive == 4) {
                double xs = stone.x + 10, xe = stone.x + 10 + 3 * 14;
                line(c, xs - 6 + 1, y1 - 8 + 1, xe + 6 + 1, y0 + 8 + 1, col(0x000000, 0.5), 3.5);
                line(c, xs - 6, y1 - 8, xe + 6, y0 + 8, col(pal::kChalk, 0.95), 3);
                continue;
            }
            double x = stone.x + 10 + inFive * 14;
            line(c, x + 1, y0 + 1, x + 1, y1 + 1, col(0x000000, 0.5), 3.5);
            line(c, x, y0, x, y1, col(pal::kChalk, 0.95), 3);
        }
    }
}

void diagramLegend(rt::Canvas& c, double x, double y, double s) {
    // A switch drawn down next to a filled mark, one drawn up next to an open mark.
    auto switchIcon = [&](double sx, double sy, bool down) {
        fillRound(c, {sx, sy, 16 * s, 30 * s}, 3 * s, col(0x2a2622));
        line(c, sx + 8 * s, sy + 15 * s, sx + 8 * s, down ? sy + 27 * s : sy + 3 * s, col(0x9a3b2c), 5 * s);
    };
    switchIcon(x, y, true);
    fillCircle(c, x + 40 * s, y + 15 * s, 9 * s, col(pal::kInk));
    text(c, "= down", x + 56 * s, y + 6 * s, 16 * s, pal::kInk, Align::Left, true);
    switchIcon(x + 140 * s, y, false);
    c.beginPath();
    c.arc(x + 180 * s, y + 15 * s, 8 * s, 0, 6.2832);
    c.setStroke(col(pal::kInk));
    c.setLineWidth(2.5 * s);
    c.stroke();
    text(c, "= up", x + 196 * s, y + 6 * s, 16 * s, pal::kInk, Align::Left, true);
}

void crawlspace(rt::Canvas& c) {
    fillRect(c, {130, 0, 670, 480}, col(0x0b0c0e));
    // A low tunnel of rough stone, seen down its length.
    stoneWall(c, {130, 0, 670, 480}, 40, 90);
    fillRect(c, {130, 0, 670, 480}, radial(470, 240, 520, col(0x000000, 0.1), col(0x000000, 0.75)));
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
            c.setFill(radial(590, bottom - h / 2, r, col(0x2a2e34), col(0x16181c)));
        else
            c.setFill(col(0x000000, 0.3 + 0.15 * i));
        c.fill();
        if (i == 0) {
            c.setStroke(col(pal::kStoneLight, 0.35));
            c.setLineWidth(3);
            c.stroke();
        }
    }
    stoneFloor(c, {130, 400, 670, 80});
    warmLight(c, 300, 120, 260, 0.16);
}

void windowFrameScratches(rt::Canvas& c) {
    fillRect(c, {130, 0, 670, 480}, vertical(0, 480, 0x0f1a30, 0x22314d));
    planks(c, {130, 0, 250, 480}, true, 50);
    planks(c, {700, 0, 100, 480}, true, 50);
    fillRect(c, {380, 0, 320, 480}, vertical(0, 480, 0x0f1a30, 0x263555));
    bars(c, {380, 0, 320, 480}, 3, 22);
    fillRect(c, {130, 0, 670, 480}, radial(300, 220, 520, col(0x000000, 0), col(0x000000, 0.55)));
    // Digits scratched into the frame, top to bottom as they are read.
    for (int i = 0; i < 4; ++i)
        scrawl(c, std::to_string(views::kWindowDigits[i]), 255 + (i % 2) * 14, 60 + i * 88, 64, 0xe6d6b4, -0.08 + 0.05 * i);
    // Tally of the days, to make the frame feel used.
    for (int k = 0; k < 6; ++k) line(c, 160 + k * 6, 420, 160 + k * 6, 450, col(0xe6d6b4, 0.45), 2);
}

void drain(rt::Canvas& c) {
    stoneFloor(c, {130, 0, 670, 480});
    fillRound(c, {210, 150, 520, 160}, 20, col(0x0a0b0d));
    rt::Gradient water = vertical(200, 300, 0x1f3140, 0x0b1218);
    fillRound(c, {230, 200, 480, 90}, 18, water);
    for (int i = 0; i < 6; ++i) line(c, 260 + i * 70, 240 + (i % 2) * 12, 300 + i * 70, 240 + (i % 2) * 12, col(0x9ec3d8, 0.35), 2);
    warmLight(c, 470, 240, 200, 0.1);
    // The channel runs on under the grate towards the wall: a way a thin rod can lift it.
    fillRound(c, {640, 170, 90, 120}, 10, col(0x000000, 0.7));
    text(c, "\u2192", 685, 205, 40, 0x9ec3d8, Align::Center, true);
    // The fourth knob piece, scratched into the stone rim above the channel, where the player
    // looks before lifting the grate (the crawlspace is left for good once the door opens).
    fillRound(c, {300, 40, 200, 96}, 10, col(0x000000, 0.28));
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

void knobSign(rt::Canvas& c, double cx, double cy, const views::KnobPiece& piece, double s, bool scratched) {
    const std::string numeral = piece.numeral;
    const int number = piece.number;
    std::uint32_t ink = scratched ? 0xe6d6b4 : pal::kInk;
    if (!scratched) {
        fillRound(c, {cx - 70 * s, cy - 46 * s, 140 * s, 92 * s}, 8 * s, vertical(cy - 46 * s, cy + 46 * s, pal::kPaper, 0xcfc3a4));
        strokeRound(c, {cx - 70 * s, cy - 46 * s, 140 * s, 92 * s}, 8 * s, col(0x000000, 0.45), 1.5 * s);
    }
    // A knob with the numeral of the knob in it, its pointer on top, and the number it must point to.
    double kx = cx - 34 * s;
    c.beginPath();
    c.arc(kx, cy, 26 * s, 0, 6.2832);
    c.setStroke(col(ink));
    c.setLineWidth(3 * s);
    c.stroke();
    c.beginPath();
    c.moveTo(kx - 6 * s, cy - 20 * s);
    c.lineTo(kx + 6 * s, cy - 20 * s);
    c.lineTo(kx, cy - 30 * s);
    c.closePath();
    c.setFill(col(ink));
    c.fill();
    text(c, numeral, kx, cy - 12 * s, 20 * s, ink, Align::Center, true, "DejaVu Serif");
    text(c, "=", cx + 4 * s, cy - 20 * s, 28 * s, ink, Align::Center, true);
    text(c, std::to_string(number), cx + 40 * s, cy - 34 * s, 54 * s, scratched ? 0xf2d9a0 : 0x8c2a1e, Align::Center, true,
         "DejaVu Serif");
}

void diagramSheet(rt::Canvas& c, const rt::Rect& r, bool large) {
    paper(c, r, large ? -0.01 : 0.02);
    double s = r.width / 620.0;
    double x0 = r.x + 30 * s, y0 = r.y + 30 * s;
    text(c, large ? "WIRING DIAGRAM" : "WIRING", r.x + r.width / 2, y0 - 10 * s, (large ? 26 : 44) * s, pal::kInk, Align::Center, true);
    if (!large) {
        // Small: the bus line and the switches, too small to read the legend from afar.
        line(c, x0, r.y + r.height * 0.55, r.right() - 30 * s, r.y + r.height * 0.55, col(pal::kInk), 6 * s);
        for (int i = 0; i < 12; ++i) fillRect(c, {x0 + i * 46 * s, r.y + r.height * 0.45, 18 * s, 30 * s}, col(pal::kInk, 0.8));
        diagramLegend(c, x0 + 40 * s, r.y + r.height * 0.7, s * 1.6);
        return;
    }
    // The power line runs through twelve switches to the lever and the door; below each switch
    // its number and an empty mark, then the legend and the path of the power, one row each so
    // that nothing overlaps on the short sheet inside the fuse box lid.
    double busY = r.y + 90 * s;
    line(c, x0, busY, r.right() - 40 * s, busY, col(pal::kInk), 3 * s);
    for (int i = 0; i < 12; ++i) {
        double sx = x0 + 10 * s + i * 44 * s;
        fillRound(c, {sx, busY - 22 * s, 22 * s, 44 * s}, 3 * s, col(0x3a342c));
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

bool drawCloseUp(rt::Canvas& c, const std::string& label) {
    static const std::map<std::string, Backdrop> plain = {
        {"zoom7", Backdrop::Stone},  {"zoom32", Backdrop::Stone}, {"zoom13", Backdrop::Stone}, {"zoom35", Backdrop::Iron},
        {"zoom36", Backdrop::Iron},  {"zoom37", Backdrop::Wood},  {"zoom12", Backdrop::Stone}, {"zoom28", Backdrop::Stone},
        {"zoom52", Backdrop::Stone}, {"zoom27", Backdrop::Stone}, {"zoom10", Backdrop::Wood},  {"zoom55", Backdrop::Wood},
        {"zoom17", Backdrop::Stone}, {"zoom57", Backdrop::Iron},  {"zoom58", Backdrop::Stone}, {"zoom62", Backdrop::Dark},
        {"zoom15", Backdrop::Dark},  {"zoom21", Backdrop::Brick}, {"zoom68", Backdrop::Wood},  {"zoom18", Backdrop::Floor},
        {"zoom73", Backdrop::Brick}, {"zoom75", Backdrop::Iron},  {"zoom30", Backdrop::Stone}, {"zoom83", Backdrop::Stone},
        {"zoom33", Backdrop::Stone}, {"zoom41", Backdrop::Stone}, {"zoom61", Backdrop::Stone},
    };
    if (label == "zoom85") {
        crawlspace(c);
        return true;
    }
    if (label == "zoom86") {
        windowFrameScratches(c);
        return true;
    }
    if (label == "zoom87") {
        drain(c);
        return true;
    }
    if (label == "zoom90") {
        fuseBoxInside(c);
        diagramSheet(c, {170, 200, 560, 220}, true);
        return true;
    }
    auto it = plain.find(label);
    if (it == plain.end()) return false;
    closeUpBackdrop(c, it->second);
    if (label == "zoom41") {
        fillRect(c, {130, 0, 670, 480}, col(0x000000, 0.25));
        tallyStones(c);
    } else if (label == "zoom61") {
        diagramSheet(c, {170, 40, 600, 360}, true);
    } else if (label == "zoom52") {
        ironPlate(c, {150, 30, 620, 400}, 8, true);
        fillRect(c, {150, 30, 620, 400}, col(0x000000, 0.2));
        Piece p(c, "zoom61");
        diagramSheet(c, {620, 50, 130, 120}, false);
    } else if (label == "zoom27") {
        ironPlate(c, {150, 180, 600, 250}, 6, true);
        // The lid stands open at the top right; its inside can be looked at.
        shadow(c, {560, 40, 180, 120}, 4, 12, 6);
        Piece p(c, "zoom90");
        ironPlate(c, {560, 40, 180, 120}, 4, false);
        diagramSheet(c, {570, 48, 160, 104}, false);
    } else if (label == "zoom10") {
        // The desk top and the front of its drawer.
        fillRect(c, {130, 300, 670, 180}, vertical(300, 480, pal::kWood, pal::kWoodDark));
        shadow(c, {300, 330, 260, 70}, 4, 10, 4);
        Piece p(c, "zoom55");
        planks(c, {300, 330, 260, 70}, false, 35);
        strokeRound(c, {300, 330, 260, 70}, 3, col(pal::kWoodDark), 4);
        fillRound(c, {400, 358, 60, 14}, 6, vertical(358, 372, pal::kIronLight, pal::kIronDark));
    } else if (label == "zoom33") {
        // The mattress and the pillow; darkness under the bunk.
        fillRect(c, {130, 290, 670, 190}, col(0x060708));
        shadow(c, {170, 50, 600, 240}, 10, 20, 10);
        fillRound(c, {170, 50, 600, 240}, 18, vertical(50, 290, 0x8f8c7d, 0x5a584e));
        for (double x = 200; x < 760; x += 60) line(c, x, 60, x + 10, 280, col(0x000000, 0.12), 2);
        {
            Piece p(c, "zoom62");
            fillRound(c, {200, 60, 200, 100}, 30, vertical(60, 160, 0xe0dac8, 0xa8a190));
        }
        fillRect(c, {160, 290, 640, 16}, vertical(290, 306, pal::kIronLight, pal::kIronDark));
        rust(c, {160, 290, 640, 16}, 61, 0.8);
        {
            // The space under the bunk: the legs of the frame and the dust between them.
            Piece p(c, "zoom15");
            fillRect(c, {200, 306, 520, 94}, vertical(306, 400, 0x15171a, 0x2a2d31));
            for (double x : {200.0, 706.0}) fillRect(c, {x, 306, 14, 94}, horizontal(x, x + 14, pal::kIronLight, pal::kIronDark));
            stoneFloor(c, {214, 376, 492, 24});
            fillRect(c, {214, 306, 492, 70}, vertical(306, 376, 0x000000, 0x000000));
        }
    } else if (label == "zoom62") {
        fillRound(c, {180, 80, 560, 320}, 60, vertical(80, 400, 0xe6e0ce, 0xa9a291));
        for (int i = 0; i < 4; ++i) line(c, 240 + i * 120, 110, 260 + i * 120, 380, col(0x000000, 0.08), 3);
    } else if (label == "zoom18") {
        // The drain: a stone-rimmed channel of dark water in the floor that runs on under the
        // grate (a wet trail joins the two), so the player sees where it goes.
        fillRound(c, {230, 318, 110, 52}, 18, col(0x000000, 0.35));
        fillRound(c, {290, 330, 40, 40}, 10, col(0x0b1218, 0.9));
        fillRound(c, {166, 350, 168, 68}, 14, vertical(350, 418, pal::kStoneLight, pal::kStoneDark));
        strokeRound(c, {166, 350, 168, 68}, 14, col(0x000000, 0.6), 2);
        {
            Piece p(c, "zoom87");
            fillRound(c, {180, 362, 140, 46}, 10, col(0x07080a));
            fillRound(c, {186, 372, 128, 30}, 8, vertical(372, 402, 0x1f3140, 0x0b1218));
            for (int i = 0; i < 3; ++i) line(c, 200 + i * 36, 384 + (i % 2) * 8, 222 + i * 36, 384 + (i % 2) * 8, col(0x9ec3d8, 0.35), 1.5);
        }
    } else if (label == "zoom28") {
        // The doorway (the door clip swings in it) and the corridor beyond, its far end lit.
        rt::Rect way{300, 30, 280, 380};
        fillRect(c, {way.x - 12, way.y - 12, way.width + 24, way.height + 12}, vertical(way.y, way.bottom(), pal::kStoneDeep, 0x15171a));
        stoneWall(c, way, 30, 70);
        fillRect(c, way, radial(way.x + 140, way.y + 190, 220, col(0x000000, 0.1), col(0x000000, 0.8)));
        warmLight(c, way.x + 140, way.y + 160, 160, 0.3);
        bars(c, {way.x + 70, way.y + 80, 140, 220}, 6, 7);
        fillRect(c, {600, 40, 180, 390}, vertical(40, 430, 0x1d2127, 0x0c0d10));
        warmLight(c, 690, 90, 160, 0.2);
    } else if (label == "zoom30") {
        fillRect(c, {130, 400, 670, 80}, vertical(400, 480, pal::kStoneDark, pal::kStoneDeep));
    } else if (label == "zoom83") {
        // The window frame on the left (scratched) and the sill.
        {
            Piece p(c, "zoom86");
            planks(c, {200, 40, 140, 300}, true, 35);
            strokeRound(c, {200, 40, 140, 300}, 2, col(pal::kWoodDark), 5);
            for (int i = 0; i < 4; ++i) line(c, 240 + i * 14, 90 + i * 60, 256 + i * 14, 110 + i * 60, col(0xe6d6b4, 0.6), 2);
        }
        windowWithBars(c, {360, 40, 400, 60});
        fillRect(c, {130, 360, 670, 120}, vertical(360, 480, pal::kStoneLight, pal::kStoneDark));
    } else if (label == "zoom73") {
        // The holes the loose bricks leave, dark behind them (what they hide stands in there).
        for (const rt::Rect& h : {kLooseBrick, kLooseBlock}) {
            rt::Rect hole{kBricksAt.x + h.x, kBricksAt.y + h.y, h.width, h.height};
            fillRect(c, hole, col(0x060607));
            fillRect(c, hole, radial(hole.x + hole.width / 2, hole.y + hole.height / 2, hole.width * 0.7, col(0x2a2420, 0.9), col(0x060607, 0)));
            strokeRound(c, hole, 2, col(0x000000, 0.9), 5);
        }
    } else if (label == "zoom12") {
        fillRect(c, {150, 300, 620, 30}, vertical(300, 330, pal::kWoodLight, pal::kWoodDark));
        shadow(c, {150, 330, 620, 8}, 2, 10, 2);
    } else if (label == "zoom37") {
        for (double y : {110.0, 330.0}) fillRect(c, {130, y, 670, 26}, vertical(y, y + 26, pal::kWoodLight, pal::kWoodDark));
    }
    return true;
}

}  // namespace library::art
