#pragma once
// The art kit of the prison: one palette (cold stone greys, rusty iron, worn wood, one warm
// light) and the materials every picture is built from. Everything draws through rt::Canvas in
// the caller's space; rectangles are in that space too.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "rt/Canvas.h"

namespace library::kit {

namespace pal {
inline constexpr std::uint32_t kNight = 0x0d0f13;
inline constexpr std::uint32_t kStoneDeep = 0x23272d;
inline constexpr std::uint32_t kStoneDark = 0x343a42;
inline constexpr std::uint32_t kStone = 0x4d555f;
inline constexpr std::uint32_t kStoneLight = 0x6c7681;
inline constexpr std::uint32_t kMortar = 0x1b1e23;
inline constexpr std::uint32_t kBrick = 0x7a4a3a;
inline constexpr std::uint32_t kBrickDark = 0x553429;
inline constexpr std::uint32_t kIronDark = 0x2a2d31;
inline constexpr std::uint32_t kIron = 0x4f555b;
inline constexpr std::uint32_t kIronLight = 0x8a9097;
inline constexpr std::uint32_t kRust = 0x8c4a2b;
inline constexpr std::uint32_t kRustLight = 0xb86a3c;
inline constexpr std::uint32_t kWoodDark = 0x4a3020;
inline constexpr std::uint32_t kWood = 0x7a5234;
inline constexpr std::uint32_t kWoodLight = 0xa0734a;
inline constexpr std::uint32_t kPaper = 0xe9e1cc;
inline constexpr std::uint32_t kInk = 0x2a2622;
inline constexpr std::uint32_t kChalk = 0xe8e4da;
inline constexpr std::uint32_t kWarm = 0xf2b84b;
inline constexpr std::uint32_t kWarmDeep = 0xc9822e;
inline constexpr std::uint32_t kGlass = 0x7fa6bf;
inline constexpr std::uint32_t kSky = 0x1b2a44;
inline constexpr std::uint32_t kGreen = 0x58b368;
inline constexpr std::uint32_t kRed = 0xc0453a;
}  // namespace pal

rt::Color col(std::uint32_t hex, double alpha = 1.0);

// Gradients.
rt::Gradient vertical(double y0, double y1, std::uint32_t top, std::uint32_t bottom);
rt::Gradient horizontal(double x0, double x1, std::uint32_t left, std::uint32_t right);
// One colour whose alpha runs from a0 to a1.
rt::Gradient vertical(double y0, double y1, std::uint32_t hex, double a0, double a1);
rt::Gradient horizontal(double x0, double x1, std::uint32_t hex, double a0, double a1);
// Two colours, each with its alpha.
rt::Gradient vertical(double y0, double y1, std::uint32_t top, double a0, std::uint32_t bottom, double a1);
rt::Gradient horizontal(double x0, double x1, std::uint32_t left, double a0, std::uint32_t right, double a1);
// A colour stop of a constant table: its place and its alpha in hundredths ({hex, 55, 12} stands
// at 0.55 with alpha 0.12), read back as the doubles those decimals are.
struct Stop {
    std::uint32_t hex;
    std::uint8_t at, alpha;
};
rt::Gradient vertical(double y0, double y1, std::initializer_list<Stop> stops);
rt::Gradient horizontal(double x0, double x1, std::initializer_list<Stop> stops);
rt::Gradient linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
rt::Gradient radial(double cx, double cy, double r, std::initializer_list<Stop> stops);
rt::Gradient radial(double cx, double cy, double r, rt::Color inner, rt::Color outer);
// The same from 0xRRGGBB colours: two opaque ones, one whose alpha runs from a0 to a1, or two
// with their alphas (no colour is built at the call).
rt::Gradient radial(double cx, double cy, double r, std::uint32_t inner, std::uint32_t outer);
rt::Gradient radial(double cx, double cy, double r, std::uint32_t hex, double a0, double a1);
rt::Gradient radial(double cx, double cy, double r, std::uint32_t inner, double a0, std::uint32_t outer, double a1);

// Shapes filled in one call. The colour and gradient forms make the paint in one place, so a
// call does not build and destroy one of its own (a smaller web module).
void fillRect(rt::Canvas& c, const rt::Rect& r, const rt::Paint& p);
void fillRect(rt::Canvas& c, const rt::Rect& r, const rt::Color& p);
void fillRect(rt::Canvas& c, const rt::Rect& r, const rt::Gradient& p);
void fillRound(rt::Canvas& c, const rt::Rect& r, double radius, const rt::Paint& p);
void fillRound(rt::Canvas& c, const rt::Rect& r, double radius, const rt::Color& p);
void fillRound(rt::Canvas& c, const rt::Rect& r, double radius, const rt::Gradient& p);
void strokeRound(rt::Canvas& c, const rt::Rect& r, double radius, const rt::Color& col, double width);
void fillCircle(rt::Canvas& c, double cx, double cy, double r, const rt::Paint& p);
void fillCircle(rt::Canvas& c, double cx, double cy, double r, const rt::Color& p);
void fillCircle(rt::Canvas& c, double cx, double cy, double r, const rt::Gradient& p);
void line(rt::Canvas& c, double x0, double y0, double x1, double y1, const rt::Color& col, double width,
          rt::LineCap cap = rt::LineCap::Round);
// A rectangle (rounded when radius > 0) in two tones running down its height, or across its width.
void fillV(rt::Canvas& c, const rt::Rect& r, std::uint32_t top, std::uint32_t bottom, double radius = 0);
void fillH(rt::Canvas& c, const rt::Rect& r, std::uint32_t left, std::uint32_t right, double radius = 0);
// The same, the rectangle given by its four numbers.
void fillV(rt::Canvas& c, double x, double y, double w, double h, std::uint32_t top, std::uint32_t bottom, double radius = 0);
void fillH(rt::Canvas& c, double x, double y, double w, double h, std::uint32_t left, std::uint32_t right, double radius = 0);
// Saves the canvas state and clips to the rectangle (the caller restores).
void clipRect(rt::Canvas& c, double x, double y, double w, double h);
// The current path filled, or stroked in a width.
void fillPath(rt::Canvas& c, const rt::Paint& p);
void fillPath(rt::Canvas& c, const rt::Color& p);
void fillPath(rt::Canvas& c, const rt::Gradient& p);
void fillPath(rt::Canvas& c, std::uint32_t hex, double alpha = 1);
void strokePath(rt::Canvas& c, const rt::Paint& p, double width);
void strokePath(rt::Canvas& c, const rt::Color& p, double width);
void strokePath(rt::Canvas& c, const rt::Gradient& p, double width);
void strokePath(rt::Canvas& c, std::uint32_t hex, double alpha, double width);
// A closed outline through the points, in their order.
void polygon(rt::Canvas& c, std::initializer_list<rt::Point> pts, const rt::Paint& p);
void polygon(rt::Canvas& c, std::initializer_list<rt::Point> pts, const rt::Color& p);
void polygon(rt::Canvas& c, std::initializer_list<rt::Point> pts, const rt::Gradient& p);
void polygon(rt::Canvas& c, std::initializer_list<rt::Point> pts, std::uint32_t hex, double alpha = 1);
// The same in one colour given as 0xRRGGBB and an alpha: no colour is built at the call.
void fillRect(rt::Canvas& c, const rt::Rect& r, std::uint32_t hex, double alpha = 1);
void fillRect(rt::Canvas& c, double x, double y, double w, double h, std::uint32_t hex, double alpha = 1);
void fillRect(rt::Canvas& c, double x, double y, double w, double h, const rt::Gradient& p);
void fillRound(rt::Canvas& c, const rt::Rect& r, double radius, std::uint32_t hex, double alpha = 1);
void fillRound(rt::Canvas& c, double x, double y, double w, double h, double radius, std::uint32_t hex, double alpha = 1);
void fillCircle(rt::Canvas& c, double cx, double cy, double r, std::uint32_t hex, double alpha = 1);
void strokeRound(rt::Canvas& c, const rt::Rect& r, double radius, std::uint32_t hex, double alpha, double width);
void strokeRound(rt::Canvas& c, double x, double y, double w, double h, double radius, std::uint32_t hex, double alpha,
                 double width);
void line(rt::Canvas& c, double x0, double y0, double x1, double y1, std::uint32_t hex, double alpha, double width,
          rt::LineCap cap = rt::LineCap::Round);

// How far past the box it is given the kit's art may paint: the widest drop shadow (blur 18,
// drop 8) and stroke halves. Symbols drawn with the kit declare it as their paint margin.
inline constexpr double kPaintReach = 20;
// A soft drop shadow under a rectangle (drawn before the object).
void shadow(rt::Canvas& c, const rt::Rect& r, double radius = 6, double blur = 14, double dy = 6,
            double alpha = 0.55);
// The one warm light: a glow centred on a point.
void warmLight(rt::Canvas& c, double cx, double cy, double r, double strength = 0.35);
// Darkness falling off towards the bottom of an area (floor shadow).
void floorShade(rt::Canvas& c, const rt::Rect& r, double alpha = 0.55);

// Materials.
void stoneWall(rt::Canvas& c, const rt::Rect& r, double course = 48, double block = 110);
void brickWall(rt::Canvas& c, const rt::Rect& r, double course = 22, double brick = 54);
void stoneFloor(rt::Canvas& c, const rt::Rect& r);
void planks(rt::Canvas& c, const rt::Rect& r, bool vertical = false, double plank = 22);
void ironPlate(rt::Canvas& c, const rt::Rect& r, double radius = 4, bool bolts = true);
void rust(rt::Canvas& c, const rt::Rect& r, int seed, double amount = 0.5);
void rust(rt::Canvas& c, double x, double y, double w, double h, int seed, double amount = 0.5);
void bolt(rt::Canvas& c, double x, double y, double r = 4);
void bars(rt::Canvas& c, const rt::Rect& r, int count, double thickness = 10);
void glass(rt::Canvas& c, const rt::Rect& r, double radius = 2);
void paper(rt::Canvas& c, const rt::Rect& r, double tilt = 0);
void keyhole(rt::Canvas& c, double cx, double cy, double size = 10);

// Text.
enum class Align { Left, Center, Right };
void text(rt::Canvas& c, const std::string& t, double x, double y, double size, std::uint32_t color,
          Align a = Align::Center, bool bold = false, const char* family = "DejaVu Sans");
// The same for constant text: the string is made in one place, not at every call.
void text(rt::Canvas& c, const char* t, double x, double y, double size, std::uint32_t color, Align a = Align::Center,
          bool bold = false, const char* family = "DejaVu Sans");
// A line of text with a dark halo, readable on any background.
void label(rt::Canvas& c, const std::string& t, double x, double y, double size, std::uint32_t color,
           Align a = Align::Center, bool bold = true);
// Text written by hand (chalk, scratches): slightly rotated, in a serif face.
void scrawl(rt::Canvas& c, const std::string& t, double x, double y, double size, std::uint32_t color,
            double angle = -0.04);

// A framed close-up backdrop for the scene area (x 130 to 800): the material of the wall the
// object stands on, darkened at the edges.
enum class Backdrop { Stone, Brick, Wood, Iron, Dark, Floor };
void closeUpBackdrop(rt::Canvas& c, Backdrop b);
// The dark strip under the inventory column.
void inventoryStrip(rt::Canvas& c);

// Numbers drawn as digits on a small plate (dials, switch numbers).
void numberPlate(rt::Canvas& c, const rt::Rect& r, const std::string& t, bool lit = false);

// The larger and the smaller of two numbers, as std::max and std::min choose them, taken by
// value: no numbers are stored to memory for the comparison.
template <class T>
constexpr T larger(T a, T b) {
    return a < b ? b : a;
}
template <class T>
constexpr T smaller(T a, T b) {
    return b < a ? b : a;
}

// 0..1 progress of frame within first..last (clamped).
double progress(int frame, int first, int last);
double ease(double t);

}  // namespace library::kit
