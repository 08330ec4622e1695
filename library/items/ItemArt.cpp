/*
 * Draws the inventory items as small vector pictures centred near the origin, so the caller has to
 * move the canvas to the wanted spot first. drawItem chooses the picture by item number and
 * brackets it with save and restore; the functions above it each draw one kind of item, and
 * plates, keys, coins and cloths take colours or marks to make several items from one shape. Parts
 * are painted back to front, and most go through outlined, which works on whatever path was built
 * just before it.
 */
#include "library/items/ItemArt.h"

#include <cmath>
#include <string>

#include "library/kit/Kit.h"

namespace library::items {

namespace {
using rt::Color;
namespace K = library::kit;
constexpr double kPi = 3.14159265358979;

// Every picture has a dark outline so it reads on the dark slot and on any wall.
// A colour or a gradient: one copy each, so no call site makes a paint of its own.
template <class Fill>
void outlined(rt::Canvas& c, const Fill& fill, double w = 1.5, std::uint32_t line = 0x121212) {
    // The path must already be built, and it is used twice. Filling first lets the stroke lie over
    // the edge: at the default width, 0.75 of the line falls inside the shape and 0.75 outside.
    K::fillPath(c, fill);
    // Round joins keep sharp corners, such as the tip of a key's tag, from growing spikes.
    c.setLineJoin(rt::LineJoin::Round);
    K::strokePath(c, line, 1, w);
}

// Pass the shape's own top and bottom, so that the light and dark ends fall on its edges.
rt::Gradient metal(double y0, double y1, std::uint32_t light, std::uint32_t dark) { return K::vertical(y0, y1, light, dark); }

void numeral(rt::Canvas& c, const char* text, double y, std::uint32_t color, double size) {
    const std::string t(text);
    rt::Font f;
    f.family = "DejaVu Serif";
    f.size = size;
    f.bold = true;
    // A half transparent black copy, shifted by 0.8 both ways, goes down first so the numeral
    // looks raised.
    c.setFill(Color::rgb(0x000000, 0.5));
    c.fillText(t, 0.8, y + 0.8, f, rt::TextAlign::Center);
    c.setFill(Color::rgb(color));
    c.fillText(t, 0, y, f, rt::TextAlign::Center);
}

// The plates for the hint board: enamelled iron with a numeral.
void plate(rt::Canvas& c, std::uint32_t enamel, const char* n) {
    c.beginPath();
    c.roundRect(-19, -16, 38, 32, 5);
    outlined(c, metal(-16, 16, 0x9aa1a8, 0x4a5057));
    c.beginPath();
    c.roundRect(-14, -11, 28, 22, 3);
    // Both ends have the same colour, so the enamel is flat; the pale strip painted next gives the
    // shine and stays beneath the numeral.
    outlined(c, K::vertical(-11, 11, enamel, enamel), 1, 0x1a1a1a);
    K::fillRect(c, -13, -10, 26, 6, 0xffffff, 0.18);
    numeral(c, n, -9, 0xf5efe0, 13);
}

// A key: ring bow, shaft and bit, with a small coloured tag that tells the keys apart.
void key(rt::Canvas& c, std::uint32_t light, std::uint32_t dark, std::uint32_t tag) {
    c.beginPath();
    c.arc(-11, 0, 6.5, 0, 2 * kPi);
    // The bow is a stroked ring, not a filled disc, so its hole stays open. The dark stroke of 7.5
    // under the metal one of 4.5 leaves a rim of 1.5 on both sides.
    K::strokePath(c, 0x121212, 1, 7.5);
    K::strokePath(c, K::radial(-14, -3, 12, light, dark), 4.5);
    c.beginPath();
    c.rect(-3, -2.5, 23, 5);
    outlined(c, metal(-2.5, 2.5, light, dark));
    // The path is left open along y 2, so the fill covers the bit but no outline is drawn where it
    // meets the shaft.
    c.beginPath();
    c.moveTo(12, 2);
    c.lineTo(12, 9);
    c.lineTo(15, 9);
    c.lineTo(15, 6);
    c.lineTo(18, 6);
    c.lineTo(18, 9);
    c.lineTo(20, 9);
    c.lineTo(20, 2);
    outlined(c, metal(2, 9, light, dark), 1.2);
    c.beginPath();
    c.moveTo(-15, -8);
    c.lineTo(-21, -17);
    c.lineTo(-13, -19);
    c.closePath();
    outlined(c, Color::rgb(tag), 1);
}

void coin(rt::Canvas& c, const char* mark) {
    c.beginPath();
    c.arc(0, 0, 17, 0, 2 * kPi);
    // The highlight is centred up and to the left. With a radius of 22 the darkest tone is reached
    // only at the lower right rim, which lies nearly 25 from that centre.
    outlined(c, K::radial(-5, -6, 22, 0xffe08a, 0xb07d1c));
    c.beginPath();
    c.arc(0, 0, 12.5, 0, 2 * kPi);
    K::strokePath(c, 0x7a5210, 0.8, 1.5);
    numeral(c, mark, -10, 0x5a3c08, 15);
}

void cloth(rt::Canvas& c, std::uint32_t top, std::uint32_t bottom, bool wet) {
    c.beginPath();
    c.moveTo(-18, -12);
    c.quadraticCurveTo(0, -19, 18, -12);
    c.quadraticCurveTo(20, 2, 14, 14);
    c.quadraticCurveTo(0, 8, -16, 14);
    c.quadraticCurveTo(-21, 0, -18, -12);
    c.closePath();
    outlined(c, K::vertical(-18, 14, top, bottom));
    // Folds are thin black at 0.2 alpha, so they darken any cloth colour without needing a shade
    // of their own.
    for (double x : {-8.0, 2.0, 10.0}) {
        c.beginPath();
        c.moveTo(x, -14);
        c.quadraticCurveTo(x - 3, 0, x + 1, 11);
        K::strokePath(c, 0x000000, 0.2, 1.2);
    }
    // The dry and wet cloths share everything up to here; only the wet one goes on to the drops.
    if (!wet) return;
    // Drops start at y 15, just under the hem, whose corners are at 14 and whose middle curves up
    // to 11.
    for (double x : {-8.0, 3.0, 11.0}) {
        c.beginPath();
        c.moveTo(x, 15);
        c.quadraticCurveTo(x + 3, 21, x, 23);
        c.quadraticCurveTo(x - 3, 21, x, 15);
        outlined(c, Color::rgb(0x6fc0ef), 1, 0x1f5f8a);
    }
}

void wrench(rt::Canvas& c) {
    c.save();
    c.rotate(-0.7);
    c.beginPath();
    c.roundRect(-3.5, -10, 7, 30, 3);
    outlined(c, K::horizontal(-3.5, 3.5, 0xc3c9cf, 0x5d646b));
    // The open jaw.
    c.beginPath();
    c.arc(0, -14, 9, 0, 2 * kPi);
    outlined(c, K::radial(-3, -17, 12, 0xd5dadf, 0x5d646b));
    // The jaw's gap is a dark rectangle laid over the disc, not a hole, so it keeps this colour on
    // any background.
    c.beginPath();
    c.rect(-3.5, -25, 7, 10);
    K::fillPath(c, 0x2a2d31);
    c.restore();
}

void chair(rt::Canvas& c) {
    // Both uprights share this gradient over the full height, so their shades agree at equal
    // heights. The seat is painted after them and hides where they meet it.
    rt::Gradient wood = K::vertical(-20, 20, 0xb07d4e, 0x5c3a22);
    c.beginPath();
    c.rect(-13, -21, 5, 42);
    outlined(c, wood, 1.2);
    c.beginPath();
    c.rect(9, 2, 5, 19);
    outlined(c, wood, 1.2);
    c.beginPath();
    c.roundRect(-15, -1, 31, 6, 2);
    outlined(c, K::vertical(-1, 5, 0xc48d5a, 0x7a5234), 1.2);
    c.beginPath();
    c.rect(-13, -18, 5, 4);
    c.rect(-13, -10, 5, 4);
    K::fillPath(c, 0x4a3020);
}

void wire(rt::Canvas& c) {
    // A coil of copper wire with bare ends.
    c.setLineCap(rt::LineCap::Round);
    // Each loop gets its dark stroke and then its copper one before the next begins, so a later
    // loop's rim crosses the earlier loops and the coil reads as separate turns. Doing all the
    // dark strokes first would merge them.
    for (int k = 0; k < 3; ++k) {
        c.beginPath();
        c.ellipse(-2 + k * 3, 0, 13, 9);
        K::strokePath(c, 0x111111, 1, 5.5);
        K::strokePath(c, K::horizontal(-15, 15, 0xe08a4a, 0x9a4a1e), 3.5);
    }
    // Two separate curves in one path are stroked together, with no dark edge, which sets the bare
    // ends off from the coil.
    c.beginPath();
    c.moveTo(12, -4);
    c.quadraticCurveTo(20, -10, 20, -18);
    c.moveTo(-14, 4);
    c.quadraticCurveTo(-20, 12, -18, 19);
    K::strokePath(c, 0xe8b070, 1, 2);
}

void match(rt::Canvas& c) {
    c.save();
    c.rotate(-0.6);
    c.beginPath();
    c.roundRect(-2, -6, 4, 27, 1);
    outlined(c, K::horizontal(-2, 2, 0xf0d6a0, 0xb08a50), 1);
    // The head comes after the stick and covers its top end at y -6.
    c.beginPath();
    c.ellipse(0, -8, 4, 5.5);
    outlined(c, K::radial(-1, -10, 6, 0xe85a48, 0x8a1e12), 1);
    c.restore();
}

void rod(rt::Canvas& c) {
    c.save();
    c.rotate(0.5);
    c.beginPath();
    c.roundRect(-2.5, -20, 5, 38, 2);
    outlined(c, K::horizontal(-2.5, 2.5, 0xb8bec5, 0x4f555b));
    c.beginPath();
    // The hook starts at y 18, exactly where the rod ends (-20 plus 38), and inside the same
    // rotation, so the two stay joined if the angle changes.
    c.moveTo(0, 18);
    c.quadraticCurveTo(0, 24, 6, 24);
    K::strokePath(c, 0x7a8088, 1, 3);
    c.restore();
}

void bottle(rt::Canvas& c) {
    c.beginPath();
    c.roundRect(-9, -9, 18, 30, 5);
    outlined(c, K::horizontal(-9, 9, 0xbfe6f8, 0x5a9ec4));
    // The water is translucent and lies inside the body, from y 4 to 20, so the glass shading
    // shows through. The highlight is drawn last to pass over both.
    c.beginPath();
    c.rect(-8, 4, 16, 16);
    K::fillPath(c, 0x2e86c1, 0.6);
    c.beginPath();
    c.roundRect(-4, -19, 8, 10, 2);
    outlined(c, Color::rgb(0x2e86c1), 1.2);
    K::fillRect(c, -6, -6, 2.5, 22, 0xffffff, 0.5);
}

void fuse(rt::Canvas& c) {
    c.beginPath();
    c.roundRect(-12, -6, 24, 12, 4);
    outlined(c, K::vertical(-6, 6, 0xf4f6f7, 0xaab4ba));
    c.setStroke(Color::rgb(0x7a5a2a));
    c.setLineWidth(1);
    c.beginPath();
    c.moveTo(-11, 0);
    c.lineTo(11, 0);
    c.stroke();
    // These are left edges of the 7 wide end caps: -19 ends at -12 and the other begins at 12,
    // meeting the body's two sides.
    for (double x : {-19.0, 12.0}) {
        c.beginPath();
        c.roundRect(x, -7, 7, 14, 2);
        outlined(c, K::vertical(-7, 7, 0xe8c46a, 0x8a6a24), 1.2);
    }
}

void phone(rt::Canvas& c) {
    c.beginPath();
    c.roundRect(-11, -20, 22, 40, 4);
    outlined(c, K::vertical(-20, 20, 0x4a4e54, 0x1a1c1f));
    c.beginPath();
    c.roundRect(-8, -15, 16, 26, 1.5);
    K::fillPath(c, K::vertical(-15, 11, 0x5dade2, 0x1f4f72));
    K::fillRect(c, -5, -6, 10, 6, 0xf2b84b);
    // The button's centre at 15.5 is midway between the screen's bottom at 11 and the case's at
    // 20.
    c.beginPath();
    c.arc(0, 15.5, 2, 0, 2 * kPi);
    K::fillPath(c, 0x888888);
}

void note(rt::Canvas& c) {
    c.save();
    c.rotate(0.08);
    c.beginPath();
    c.moveTo(-14, -18);
    c.lineTo(8, -18);
    c.lineTo(14, -12);
    c.lineTo(14, 18);
    c.lineTo(-14, 18);
    c.closePath();
    outlined(c, K::vertical(-18, 18, 0xf6f0de, 0xcfc3a4));
    // Six dots in two rows of three: the remainder gives the column and the quotient the row. Odd
    // ones are faint, so i = 4 is a dark dot at (0, 4) and i = 5 a faint one at (8, 4).
    for (int i = 0; i < 6; ++i) {
        c.beginPath();
        c.arc(-8 + (i % 3) * 8, -6 + (i / 3) * 10, 2.6, 0, 2 * kPi);
        K::fillPath(c, 0x2a2622, i % 2 ? 0.25 : 0.85);
    }
    c.restore();
}

void handle(rt::Canvas& c) {
    // A bent iron handle with a wooden grip.
    c.beginPath();
    c.moveTo(-16, 10);
    c.lineTo(-16, -4);
    c.quadraticCurveTo(-16, -14, -6, -14);
    c.lineTo(16, -14);
    c.setLineCap(rt::LineCap::Round);
    // The same open path is stroked twice, 7.5 dark and then 5 metal, leaving a rim of 1.25. The
    // grip is painted afterwards to cover the bar's lower end at y 10.
    K::strokePath(c, 0x111111, 1, 7.5);
    K::strokePath(c, K::vertical(-14, 10, 0xb8bec5, 0x4f555b), 5);
    c.beginPath();
    c.roundRect(-21, 4, 10, 16, 4);
    outlined(c, K::horizontal(-21, -11, 0xb07d4e, 0x5c3a22));
}

void candle(rt::Canvas& c) {
    c.beginPath();
    c.roundRect(-7, -8, 14, 28, 2);
    outlined(c, K::horizontal(-7, 7, 0xfbf6ea, 0xcfc6b0));
    c.beginPath();
    c.moveTo(0, -9);
    c.lineTo(0, -12);
    K::strokePath(c, 0x222222, 1, 1.5);
    // The flame follows the wick because it overlaps the tip: its base is at -11 and the wick
    // reaches -12.
    c.beginPath();
    c.moveTo(0, -22);
    c.quadraticCurveTo(6, -14, 0, -11);
    c.quadraticCurveTo(-6, -14, 0, -22);
    outlined(c, K::radial(0, -14, 8, 0xfff2c0, 0xf2a02b), 1, 0xb0561a);
}

void stone(rt::Canvas& c) {
    c.beginPath();
    c.ellipse(0, 0, 15, 12);
    outlined(c, K::radial(-4, -4, 18, 0xb0b4b8, 0x5a5e62));
}
}  // namespace

void drawItem(rt::Canvas& c, int n) {
    // Some pictures change the line cap, join or fill without putting them back, as wire and
    // handle do with round caps. This pair keeps that from reaching the caller's next drawing.
    c.save();
    switch (n) {
        case 1: plate(c, 0xa83232, "I"); break;
        case 2: plate(c, 0x2f6aa0, "II"); break;
        case 3: plate(c, 0x2f8a45, "III"); break;
        case 4: plate(c, 0x7a45a0, "IV"); break;
        // The four keys, 5, 10, 13 and 17, share one shape; the first two colours are the metal's
        // light and dark, the third is the tag.
        case 5: key(c, 0xe6e9ec, 0x7d858c, 0x3a8ad0); break;
        case 6: coin(c, "1"); break;
        case 7: coin(c, "2"); break;
        case 8: coin(c, "3"); break;
        case 9: coin(c, "4"); break;
        case 10: key(c, 0xf2d27a, 0x8a6a24, 0xc0453a); break;
        case 11: wrench(c); break;
        case 12: chair(c); break;
        case 13: key(c, 0xb8c79a, 0x55603e, 0xf2b84b); break;
        case 14: wire(c); break;
        case 15: match(c); break;
        case 16: rod(c); break;
        case 17: key(c, 0x9fb0c2, 0x3c4a58, 0x58b368); break;
        case 18: cloth(c, 0xf0ead8, 0xb8ae94, false); break;
        case 19: bottle(c); break;
        case 20: cloth(c, 0xc4d2dc, 0x7d909e, true); break;
        case 21: stone(c); break;  // no clip hands it out
        case 22: fuse(c); break;
        case 23: phone(c); break;
        case 24: note(c); break;
        case 25: handle(c); break;
        case 26: candle(c); break;
        // Any other number, zero and negatives included, shows a question mark rather than an
        // empty slot.
        default: numeral(c, "?", -10, 0xffffff, 18); break;
    }
    c.restore();
}

}  // namespace library::items
