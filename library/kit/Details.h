#pragma once
// Small details that make a close-up read as a larger picture of the thing on the wall: wear,
// grain, rivets, bevelled edges and the shadow an object casts where it touches. Every one is
// seeded, so a picture is the same on every draw.
#include <cstdint>

#include "rt/Canvas.h"

namespace library::kit {

// 0..1, the same for the same pair of numbers.
double hashNoise(int a, int b);

// Fine bright and dark scratches across a surface (worn metal, scraped stone).
void wearScratches(rt::Canvas& c, const rt::Rect& r, int seed, int count, double alpha = 0.18);
// Fine grain along a piece of wood, with a knot or two (vertical: the grain runs up and down).
void woodGrain(rt::Canvas& c, const rt::Rect& r, int seed, bool vertical, double alpha = 0.16);
// Rivets spaced along a line.
void rivetRow(rt::Canvas& c, double x0, double y0, double x1, double y1, int count, double r = 3.5);
// A raised edge: a light line along the top and left, a dark one along the bottom and right.
void bevel(rt::Canvas& c, const rt::Rect& r, double width = 2, double light = 0.22, double dark = 0.45);
// The soft dark oval under an object where it meets what it stands on.
void ovalShadow(rt::Canvas& c, double cx, double cy, double rx, double ry, double alpha = 0.5);
// Damp or dirty blotches fading at their rims.
void stains(rt::Canvas& c, const rt::Rect& r, int seed, int count, std::uint32_t colour, double alpha = 0.25);
// A thin gleam of light along a line (a lit edge, a wet rim).
void gleam(rt::Canvas& c, double x0, double y0, double x1, double y1, double alpha = 0.35, double width = 2);

}  // namespace library::kit
