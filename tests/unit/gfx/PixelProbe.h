#pragma once
// Small helpers to read what a canvas drew: channels of premultiplied ARGB pixels and ink
// (non-transparent pixels) inside a rectangle.
#include <cstdint>
#include <cstdlib>

#include "platform/cairo/SurfaceCanvas.h"

namespace gfxtest {

inline int A(std::uint32_t p) { return p >> 24; }
inline int R(std::uint32_t p) { return (p >> 16) & 0xFF; }
inline int G(std::uint32_t p) { return (p >> 8) & 0xFF; }
inline int B(std::uint32_t p) { return p & 0xFF; }

// Whether every channel is within tol of the expected 0xAARRGGBB.
inline bool near(std::uint32_t got, std::uint32_t want, int tol = 2) {
    return std::abs(A(got) - A(want)) <= tol && std::abs(R(got) - R(want)) <= tol &&
           std::abs(G(got) - G(want)) <= tol && std::abs(B(got) - B(want)) <= tol;
}

// Number of pixels with some alpha in [x0,x1) x [y0,y1).
inline int inkIn(platform::cairo::SurfaceCanvas& s, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (A(s.pixel(x, y)) > 0) ++n;
    return n;
}

}  // namespace gfxtest
