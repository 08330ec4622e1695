#include <cmath>

#include "library/Library.h"
#include "rt/Library.h"

namespace library {
namespace {

constexpr double kW = 800, kH = 480;

// The splash: a cell wall of cold stone lit by one warm lamp, iron bars, a padlock and the title.
void drawSplash(rt::Canvas& c) {
    // Wall: warm light in the upper centre fading into cold grey.
    rt::Gradient wall;
    wall.kind = rt::Gradient::Kind::Radial;
    wall.x0 = 400; wall.y0 = 150; wall.r0 = 10;
    wall.x1 = 400; wall.y1 = 200; wall.r1 = 520;
    wall.stops = {{0, rt::Color::rgb(0x8a7a62)}, {0.45, rt::Color::rgb(0x4b4f55)}, {1, rt::Color::rgb(0x1e2126)}};
    c.setFill(wall);
    c.fillRect(0, 0, kW, kH);

    // Stone courses with staggered joints.
    c.setStroke(rt::Color::rgb(0x15171a, 0.45));
    c.setLineWidth(2);
    const double course = 48, block = 112;
    for (int row = 0; row * course < kH; ++row) {
        double y = row * course;
        c.beginPath();
        c.moveTo(0, y);
        c.lineTo(kW, y);
        c.stroke();
        double offset = (row % 2) ? block / 2 : 0;
        for (double x = offset; x < kW; x += block) {
            c.beginPath();
            c.moveTo(x, y);
            c.lineTo(x, y + course);
            c.stroke();
        }
    }

    // Floor shadow.
    rt::Gradient floor;
    floor.x0 = 0; floor.y0 = 360; floor.x1 = 0; floor.y1 = kH;
    floor.stops = {{0, rt::Color::rgb(0x000000, 0)}, {1, rt::Color::rgb(0x000000, 0.6)}};
    c.setFill(floor);
    c.fillRect(0, 360, kW, 120);

    // Iron bars in front of everything, with a rusty sheen.
    for (int i = 0; i < 9; ++i) {
        double x = 40 + i * 90;
        rt::Gradient bar;
        bar.x0 = x; bar.y0 = 0; bar.x1 = x + 18; bar.y1 = 0;
        bar.stops = {{0, rt::Color::rgb(0x2a2420)}, {0.35, rt::Color::rgb(0x7a5a44)},
                     {0.6, rt::Color::rgb(0x4a3a30)}, {1, rt::Color::rgb(0x1a1614)}};
        c.setShadow(rt::Color::rgb(0x000000, 0.5), 8, 4, 0);
        c.setFill(bar);
        c.beginPath();
        c.roundRect(x, -10, 18, kH + 20, 8);
        c.fill();
    }
    c.setShadow(rt::Color::rgb(0x000000, 0), 0, 0, 0);
    for (double y : {70.0, 400.0}) {
        rt::Gradient rail;
        rail.x0 = 0; rail.y0 = y; rail.x1 = 0; rail.y1 = y + 22;
        rail.stops = {{0, rt::Color::rgb(0x6e5240)}, {0.5, rt::Color::rgb(0x3a2e26)}, {1, rt::Color::rgb(0x1c1714)}};
        c.setFill(rail);
        c.fillRect(0, y, kW, 22);
    }

    // Padlock on the centre bar.
    c.setStroke(rt::Color::rgb(0x9a9ea4));
    c.setLineWidth(9);
    c.beginPath();
    c.arc(400, 232, 26, M_PI, 2 * M_PI);
    c.stroke();
    rt::Gradient lock;
    lock.x0 = 360; lock.y0 = 230; lock.x1 = 440; lock.y1 = 300;
    lock.stops = {{0, rt::Color::rgb(0xd7b36a)}, {1, rt::Color::rgb(0x7c5a22)}};
    c.setShadow(rt::Color::rgb(0x000000, 0.55), 10, 3, 5);
    c.setFill(lock);
    c.beginPath();
    c.roundRect(362, 230, 76, 64, 10);
    c.fill();
    c.setShadow(rt::Color::rgb(0x000000, 0), 0, 0, 0);
    c.setFill(rt::Color::rgb(0x2a1d0c));
    c.beginPath();
    c.ellipse(400, 254, 7, 7);
    c.fill();
    c.fillRect(397, 256, 6, 20);

    // Title plate.
    c.setFill(rt::Color::rgb(0x0d0f12, 0.72));
    c.beginPath();
    c.roundRect(190, 118, 420, 74, 14);
    c.fill();
    rt::Font title;
    title.size = 52;
    title.bold = true;
    c.setFill(rt::Color::rgb(0xe9d7ae));
    c.fillText("IRONHOLD", 400, 126, title, rt::TextAlign::Center);
}

}  // namespace

void registerDocument() {
    auto& lib = rt::Library::instance();

    rt::SymbolDef splash;
    splash.name = "Splash";
    splash.draw = [](rt::Canvas& c, int, const rt::DisplayObject&) { drawSplash(c); };
    splash.bounds = [](int) { return rt::Rect{0, 0, kW, kH}; };
    splash.cacheArt = true;
    lib.addSymbol(std::move(splash));

    // The document clip: one frame holding the game clip.
    rt::SymbolDef doc;
    doc.name = "GameApp";
    doc.totalFrames = 1;
    rt::ChildPlacement game;
    game.instanceName = "gameMc";
    game.symbol = "Symbol2_1";
    game.firstFrame = 1;
    game.lastFrame = 1;
    doc.children.push_back(game);
    lib.addSymbol(std::move(doc));
}

}  // namespace library
