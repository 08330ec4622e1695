// Plain drawing of the scene clips: outlined shapes with a caption, the position number on
// dials, switch and lamp states, and the progress of an animation as a bar. The art issue
// replaces these looks; positions and sizes stay in the tables.
#include <cmath>
#include <string>

#include "library/art/Clips.h"
#include "library/views/ClipTable.h"
#include "library/views/Hints.h"

namespace library::views {
namespace {

const rt::Color kInk = rt::Color::rgb(0xE8E4DA);
// The alpha below 1 lets the picture behind a box show through a little.
const rt::Color kStone = rt::Color::rgb(0x4A4F57, 0.85);
const rt::Color kIron = rt::Color::rgb(0x8C5A3C);
const rt::Color kWarm = rt::Color::rgb(0xF2B84B);
const rt::Color kDark = rt::Color::rgb(0x1E2126, 0.9);

// Corners are rounded by a quarter of the shorter side, at most 8: a 100 by 20 box gets 5, a 100
// by 60 box gets 8. The stroke comes after the fill so that the edge lies on top of it.
void outline(rt::Canvas& c, const rt::Rect& r, const rt::Color& fill, const rt::Color& stroke, double w = 2) {
    c.beginPath();
    c.roundRect(r.x, r.y, r.width, r.height, std::min(8.0, std::min(r.width, r.height) / 4));
    c.setFill(fill);
    c.fill();
    c.setLineWidth(w);
    c.setStroke(stroke);
    c.stroke();
}

// Centres the text across the box and starts it 0.6 of the font size above the middle; dy shifts
// it from there, negative values upwards.
void caption(rt::Canvas& c, const rt::Rect& r, const std::string& text, double size, const rt::Color& col,
             double dy = 0) {
    if (text.empty()) return;
    rt::Font f;
    f.size = size;
    c.setFill(col);
    c.fillText(text, r.x + r.width / 2, r.y + r.height / 2 - size * 0.6 + dy, f, rt::TextAlign::Center);
}

// Animated clips show how far their animation has run along the bottom edge.
void progress(rt::Canvas& c, const rt::Rect& r, int frame, int frames) {
    // Clips of one or two frames get no bar, which also keeps the divisor below from being zero.
    // Frame 6 of 11 gives 5 / 10, half the bar, and the last frame fills it.
    if (frames <= 2 || frame <= 1) return;
    double t = double(frame - 1) / double(frames - 1);
    c.setFill(kWarm);
    c.fillRect(r.x + 4, r.bottom() - 6, (r.width - 8) * t, 3);
}

// Reads the first run of digits in a name: "a12b3" gives 12, and a name without digits gives 0.
int numberIn(const std::string& name) {
    size_t i = 0;
    while (i < name.size() && !std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    return i < name.size() ? std::atoi(name.c_str() + i) : 0;
}

}  // namespace

// Picks the caption for the frame, then lets a painter from the art draw the clip if there is one.
// Otherwise the look decides the shape, and the note goes on last, above it.
void drawClip(rt::Canvas& c, const ClipRow& s, int frame, const rt::DisplayObject& self) {
    const rt::Rect& r = s.box;
    // Must agree with the bounds set in addClip, which are empty under the same condition.
    if (s.blankFirstFrame && frame <= 1) return;
    std::string cap = s.caption;
    // Frames count from 1, so frame 2 takes entry 1. An empty entry still replaces the general
    // caption; frames past the end of the list keep it.
    if (frame >= 1 && frame <= int(s.frameCaptions.size())) cap = s.frameCaptions[frame - 1];
    // The painted picture of the symbol, when the art has one (its hints included).
    if (const art::ClipPainter* paint = art::clipPainter(s.symbol)) {
        (*paint)(c, art::ClipFrame{frame, s.frames, r, cap, self});
        // Leaves before the note at the end of the function, so a painter has to draw that itself.
        return;
    }
    switch (s.look) {
        case Look::None:
            return;
        case Look::Box:
            outline(c, r, kStone, kIron);
            // The shift cancels the box height: the text starts at 16 - 14 * 0.6 = 7.6 below the
            // top edge, however tall the box is.
            caption(c, r, cap, 14, kInk, -r.height / 2 + 16);
            progress(c, r, frame, s.frames);
            break;
        case Look::Picture:
            outline(c, r, rt::Color::rgb(0x3A3F47, 0.7), rt::Color::rgb(0x6B7079));
            caption(c, r, cap, 12, kInk);
            break;
        case Look::Item:
            outline(c, r, rt::Color::rgb(0x5A4630), kWarm, 2.5);
            caption(c, r, cap, 11, kInk);
            break;
        case Look::Button:
            outline(c, r, rt::Color::rgb(0x2E5A7A), kInk);
            // A button without a caption shows its instance name instead.
            caption(c, r, cap.empty() ? self.name() : cap, 13, kInk);
            break;
        case Look::Note:
            // Draws no shape but breaks rather than returns, so the note below is still drawn.
            break;
        case Look::Vignette: {
            rt::Gradient g;
            g.kind = rt::Gradient::Kind::Radial;
            g.x0 = g.x1 = r.x + r.width / 2;
            g.y0 = g.y1 = r.y + r.height / 2;
            // Clear inside r0, then darkening towards r1. In a 600 by 400 box the radii are 180
            // and 372, and a corner is about 361 from the centre, so the corners come close to the
            // full 0.45.
            g.r0 = r.height * 0.45;
            g.r1 = r.width * 0.62;
            g.stops = {{0, rt::Color::rgb(0x000000, 0)}, {1, rt::Color::rgb(0x000000, 0.45)}};
            c.setFill(g);
            c.fillRect(r.x, r.y, r.width, r.height);
            break;
        }
        case Look::Dial: {
            outline(c, r, kDark, kInk);
            caption(c, r, std::to_string(frame), r.height * 0.45, kWarm);
            break;
        }
        case Look::Switch: {
            outline(c, r, kDark, kInk);
            // Each half keeps a margin of 4 to the outer edge and 2 to the middle. In a box 60
            // tall h is 24: frame 1 fills 4 to 28, later frames 32 to 56.
            double h = r.height / 2 - 6;
            c.setFill(kWarm);
            c.fillRect(r.x + 6, frame >= 2 ? r.y + r.height / 2 + 2 : r.y + 4, r.width - 12, h);
            break;
        }
        case Look::Knob: {
            double cx = r.x + r.width / 2, cy = r.y + r.height / 2, rad = std::min(r.width, r.height) / 2 - 2;
            c.beginPath();
            c.ellipse(cx, cy, rad, rad);
            c.setFill(kDark);
            c.fill();
            c.setStroke(kInk);
            c.setLineWidth(2);
            c.stroke();
            // Position 1 points up; each position turns the pointer by an eighth.
            double a = -M_PI / 2 + (frame - 1) * (2 * M_PI / 8);
            c.beginPath();
            c.moveTo(cx, cy);
            // As y grows downwards, a larger angle turns clockwise: frame 3 gives 0 and points
            // right. The length stops 4 short of the rim.
            c.lineTo(cx + std::cos(a) * (rad - 4), cy + std::sin(a) * (rad - 4));
            c.setStroke(kWarm);
            c.setLineWidth(4);
            c.stroke();
            rt::Font f;
            f.size = 10;
            c.setFill(kInk);
            c.fillText(std::to_string(frame), cx, r.bottom() - 12, f, rt::TextAlign::Center);
            break;
        }
        case Look::Lamp: {
            bool lit = frame >= 2;
            double cx = r.x + r.width / 2, cy = r.y + r.height / 2, rad = std::min(r.width, r.height) / 2 - 2;
            c.beginPath();
            c.ellipse(cx, cy, rad, rad);
            c.setFill(lit ? kWarm : kDark);
            c.fill();
            c.setStroke(kInk);
            c.stroke();
            // The digit comes from the instance name and appears only while the lamp is lit.
            if (lit) caption(c, r, std::string(1, lampDigit(self.name())), rad, kDark);
            break;
        }
        case Look::Order: {
            rt::Color fill = frame == 2 ? kWarm : frame == 3 ? rt::Color::rgb(0x9C7A3A) : kDark;
            outline(c, r, fill, kInk);
            // The number is part of the instance name, not the frame; the frame only changes the
            // colours, with light text on the dark fill of frame 1 and dark text on frames 2 and
            // 3.
            caption(c, r, std::to_string(numberIn(self.name())), r.height * 0.4, frame == 1 ? kInk : kDark);
            break;
        }
    }
    if (!s.note.empty() && frame >= s.noteFrom) {
        rt::Font f;
        f.size = s.look == Look::Note ? 18 : 15;
        f.bold = true;
        c.setFill(kWarm);
        // A Note clip starts its text at the top of its box; other looks put it near the middle,
        // over what they drew.
        double y = s.look == Look::Note ? r.y : r.y + r.height / 2 - 4;
        c.fillText(s.note, r.x + r.width / 2, y, f, rt::TextAlign::Center);
    }
}

}  // namespace library::views
