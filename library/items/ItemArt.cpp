#include "library/items/ItemArt.h"

#include <cmath>
#include <string>

namespace library::items {

namespace {
using rt::Color;
constexpr double kPi = 3.14159265358979;

void fillPath(rt::Canvas& c, std::uint32_t fill, std::uint32_t line = 0x1a1a1a, double w = 1.5) {
    c.setFill(Color::rgb(fill));
    c.fill();
    c.setStroke(Color::rgb(line));
    c.setLineWidth(w);
    c.stroke();
}

void circle(rt::Canvas& c, double x, double y, double r, std::uint32_t fill) {
    c.beginPath();
    c.arc(x, y, r, 0, 2 * kPi);
    fillPath(c, fill);
}

void box(rt::Canvas& c, double x, double y, double w, double h, std::uint32_t fill, double radius = 2) {
    c.beginPath();
    c.roundRect(x, y, w, h, radius);
    fillPath(c, fill);
}

void label(rt::Canvas& c, const std::string& t, double y, std::uint32_t color = 0x1a1a1a, double size = 14) {
    rt::Font f;
    f.size = size;
    f.bold = true;
    c.setFill(Color::rgb(color));
    c.fillText(t, 0, y, f, rt::TextAlign::Center);
}

void key(rt::Canvas& c, std::uint32_t metal) {
    circle(c, -12, 0, 9, metal);
    circle(c, -12, 0, 3.5, 0x2b2b2b);
    box(c, -4, -3, 26, 6, metal, 1);
    box(c, 14, 3, 4, 6, metal, 1);
    box(c, 8, 3, 4, 5, metal, 1);
}

void coin(rt::Canvas& c, const std::string& mark) {
    circle(c, 0, 0, 17, 0xd9a934);
    circle(c, 0, 0, 12, 0xe8c35a);
    label(c, mark, -9, 0x6b4a10, 15);
}

void token(rt::Canvas& c, std::uint32_t fill, const std::string& numeral) {
    c.beginPath();
    c.moveTo(0, -19);
    c.lineTo(18, 0);
    c.lineTo(0, 19);
    c.lineTo(-18, 0);
    c.closePath();
    fillPath(c, fill);
    label(c, numeral, -9, 0xffffff, 14);
}

void cloth(rt::Canvas& c, std::uint32_t fill, bool wet) {
    c.beginPath();
    c.moveTo(-18, -12);
    c.quadraticCurveTo(0, -18, 18, -12);
    c.lineTo(14, 14);
    c.quadraticCurveTo(0, 8, -16, 14);
    c.closePath();
    fillPath(c, fill);
    if (!wet) return;
    for (double x : {-8.0, 2.0, 10.0}) {
        c.beginPath();
        c.moveTo(x, 14);
        c.quadraticCurveTo(x + 3, 20, x, 22);
        c.quadraticCurveTo(x - 3, 20, x, 14);
        fillPath(c, 0x4aa3df, 0x2a6f9f, 1);
    }
}
}  // namespace

void drawItem(rt::Canvas& c, int n) {
    c.save();
    switch (n) {
        case 1: token(c, 0xb23a3a, "I"); break;
        case 2: token(c, 0x3a7bb2, "II"); break;
        case 3: token(c, 0x3a9b4f, "III"); break;
        case 4: token(c, 0x8a4fb2, "IV"); break;
        case 5: key(c, 0xc0c0c0); break;
        case 6: coin(c, "1"); break;
        case 7: coin(c, "2"); break;
        case 8: coin(c, "3"); break;
        case 9: coin(c, "4"); break;
        case 10: key(c, 0xd4a437); break;
        case 11:  // wrench
            c.beginPath();
            c.arc(-12, -10, 9, 0, 2 * kPi);
            fillPath(c, 0x8f9aa3);
            box(c, -10, -4, 8, 28, 0x8f9aa3, 2);
            c.save();
            c.translate(0, 0);
            box(c, -15, -14, 6, 6, 0x2b2b2b, 1);
            c.restore();
            break;
        case 12:  // chair
            box(c, -14, -20, 5, 40, 0x8b5a2b);
            box(c, -14, -2, 28, 6, 0xa06a35);
            box(c, 9, 4, 5, 16, 0x8b5a2b);
            box(c, -14, 4, 5, 16, 0x8b5a2b);
            break;
        case 13: key(c, 0x7f8f6a); break;
        case 14:  // wire
            c.beginPath();
            c.moveTo(-18, 10);
            c.bezierCurveTo(-8, -22, 4, 22, 18, -10);
            c.setStroke(Color::rgb(0xc85a1e));
            c.setLineWidth(4);
            c.stroke();
            break;
        case 15:  // match
            c.save();
            c.rotate(-0.6);
            box(c, -2, -4, 4, 24, 0xe0c090, 1);
            circle(c, 0, -7, 4.5, 0xc0392b);
            c.restore();
            break;
        case 16: box(c, -3, -20, 6, 40, 0x6d6d6d, 2); break;  // rod
        case 17: key(c, 0x5d6d7e); break;
        case 18: cloth(c, 0xe8e2d0, false); break;
        case 19:  // water bottle
            box(c, -9, -10, 18, 30, 0x9fd3f0, 4);
            box(c, -4, -18, 8, 8, 0x2e86c1, 1);
            box(c, -9, 2, 18, 10, 0x4aa3df, 0);
            break;
        case 20: cloth(c, 0xb9c6cf, true); break;
        case 21:  // a plain stone (no clip hands it out)
            circle(c, 0, 0, 14, 0x9a9a9a);
            break;
        case 22:  // fuse
            box(c, -16, -7, 32, 14, 0xe6e6e6, 3);
            box(c, -20, -5, 5, 10, 0xb08d57, 1);
            box(c, 15, -5, 5, 10, 0xb08d57, 1);
            break;
        case 23:  // mobile phone
            box(c, -11, -20, 22, 40, 0x2b2b2b, 4);
            box(c, -8, -15, 16, 26, 0x5dade2, 1);
            break;
        case 24:  // paper
            box(c, -14, -18, 28, 36, 0xfdfdf5, 1);
            for (double y : {-10.0, -3.0, 4.0, 11.0}) box(c, -9, y, 18, 2, 0x888888, 0);
            break;
        case 25:  // handle piece
            c.beginPath();
            c.moveTo(-16, 8);
            c.lineTo(-16, -6);
            c.quadraticCurveTo(0, -20, 16, -6);
            c.lineTo(16, 8);
            c.setStroke(Color::rgb(0x555555));
            c.setLineWidth(6);
            c.stroke();
            break;
        case 26:  // candle
            box(c, -7, -8, 14, 28, 0xf5efe0, 2);
            c.beginPath();
            c.moveTo(0, -20);
            c.quadraticCurveTo(6, -12, 0, -9);
            c.quadraticCurveTo(-6, -12, 0, -20);
            fillPath(c, 0xf5b041, 0xd35400, 1);
            break;
        default: label(c, "?", -10, 0xffffff, 18); break;
    }
    c.restore();
}

}  // namespace library::items
