/*
 * Paints the game clip's backgrounds, buttons, icons and panels from plain shapes, gradients and
 * text, keeping no state between calls. The entry for a whole frame is background, which picks a
 * picture by frame number and finds a play frame's caption through labelOf and captionOf. The icon
 * functions call button for their base and then draw a sign over it. Most functions leave their
 * fill and stroke set on the canvas, so each one sets its own before painting. Panel and switch
 * sizes come from the layout constants, but the 800 by 480 stage and the 130 wide strip are also
 * written out as numbers here.
 */
#include "library/game/GameArt.h"

#include "library/game/GameFrames.h"
#include "library/game/Layout.h"

namespace library::game::art {

namespace {
using rt::Color;
namespace L = layout;

const Color kInk = Color::rgb(0xf2efe6);
const Color kStoneDark = Color::rgb(0x2c3036);
const Color kStone = Color::rgb(0x4b525b);
const Color kRust = Color::rgb(0xa0522d);
const Color kWarm = Color::rgb(0xf0b85a);

void text(rt::Canvas& c, const std::string& t, double x, double y, double size, bool bold = false,
          rt::TextAlign a = rt::TextAlign::Center, Color color = kInk) {
    rt::Font f;
    f.size = size;
    f.bold = bold;
    c.setFill(color);
    c.fillText(t, x, y, f, a);
}

// The gradient runs from the rectangle's own top to its bottom in canvas coordinates, so the full
// colour range shows whatever its position or height.
void vertical(rt::Canvas& c, const rt::Rect& r, Color top, Color bottom) {
    rt::Gradient g;
    g.x0 = r.x;
    g.y0 = r.y;
    g.x1 = r.x;
    g.y1 = r.bottom();
    g.stops = {{0, top}, {1, bottom}};
    c.setFill(g);
    c.fillRect(r.x, r.y, r.width, r.height);
}

// The glow has faded to zero alpha at radius r, which is where the square touches the circle, so
// the square's edges don't show.
void lampGlow(rt::Canvas& c, double x, double y, double r) {
    rt::Gradient g;
    g.kind = rt::Gradient::Kind::Radial;
    g.x0 = g.x1 = x;
    g.y0 = g.y1 = y;
    g.r0 = 0;
    g.r1 = r;
    g.stops = {{0, Color::rgb(0xf0b85a, 0.35)}, {1, Color::rgb(0xf0b85a, 0)}};
    c.setFill(g);
    c.fillRect(x - r, y - r, 2 * r, 2 * r);
}

void sceneBackground(rt::Canvas& c, const std::string& label) {
    vertical(c, {130, 0, 670, 480}, kStone, kStoneDark);
    // Stone courses.
    c.setStroke(Color::rgb(0x000000, 0.18));
    c.setLineWidth(1);
    // Lines fall at 40, 88 and so on to 472, ten in all, and start at 130 to stay clear of the
    // inventory strip.
    for (double y = 40; y < 480; y += 48) {
        c.beginPath();
        c.moveTo(130, y);
        c.lineTo(800, y);
        c.stroke();
    }
    // This covers x from 400 to 840 and y from -160 to 280, so it runs off the stage at the top
    // and right but never reaches the strip.
    lampGlow(c, 620, 60, 220);
    // The inventory strip.
    vertical(c, {0, 0, 130, 480}, Color::rgb(0x1c1f24), Color::rgb(0x121418));
    if (!label.empty()) text(c, captionOf(label), 780, 454, 14, false, rt::TextAlign::Right, Color::rgb(0xf2efe6, 0.6));
}
}  // namespace

// The title, text and end views have fixed frames outside the play range, so the order of these
// tests doesn't matter.
void background(rt::Canvas& c, int frame) {
    if (frame == 11) {
        vertical(c, L::kStage, Color::rgb(0x1d2228), Color::rgb(0x0c0e11));
        lampGlow(c, 400, 110, 300);
        text(c, "IRONHOLD", 400, 90, 64, true, rt::TextAlign::Center, kWarm);
        text(c, "Escape the prison", 400, 170, 22);
    } else if (frame == 21) {
        vertical(c, L::kStage, Color::rgb(0x1d2228), Color::rgb(0x0c0e11));
        text(c, "About", 400, 60, 36, true);
        text(c, "A prison escape in four walls.", 400, 140, 20);
    } else if (frame == 28) {
        vertical(c, L::kStage, Color::rgb(0x1d2228), Color::rgb(0x0c0e11));
        text(c, "You wake up in a locked prison cell.", 400, 150, 22);
        text(c, "The guards are gone, and so is the power.", 400, 200, 22);
        text(c, "Find a way out before they come back.", 400, 250, 22);
    } else if (frame == 101) {
        vertical(c, L::kStage, Color::rgb(0x26415a), Color::rgb(0x0f1a24));
        lampGlow(c, 400, 120, 320);
        text(c, "You escaped!", 400, 90, 52, true, rt::TextAlign::Center, kWarm);
        text(c, "Score", 400, 190, 22);
    } else if (frame >= kFirstPlayFrame && frame <= kLastPlayFrame) {
        std::string label;
        // An unlabelled play frame takes the nearest label before it: frame 40 steps back past 39
        // to 38, "zoom12", and is captioned "High shelf". The walk ends at frame 29 at the latest,
        // as that one is labelled "game".
        for (int f = frame; f >= kFirstPlayFrame && label.empty(); --f) label = labelOf(f);
        // Only frame 29 itself resolves to "game", since 30 has its own label; it gets the scene
        // without a caption.
        sceneBackground(c, label == "game" ? "" : label);
    } else {
        // Frames between the fixed views, such as 12 to 20, and numbers outside the timeline get a
        // bare ground.
        vertical(c, L::kStage, kStoneDark, Color::rgb(0x0c0e11));
    }
}

void button(rt::Canvas& c, const rt::Rect& r, const std::string& caption, ButtonStyle s) {
    // The shadow, fill and line width set here end with the restore, so icons drawn over the
    // button cast no shadow.
    c.save();
    c.setShadow(Color::rgb(0x000000, 0.45), 6, 0, 2);
    c.beginPath();
    c.roundRect(r.x, r.y, r.width, r.height, s == ButtonStyle::Icon ? 10 : 12);
    rt::Gradient g;
    g.x0 = g.x1 = r.x;
    g.y0 = r.y;
    g.y1 = r.bottom();
    if (s == ButtonStyle::Primary) g.stops = {{0, Color::rgb(0xc8743a)}, {1, kRust}};
    else g.stops = {{0, Color::rgb(0x5d6670)}, {1, Color::rgb(0x3a4047)}};
    c.setFill(g);
    c.fill();
    // The shadow is cleared between fill and stroke, otherwise the outline would cast a second one
    // over the button's face.
    c.setShadow(Color::rgb(0, 0), 0, 0, 0);
    c.setStroke(Color::rgb(0xf2efe6, 0.5));
    c.setLineWidth(1.5);
    c.stroke();
    c.restore();
    // The text starts 11 above the middle to centre 20 high letters: a button at y 284 and 52 high
    // puts it at 299.
    if (!caption.empty()) text(c, caption, r.x + r.width / 2, r.y + r.height / 2 - 11, 20, true);
}

void pauseIcon(rt::Canvas& c, const rt::Rect& r) {
    button(c, r, "", ButtonStyle::Icon);
    c.setFill(kInk);
    // The bars span 0.32 to 0.44 and 0.56 to 0.68 of the width, so they are symmetric about the
    // middle at any size.
    c.fillRect(r.x + r.width * 0.32, r.y + r.height * 0.25, r.width * 0.12, r.height * 0.5);
    c.fillRect(r.x + r.width * 0.56, r.y + r.height * 0.25, r.width * 0.12, r.height * 0.5);
}

void speakerIcon(rt::Canvas& c, const rt::Rect& r) {
    button(c, r, "", ButtonStyle::Icon);
    // Only the starting point follows the rectangle; the rest is in fixed units. In a 44 wide
    // button the sign runs from 11 to 36, and a much narrower one would not hold it.
    double x = r.x + r.width * 0.25, y = r.y + r.height / 2;
    c.beginPath();
    c.moveTo(x, y - 6);
    c.lineTo(x + 7, y - 6);
    c.lineTo(x + 15, y - 13);
    c.lineTo(x + 15, y + 13);
    c.lineTo(x + 7, y + 6);
    c.lineTo(x, y + 6);
    c.closePath();
    c.setFill(kInk);
    c.fill();
    c.beginPath();
    c.arc(x + 16, y, 9, -0.8, 0.8);
    c.setStroke(kInk);
    c.setLineWidth(2);
    c.stroke();
}

void downArrow(rt::Canvas& c, const rt::Rect& r) {
    button(c, r, "", ButtonStyle::Icon);
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    c.beginPath();
    c.moveTo(cx - 14, cy - 7);
    c.lineTo(cx, cy + 9);
    c.lineTo(cx + 14, cy - 7);
    c.setStroke(kInk);
    c.setLineWidth(4);
    c.stroke();
}

void closeCross(rt::Canvas& c, const rt::Rect& r) {
    button(c, r, "", ButtonStyle::Icon);
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2, d = r.width * 0.22;
    c.beginPath();
    c.moveTo(cx - d, cy - d);
    c.lineTo(cx + d, cy + d);
    // A new moveTo keeps the two diagonals apart; a lineTo would join them along the side.
    c.moveTo(cx + d, cy - d);
    c.lineTo(cx - d, cy + d);
    c.setStroke(kInk);
    c.setLineWidth(4);
    c.stroke();
}

// Drawn in the panel's own space: the back starts at y -4 and is 288 high, leaving 4 units above
// and below the 280 high window.
void inventoryPanel(rt::Canvas& c) {
    c.beginPath();
    c.roundRect(L::kPanelBack.x, L::kPanelBack.y, L::kPanelBack.width, L::kPanelBack.height, 8);
    c.setFill(Color::rgb(0x0b0c0e, 0.7));
    c.fill();
    c.setStroke(Color::rgb(0x8a8f96, 0.5));
    c.setLineWidth(1);
    c.stroke();
}

void pauseScreen(rt::Canvas& c) {
    c.setFill(Color::rgb(0x000000, 0.72));
    c.fillRect(0, 0, 800, 480);
    text(c, "Paused", 400, 170, 44, true);
}

// The dimming layer goes first so the box stands clear of it. Only the fixed parts are painted
// here; the switches, lamps and knob have their own drawing functions.
void soundPanel(rt::Canvas& c) {
    c.setFill(Color::rgb(0x000000, 0.55));
    c.fillRect(0, 0, 800, 480);
    const auto& b = L::kSoundBox;
    c.beginPath();
    c.roundRect(b.x, b.y, b.width, b.height, 14);
    c.setFill(Color::rgb(0x2c3036));
    c.fill();
    c.setStroke(Color::rgb(0xf2efe6, 0.4));
    c.setLineWidth(1.5);
    c.stroke();
    text(c, "Sound", b.x + b.width / 2, b.y + 10, 22, true);
    // Each caption's height is taken from its control's layout position, so the two move together,
    // while the left edge at 260 is fixed.
    text(c, "Music", 260, L::kMusicSwitch.y + 6, 18, false, rt::TextAlign::Left);
    text(c, "Effects", 260, L::kEffectSwitch.y + 6, 18, false, rt::TextAlign::Left);
    text(c, "Volume", 260, L::kSlider.y - 42, 18, false, rt::TextAlign::Left);
}

void switchArt(rt::Canvas& c, bool on) {
    const auto& r = L::kSwitch;
    c.beginPath();
    c.roundRect(r.x, r.y, r.width, r.height, r.height / 2);
    c.setFill(on ? Color::rgb(0x3a9b4f) : Color::rgb(0x6b6f75));
    c.fill();
    c.beginPath();
    // The knob's centre sits half a height in from either end: x is 46 when on and 18 when off,
    // for a 64 by 36 switch. Its y below assumes the switch rectangle starts at 0.
    double knobX = on ? r.right() - r.height / 2 : r.x + r.height / 2;
    c.arc(knobX, r.height / 2, r.height / 2 - 4, 0, 6.2832);
    c.setFill(kInk);
    c.fill();
}

void lamp(rt::Canvas& c, bool on) {
    c.beginPath();
    c.arc(10, 10, 9, 0, 6.2832);
    c.setFill(on ? kWarm : Color::rgb(0x3a3d42));
    c.fill();
}

// The origin is the track's left end on its centre line, so an x from 0 to kTrackLength is a point
// along it. The knob's rectangle is centred on its own origin to match.
void sliderTrack(rt::Canvas& c) {
    c.beginPath();
    c.roundRect(0, -3, L::kTrackLength, 6, 3);
    c.setFill(Color::rgb(0x15171a));
    c.fill();
}

void sliderKnob(rt::Canvas& c) {
    c.beginPath();
    c.roundRect(L::kKnob.x, L::kKnob.y, L::kKnob.width, L::kKnob.height, 5);
    c.setFill(kWarm);
    c.fill();
}

}  // namespace library::game::art
