// The poster close-up: an old printed sheet of the open sea at night, pinned to stained stone,
// its lower right corner torn loose (the loose piece is a picture of its own, so it can be taken
// away with what it hides).
#include <cmath>
#include <vector>

#include "library/art/ObjectCloseUps.h"
#include "library/kit/Details.h"
#include "library/kit/Kit.h"
#include "library/kit/Textures.h"

namespace library::art {

using namespace library::kit;

namespace {

// Where the loose corner lies in the sheet, and its size (the corner's own box).
constexpr double kFlapX = 152, kFlapY = 212, kFlap = 68;

// The torn edge, in the corner's own space: from the sheet's right edge round to its foot,
// ragged with fibres every few units.
std::vector<rt::Point> tear() {
    static const rt::Point base[] = {{68, 3}, {50, 1}, {34, 3}, {20, 2}, {9, 6}, {3, 15}, {1, 29}, {3, 44}, {1, 57}, {3, 68}};
    std::vector<rt::Point> out;
    for (int i = 0; i + 1 < 10; ++i)
        for (int k = 0; k < 3; ++k) {
            double t = k / 3.0, zig = (hashNoise(580, i * 3 + k) - 0.5) * 2.4;
            out.push_back({base[i].x + (base[i + 1].x - base[i].x) * t + zig, base[i].y + (base[i + 1].y - base[i].y) * t + zig});
        }
    out.push_back(base[9]);
    return out;
}

void tearPath(rt::Canvas& c, const std::vector<rt::Point>& t, double ox, double oy, bool continues) {
    if (!continues) c.moveTo(t[0].x + ox, t[0].y + oy);
    for (const rt::Point& p : t) c.lineTo(p.x + ox, p.y + oy);
}

// The printed face of the sheet in its own space (0,0 to 220,280): aged paper, the picture of
// the sea under the moon, the title and the small print, the creases of its old folds.
void print(rt::Canvas& c) {
    const rt::Rect s{0, 0, 220, 280};
    fillRect(c, s, vertical(0, 280, pal::kPaper, 0xd6cbb0));
    // The picture: night sky and stars, the moon and its path on the sea, an island's dark hill.
    const rt::Rect pic{16, 16, 188, 150};
    fillV(c, pic, 0x3b5874, 0x1e2d3d);
    c.beginPath();
    for (int i = 0; i < 26; ++i) {
        double x = pic.x + 4 + hashNoise(581, i) * (pic.width - 8), y = pic.y + 4 + hashNoise(582, i) * 80;
        double rr = 0.6 + hashNoise(583, i) * 0.9;
        c.moveTo(x + rr, y);
        c.arc(x, y, rr, 0, 6.2832);
    }
    fillPath(c, 0xe8e0c8, 0.7);
    fillCircle(c, 160, 56, 34, radial(160, 56, 34, 0xe8e0c8, 0.35, 0));
    fillCircle(c, 160, 56, 18, 0xe8e0c8);
    fillCircle(c, 154, 52, 4, 0xc8c0a8, 0.6);
    fillCircle(c, 165, 62, 3, 0xc8c0a8, 0.5);
    fillRect(c, pic.x, 124, pic.width, pic.bottom() - 124, vertical(124, pic.bottom(), 0x243a50, 0x15202c));
    for (int i = 0; i < 9; ++i) {
        double y = 128 + i * 4.2, half = 6 + i * 3.5, a = hashNoise(589, i), b = hashNoise(590, i);
        line(c, 160 - half * (0.6 + 0.4 * a), y, 160 - half * 0.15 * b, y, 0xe8e0c8, 0.55 - i * 0.04, 1.5, rt::LineCap::Butt);
        line(c, 160 + half * 0.1 * a, y, 160 + half * (0.4 + 0.5 * b), y, 0xe8e0c8, 0.45 - i * 0.04, 1.5, rt::LineCap::Butt);
        line(c, pic.x + 6 + (i * 37) % 60, y + 2, pic.x + 26 + (i * 37) % 60, y + 2, 0x9ec3d8, 0.2, 1);
    }
    c.beginPath();
    c.moveTo(pic.x, 126);
    c.quadraticCurveTo(44, 104, 90, 78);
    c.quadraticCurveTo(112, 96, 150, 126);
    c.closePath();
    fillPath(c, 0x2d3a2a);
    strokeRound(c, pic, 0, pal::kInk, 0.7, 1.5);
    // Faded with the years: the ink gone pale where the light fell.
    rt::Gradient fade = horizontal(pic.x, pic.right(), pal::kPaper, 0.05, 0.2);
    fillRect(c, pic, fade);
    text(c, "FREEDOM", 110, 172, 22, pal::kInk, Align::Center, true);
    for (int i = 0; i < 4; ++i) fillRect(c, 30, 210.0 + i * 11, 160.0 - (i % 2) * 30, 3, pal::kInk, 0.4);
    // Foxing, fibres and the creases of the folds it was sent in.
    stains(c, s, 584, 9, 0x9a7a40, 0.16);
    c.beginPath();
    for (int i = 0; i < 40; ++i) {
        double x = hashNoise(585, i) * 220, y = hashNoise(586, i) * 280, a = hashNoise(587, i) * 3.1;
        c.moveTo(x, y);
        c.lineTo(x + std::cos(a) * 5, y + std::sin(a) * 5);
    }
    strokePath(c, 0x8a7a5a, 0.18, 0.7);
    line(c, 0, 140, 220, 140, 0x5a4a30, 0.16, 1.5);
    line(c, 0, 141.5, 220, 141.5, 0xffffff, 0.25, 1);
    line(c, 110, 0, 110, 280, 0x5a4a30, 0.12, 1.5);
    line(c, 111.5, 0, 111.5, 280, 0xffffff, 0.2, 1);
    wearScratches(c, pic, 588, 10, 0.12);
    // The slight wave of damp paper: soft bands of light and shade across it, and its browned rim.
    rt::Gradient wave = horizontal(0, 220, 0, 0);
    for (int i = 0; i <= 8; ++i) wave.stops.push_back({i / 8.0, i % 2 ? col(0x000000, 0.06) : col(0xffffff, 0.06)});
    fillRect(c, s, wave);
    c.beginPath();
    c.rect(0, 0, 220, 280);
    strokePath(c, 0x9a7a40, 0.16, 10);
}

// A pin pushed through the sheet: a red head, lit from the upper right, and its shadow.
void pin(rt::Canvas& c, double x, double y) {
    fillCircle(c, x - 2, y + 3, 6, 0x000000, 0.3);
    fillCircle(c, x, y, 6, radial(x + 2, y - 2, 8, 0xd85a48, 0x6a1a12));
    fillCircle(c, x + 2, y - 2, 1.8, 0xffffff, 0.6);
}

}  // namespace

void posterWall(rt::Canvas& c, const rt::Rect& sheet) {
    // The pale patch and the rusty pin holes of an older, larger sheet that hung here.
    rt::Rect old{sheet.x - 34, sheet.y - 22, sheet.width + 58, sheet.height + 40};
    fillRect(c, old, 0xd8d0bc, 0.05);
    strokeRound(c, old, 2, 0x000000, 0.12, 2);
    for (int i = 0; i < 4; ++i) {
        double x = old.x + 8 + (i % 2) * (old.width - 16), y = old.y + 8 + (i / 2) * (old.height - 16);
        fillCircle(c, x, y, 2.5, 0x000000, 0.6);
        rt::Gradient run = vertical(y, y + 22, pal::kRust, 0.3, 0);
        fillRect(c, {x - 1, y, 2, 22}, run);
    }
    // Damp coming down the stone and dark stains about the sheet.
    damp(c, {sheet.x - 120, 0, sheet.width + 240, 480}, 590, 3);
    stains(c, {sheet.x - 90, sheet.y - 40, sheet.width + 180, sheet.height + 100}, 591, 10, 0x1c2a22, 0.3);
    stains(c, {sheet.x + 120, sheet.y + 180, 120, 120}, 592, 4, 0x3a2a18, 0.3);
    // Tide marks where water stood on the stone and dried: a pale patch in a brown rim.
    for (int m = 0; m < 2; ++m) {
        double mx = m ? sheet.x - 70 : sheet.right() + 60, my = m ? sheet.bottom() - 10 : sheet.y + 60;
        double rx = m ? 70 : 50, ry = m ? 44 : 64;
        c.beginPath();
        for (int i = 0; i <= 28; ++i) {
            double a = i * 6.2832 / 28, k = 0.86 + 0.2 * hashNoise(593 + m, i % 28) + 0.08 * std::sin(a * 3 + m);
            double x = mx + std::cos(a) * rx * k, y = my + std::sin(a) * ry * k;
            if (i == 0) c.moveTo(x, y);
            else c.lineTo(x, y);
        }
        c.closePath();
        fillPath(c, 0x9a8a6a, 0.07);
        c.setStroke(col(0x5a4028, 0.22));
        c.setLineWidth(2.5);
        c.setLineJoin(rt::LineJoin::Round);
        c.stroke();
    }
    // Under the torn corner: the glue's old stain on the stone.
    shadow(c, sheet, 2, 16, 8, 0.6);
    // Under the torn corner the stone kept clean by the sheet, and the glue's yellow ring.
    rt::Rect under{sheet.x + kFlapX, sheet.y + kFlapY, kFlap, kFlap};
    fillRect(c, under, 0xd8d0bc, 0.1);
    strokeRound(c, under.x + 10, under.y + 12, 40, 36, 14, 0xb89a50, 0.35, 3);
}

void posterSheet(rt::Canvas& c, const rt::Rect& r) {
    const std::vector<rt::Point> t = tear();
    auto outline = [&] {
        // Its edges not quite straight: the damp has made the paper wave a little.
        c.beginPath();
        c.moveTo(r.x, r.y);
        c.quadraticCurveTo(r.x + r.width * 0.4, r.y + 3, r.right() - 18, r.y);
        c.lineTo(r.right(), r.y + 18);
        c.quadraticCurveTo(r.right() - 3, r.y + r.height * 0.45, r.right(), r.y + kFlapY + 3);
        tearPath(c, t, r.x + kFlapX, r.y + kFlapY, true);
        c.quadraticCurveTo(r.x + r.width * 0.4, r.bottom() - 2.5, r.x, r.bottom());
        c.quadraticCurveTo(r.x + 3, r.y + r.height * 0.5, r.x, r.y);
        c.closePath();
    };
    c.save();
    outline();
    c.clip();
    c.save();
    c.translate(r.x, r.y);
    print(c);
    c.restore();
    c.restore();
    // The torn edge: white fibres of the paper's core.
    c.beginPath();
    tearPath(c, t, r.x + kFlapX, r.y + kFlapY, false);
    strokePath(c, 0xf6f0e0, 0.9, 2);
    // The corner folded forward at the top right, as the wall shows it, with the pin below it.
    polygon(c, {{r.right() - 18, r.y}, {r.right() - 18, r.y + 18}, {r.right(), r.y + 18}},
            vertical(r.y, r.y + 18, 0xcfc3a2, 0xb5a885));
    line(c, r.right() - 18, r.y + 18, r.right(), r.y + 18, 0x000000, 0.25, 1);
    pin(c, r.x + 16, r.y + 14);
    pin(c, r.right() - 14, r.y + 32);
    // Yellowed tape holding the lower left corner, its ends torn.
    c.save();
    c.translate(r.x + 14, r.bottom() - 14);
    c.rotate(0.78);
    c.beginPath();
    c.moveTo(-24, -9);
    for (int i = 0; i <= 4; ++i) c.lineTo(-24 + i * 12, -9 + (i % 2) * 1.5);
    c.lineTo(24, 9);
    for (int i = 4; i >= 0; --i) c.lineTo(-24 + i * 12, 9 - (i % 2) * 1.5);
    c.closePath();
    fillPath(c, 0xe2cf92, 0.55);
    strokePath(c, 0x8a7440, 0.4, 1);
    c.restore();
}

void posterFlap(rt::Canvas& c, const rt::Rect& r) {
    // The piece of the sheet torn loose: the same print, lifting off the wall at its torn edge,
    // its point curled up so that its pale back shows.
    const std::vector<rt::Point> t = tear();
    const double curl = 20;
    auto outline = [&] {
        c.beginPath();
        tearPath(c, t, r.x, r.y, false);
        c.lineTo(r.right() - curl, r.bottom());
        c.lineTo(r.right(), r.bottom() - curl);
        c.closePath();
    };
    // Everything of it stays in its box, the shade it throws too.
    clipRect(c, r.x, r.y, r.width, r.height);
    // The shade it throws on the sheet under its torn edge, standing a little off it.
    c.beginPath();
    tearPath(c, t, r.x - 3, r.y + 3, false);
    strokePath(c, 0x000000, 0.32, 5);
    c.save();
    outline();
    c.clip();
    c.save();
    c.translate(r.x - kFlapX, r.y - kFlapY);
    print(c);
    c.restore();
    // Lifted off the wall, it takes less of the lamp nearer its torn edge.
    fillRect(c, r, radial(r.right(), r.bottom(), kFlap * 1.3, 0x000000, 0, 0.16));
    c.restore();
    outline();
    strokePath(c, 0x000000, 0.35, 1);
    c.beginPath();
    tearPath(c, t, r.x, r.y, false);
    strokePath(c, 0xfaf6ea, 0.75, 1.6);
    // The curl: the back of the paper, with the shade it casts on the corner below.
    polygon(c,
            {{r.right() - curl, r.bottom()},
             {r.right(), r.bottom() - curl},
             {r.right() - curl - 6, r.bottom() - curl - 6}},
            col(0x000000, 0.3));
    c.beginPath();
    c.moveTo(r.right() - curl, r.bottom());
    c.quadraticCurveTo(r.right() - curl - 2, r.bottom() - curl + 2, r.right() - curl - 4, r.bottom() - curl - 4);
    c.quadraticCurveTo(r.right() - curl + 2, r.bottom() - curl - 2, r.right(), r.bottom() - curl);
    c.closePath();
    fillPath(c, vertical(r.bottom() - curl - 4, r.bottom(), 0xf4eedc, 0xc8bc9c));
    strokePath(c, 0x000000, 0.3, 1);
    c.restore();
}

}  // namespace library::art
