// The screens outside the cell: the title, the about view, the story and the end view, and the
// item close-ups.
#include <cmath>

#include "library/art/Extent.h"
#include "library/kit/Details.h"
#include "library/kit/Kit.h"
#include "library/kit/Textures.h"
#include "library/art/ViewPictures.h"
#include "library/kit/Words.h"
#include "library/items/ItemArt.h"
#include "library/views/Hints.h"
#include "rt/Text.h"

namespace library::art {

using namespace library::kit;

namespace {

void nightBackdrop(rt::Canvas& c, bool cell) {
    roughStone(c, {0, 0, 800, 480}, 31, 56, 130);
    fillRect(c, 0, 0, 800, 480, radial(400, 150, 620, 0x000000, 0.15, 0.85));
    if (cell) {
        bars(c, {-20, 0, 840, 480}, 9, 16);
        for (double y : {60.0, 420.0}) fillV(c, 0, y, 800, 16, pal::kIronLight, pal::kIronDark);
    }
}

void logo(rt::Canvas& c, double cx, double y) {
    fillRound(c, cx - 230, y - 14, 460, 88, 16, 0x0b0c0f, 0.78);
    strokeRound(c, cx - 230, y - 14, 460, 88, 16, pal::kRust, 0.9, 3);
    for (double bx : {cx - 214, cx + 214}) bolt(c, bx, y + 30, 6);
    rt::Font f;
    f.size = 64;
    f.bold = true;
    rt::Gradient g = vertical(y, y + 70, 0xffe2a0, pal::kWarmDeep);
    c.setFill(col(0x000000, 0.7));
    c.fillText("IRONHOLD", cx + 3, y + 3, f, rt::TextAlign::Center);
    c.setFill(g);
    c.fillText("IRONHOLD", cx, y, f, rt::TextAlign::Center);
}

void title(rt::Canvas& c, int lang) {
    nightBackdrop(c, true);
    warmLight(c, 400, 60, 460, 0.25);
    hangingLamp(c, 400, 40, 1.6);
    logo(c, 400, 96);
    // Below the name plate (which ends at y 170), clear of its border in every script.
    label(c, word(Word::Tagline, lang), 400, 178, 20, pal::kChalk, Align::Center, false);
}

void about(rt::Canvas& c, int lang) {
    nightBackdrop(c, false);
    paper(c, {70, 30, 660, 130}, -0.005);
    text(c, word(Word::About, lang), 400, 46, 34, pal::kInk, Align::Center, true);
    text(c, word(Word::AboutLine1, lang), 400, 96, 18, pal::kInk);
    text(c, word(Word::AboutLine2, lang), 400, 124, 14, 0x5a5248);
    fillRound(c, 80, 170, 640, 238, 12, 0x000000, 0.45);
}

void intro(rt::Canvas& c, int lang) {
    nightBackdrop(c, true);
    hangingLamp(c, 400, 40, 1.2);
    fillRound(c, 110, 120, 580, 220, 14, 0x0b0c0f, 0.8);
    strokeRound(c, 110, 120, 580, 220, 14, pal::kRust, 0.8, 2);
    const Word lines[] = {Word::Intro1, Word::Intro2, Word::Intro3};
    for (int i = 0; i < 3; ++i) label(c, word(lines[i], lang), 400, 150 + i * 60, 22, i == 2 ? pal::kWarm : pal::kChalk, Align::Center, false);
}

void ending(rt::Canvas& c, int lang) {
    // Outside at last: the same night the ending faded into, now with the score.
    nightOutside(c);
    escapedTitle(c, lang);
    label(c, word(Word::Score, lang), 400, 186, 22, pal::kChalk, Align::Center, false);
    // What the number counts: it falls as the play time grows.
    label(c, word(Word::ScoreNote, lang), 400, 288, 16, pal::kChalk, Align::Center, false);
}

void itemOnCloth(rt::Canvas& c, int item, double scale) {
    closeUpBackdrop(c, Backdrop::Dark);
    fillRound(c, {220, 60, 480, 340}, 24, radial(460, 230, 320, 0x2c3138, 0x15171b));
    warmLight(c, 460, 200, 260, 0.2);
    c.save();
    c.translate(460, 240);
    c.scale(scale, scale);
    shadow(c, {-22, -18, 44, 44}, 10, 8, 6, 0.5);
    items::drawItem(c, item);
    c.restore();
}

void phone(rt::Canvas& c) {
    closeUpBackdrop(c, Backdrop::Dark);
    warmLight(c, 420, 200, 260, 0.2);
    shadow(c, {338, 74, 164, 300}, 20, 16, 10);
    fillRound(c, {338, 74, 164, 300}, 22, vertical(74, 374, 0x3a3d42, 0x15171a));
    strokeRound(c, 338, 74, 164, 300, 22, 0xffffff, 0.2, 2);
    {
        Piece p(c, "iner8");  // the screen, tapped to read it closer
        fillRound(c, {360, 110, 120, 190}, 6, vertical(110, 300, 0x26405a, 0x101a26));
        text(c, "12:07", 420, 130, 22, pal::kChalk, Align::Center, true);
        fillRound(c, 372, 200, 96, 44, 8, 0xffffff, 0.14);
        text(c, "\u2709 1", 420, 210, 20, pal::kWarm, Align::Center, true);
    }
    fillCircle(c, 420, 338, 12, 0x000000, 0.4);
}

void phoneScreen(rt::Canvas& c) {
    closeUpBackdrop(c, Backdrop::Dark);
    fillRound(c, 250, 40, 420, 380, 24, 0x15171a);
    fillRound(c, {270, 60, 380, 340}, 10, vertical(60, 400, 0x26405a, 0x101a26));
    text(c, "\u2709  1 new message", 460, 80, 22, pal::kChalk, Align::Center, true);
    fillRound(c, 300, 140, 320, 170, 18, 0xe8eef2);
    text(c, "the niche:", 460, 160, 22, 0x26405a, Align::Center, false);
    text(c, views::kPhoneHint, 460, 196, 84, 0x101a26, Align::Center, true);
}

void paperMarks(rt::Canvas& c) {
    closeUpBackdrop(c, Backdrop::Wood);
    paper(c, {170, 80, 580, 300}, -0.01);
    // Twelve marks, numbered: filled for a switch down, open for a switch up.
    const int* code = views::kPaperMarks;
    for (int i = 0; i < 12; ++i) {
        double x = 215 + i * 45, y = 230;
        text(c, std::to_string(i + 1), x, y - 62, 18, 0x5a5248, Align::Center, true);
        if (code[i] == 2) {
            fillCircle(c, x, y, 16, pal::kInk);
        } else {
            c.beginPath();
            c.arc(x, y, 15, 0, 6.2832);
            strokePath(c, pal::kInk, 1, 3.5);
        }
    }
    line(c, 195, 272, 725, 272, pal::kInk, 0.3, 1.5);
}

void bottle(rt::Canvas& c) {
    // The bottle stands on the rim of the sink, upright as it is carried; its shoulder, neck and
    // cap are the mouth clip's, which pours from it. The same pale blue plastic as the item, with
    // the water in its lower half, moulded ribs and a worn label.
    closeUpBackdrop(c, Backdrop::Stone);
    fillRect(c, 130, 0, 670, 480, 0x000000, 0.35);
    warmLight(c, 440, 200, 260, 0.2);
    // The sink's rim under it: white enamel, chipped.
    fillRound(c, {150, 452, 650, 40}, 10, vertical(452, 480, 0xe6e9eb, 0x8d9397));
    fillRect(c, 150, 452, 650, 3, 0xffffff, 0.6);
    for (double x : {220.0, 610.0, 700.0}) fillCircle(c, x, 462, 4, 0x2a2d31, 0.7);
    ovalShadow(c, 440, 456, 78, 8, 0.55);
    rt::Rect body{380, 300, 120, 156};
    c.beginPath();
    c.moveTo(body.x, body.y);
    c.lineTo(body.right(), body.y);
    c.lineTo(body.right(), body.bottom() - 16);
    c.quadraticCurveTo(body.right(), body.bottom(), body.right() - 16, body.bottom());
    c.lineTo(body.x + 16, body.bottom());
    c.quadraticCurveTo(body.x, body.bottom(), body.x, body.bottom() - 16);
    c.closePath();
    fillPath(c, horizontal(body.x, body.right(), 0xbfe6f8, 0x5a9ec4));
    // The water inside, its surface seen as a flat ellipse, light bent through it.
    double wy = body.y + 46;
    clipRect(c, body.x + 2, wy, body.width - 4, body.bottom() - wy - 2);
    fillRound(c, body.x + 2, wy, body.width - 4, body.bottom() - wy - 2, 14, 0x2e86c1, 0.55);
    c.restore();
    c.beginPath();
    c.ellipse(body.x + body.width / 2, wy, body.width / 2 - 3, 5);
    fillPath(c, 0x9fd3f0, 0.7);
    for (int i = 0; i < 5; ++i) fillCircle(c, body.x + 24 + i * 19, wy + 40 + (i % 2) * 36, 2 + (i % 3), 0xffffff, 0.35);
    // Moulded ribs round the body.
    for (double y : {body.y + 20, body.bottom() - 30}) {
        fillRect(c, body.x, y, body.width, 3, 0x2a5f80, 0.45);
        fillRect(c, body.x, y + 3, body.width, 2, 0xffffff, 0.3);
    }
    // A worn paper label: a drop, and lines too faded to read.
    rt::Rect lab{body.x, body.y + 62, body.width, 52};
    fillV(c, lab, 0xe9e1cc, 0xc7bc9f);
    stains(c, lab, 19, 4, 0x8a7a50, 0.3);
    c.beginPath();
    c.moveTo(lab.x + 28, lab.y + 10);
    c.quadraticCurveTo(lab.x + 40, lab.y + 28, lab.x + 28, lab.y + 40);
    c.quadraticCurveTo(lab.x + 16, lab.y + 28, lab.x + 28, lab.y + 10);
    fillPath(c, 0x2e86c1, 0.85);
    for (int i = 0; i < 3; ++i) fillRect(c, lab.x + 50, lab.y + 14 + i * 10, 56.0 - i * 12, 4, pal::kInk, 0.35);
    fillRect(c, lab.right() - 18, lab.y, 18, lab.height, 0x000000, 0.18);
    // The highlight down the left side, the shade down the right.
    fillRect(c, body.x + 12, body.y + 4, 8, body.height - 22, 0xffffff, 0.3);
    fillRect(c, body.right() - 10, body.y, 6, body.height - 14, 0x000000, 0.12);
    gleam(c, body.x + 1, body.y, body.x + 1, body.bottom() - 16, 0.3, 1.2);
}
}  // namespace

void drawSplash(rt::Canvas& c) {
    nightBackdrop(c, true);
    warmLight(c, 400, 60, 460, 0.3);
    hangingLamp(c, 400, 40, 1.6);
    logo(c, 400, 120);
    // The padlock on the middle of the bars.
    c.beginPath();
    c.arc(400, 290, 26, 3.14159, 2 * 3.14159);
    strokePath(c, pal::kIronLight, 1, 9);
    shadow(c, {362, 288, 76, 64}, 10, 12, 6, 0.6);
    fillRound(c, {362, 288, 76, 64}, 10, vertical(288, 352, 0xd7b36a, 0x7c5a22));
    strokeRound(c, 362, 288, 76, 64, 10, 0x000000, 0.5, 2);
    keyhole(c, 400, 310, 8);
}

bool drawItemCloseUp(rt::Canvas& c, const std::string& label) {
    if (label == "iner1") itemOnCloth(c, 14, 6);
    else if (label == "iner2") itemOnCloth(c, 25, 6);
    else if (label == "iner3") bottle(c);
    else if (label == "iner4") phone(c);
    else if (label == "iner5") paperMarks(c);
    else if (label == "iner8") phoneScreen(c);
    else return false;
    return true;
}

bool drawScreen(rt::Canvas& c, const std::string& label, int lang) {
    if (label == "start") title(c, lang);
    else if (label == "about") about(c, lang);
    else if (label == "intro") intro(c, lang);
    else if (label == "cong") ending(c, lang);
    else return false;
    return true;
}

void drawView(rt::Canvas& c, const std::string& label, const rt::DisplayObject&) {
    if (drawScreen(c, label, deviceLanguage())) return;
    bool play = rt::startsWith(label, "main") || rt::startsWith(label, "zoom") || rt::startsWith(label, "iner") || label == "game";
    // Neighbouring fills (the scene from x 130 and the inventory strip up to it, a wall and its
    // floor) meet inside a pixel at scales that are not whole, and such a pixel is only partly
    // covered: an opaque underlay keeps the view opaque everywhere.
    if (play) fillRect(c, 0, 0, 800, 480, 0x0c0d10);
    if (!drawWall(c, label) && !drawItemCloseUp(c, label) && !drawCloseUp(c, label)) {
        // The start of a play-through and unreached frames: the bare cell wall.
        roughStone(c, {0, 0, 800, 480}, 37, 48, 110);
        fillRect(c, 0, 0, 800, 480, 0x000000, 0.45);
    }
    if (play) {
        // The darkened edges of the play views, painted with the view so no full-stage layer
        // is blended over it on every frame.
        rt::Gradient g = radial(465 + 60, 240, 800 * 0.62, 0x000000, 0, 0.5);
        g.stops.insert(g.stops.begin() + 1, rt::Gradient::Stop{0.6, col(0x000000, 0)});
        fillRect(c, {130, 0, 670, 480}, g);
        inventoryStrip(c);
    }
}

}  // namespace library::art
