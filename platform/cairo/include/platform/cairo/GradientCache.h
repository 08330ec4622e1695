#pragma once
// Gradient fills are the slowest thing Cairo draws (each pixel computed; a radial one over a
// full-HD background costs milliseconds) and the art paints the same ones every frame. The
// cache keeps a gradient, as painted over a fill's device-space box, as a picture and fills
// from that picture next time: same pixels, a plain copy's cost.
// A gradient is kept on its second use with the same geometry and transform, so one that
// moves every frame is never stored. Only opaque gradients are kept (translucent ones would
// come out a unit different here and there). Bounded by kMaxBytes (least recently used go first).
#include <cairo.h>

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "rt/Canvas.h"

namespace platform::cairo {

class GradientCache {
  public:
    static constexpr std::size_t kMaxBytes = 32u << 20;
    static constexpr long kMinPixels = 64 * 64;  // small fills are cheap to paint directly

    ~GradientCache();
    // The picture of gradient g under matrix m over the device box (x, y, w, h), or nullptr
    // when it is not (yet) worth keeping. The cache owns the surface.
    cairo_surface_t* lookup(const rt::Gradient& g, const cairo_matrix_t& m, int x, int y, int w, int h);
    int size() const { return static_cast<int>(entries_.size()); }

  private:
    struct Entry {
        std::string key;
        cairo_surface_t* surface;
        std::size_t bytes;
        std::uint64_t lastUse;
    };
    std::vector<Entry> entries_;
    std::unordered_set<std::string> seen_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
};

// A new picture of gradient g under matrix m over the device box (x, y, w, h), its stops'
// alpha scaled by alphaScale; nullptr when it cannot be made. The caller destroys it.
// CAIRO_FORMAT_RGB24 only for an opaque gradient: Cairo then copies the picture, not blends it.
cairo_surface_t* paintGradient(const rt::Gradient& g, const cairo_matrix_t& m, int x, int y, int w, int h,
                               double alphaScale = 1.0, cairo_format_t format = CAIRO_FORMAT_ARGB32);

// Whether linear gradient g under matrix m changes along device x only (1), along device y
// only (2) or along both or neither (0).
int gradientAxis(const rt::Gradient& g, const cairo_matrix_t& m);

// A Cairo pattern for a gradient, with every stop's alpha scaled (caller destroys it).
cairo_pattern_t* makeGradientPattern(const rt::Gradient& g, double alphaScale);

}  // namespace platform::cairo
