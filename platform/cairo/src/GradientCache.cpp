/*
 * Builds Cairo patterns from gradients, paints them into image surfaces and keeps the opaque ones
 * that recur. A lookup turns the gradient, matrix and box into a byte key, returns a stored
 * picture on a match, and otherwise either notes the key or paints and stores. Painting goes
 * through the same pattern builder that direct fills can use, so stops are clamped alike. A
 * returned picture stays valid only until a later lookup evicts it or the cache is destroyed.
 */
#include "platform/cairo/GradientCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::cairo {

namespace {

double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Appends the raw bytes, so keys match only on bit-identical values; the fixed width makes
// separators unnecessary.
void put(std::string& k, double v) { k.append(reinterpret_cast<const char*>(&v), sizeof v); }

}  // namespace

cairo_pattern_t* makeGradientPattern(const rt::Gradient& g, double alphaScale) {
    cairo_pattern_t* pat = g.kind == rt::Gradient::Kind::Linear
                               ? cairo_pattern_create_linear(g.x0, g.y0, g.x1, g.y1)
                               : cairo_pattern_create_radial(g.x0, g.y0, std::max(0.0, g.r0), g.x1, g.y1,
                                                             std::max(0.0, g.r1));
    for (const auto& s : g.stops)
        cairo_pattern_add_color_stop_rgba(pat, clamp01(s.offset), clamp01(s.color.r), clamp01(s.color.g),
                                          clamp01(s.color.b), clamp01(s.color.a) * alphaScale);
    if (g.stops.empty()) cairo_pattern_add_color_stop_rgba(pat, 0, 0, 0, 0, 0);
    cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
    return pat;
}

cairo_surface_t* paintGradient(const rt::Gradient& g, const cairo_matrix_t& m, int x, int y, int w, int h,
                               double alphaScale, cairo_format_t format) {
    cairo_surface_t* s = cairo_image_surface_create(format, w, h);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_t* cr = cairo_create(s);
    // Applied after m to each point, so device pixel (x, y) lands on the picture's (0, 0).
    cairo_translate(cr, -x, -y);
    cairo_transform(cr, &m);
    cairo_pattern_t* pat = makeGradientPattern(g, alphaScale);
    cairo_set_source(cr, pat);
    // The context holds its own reference, so the pattern lives until cairo_destroy.
    cairo_pattern_destroy(pat);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

int gradientAxis(const rt::Gradient& g, const cairo_matrix_t& m) {
    if (g.kind != rt::Gradient::Kind::Linear) return 0;
    double dx = g.x1 - g.x0, dy = g.y1 - g.y0;
    if (dx == 0 && dy == 0) return 0;
    cairo_matrix_t inv = m;
    if (cairo_matrix_invert(&inv) != CAIRO_STATUS_SUCCESS) return 0;
    // The gradient's rate of change along device x and y: the inverse matrix's columns (a
    // device step in user space) against the gradient's direction.
    double along = inv.xx * dx + inv.yx * dy, down = inv.xy * dx + inv.yy * dy;
    if (!std::isfinite(along) || !std::isfinite(down)) return 0;
    // The tolerance is relative, absorbing rounding left by a quarter turn. With dx = 0, dy = 100
    // under a scale of 2, along is 0 and down is 50, giving 2.
    if (down == 0 || std::fabs(down) < 1e-12 * std::fabs(along)) return along != 0 ? 1 : 0;
    if (along == 0 || std::fabs(along) < 1e-12 * std::fabs(down)) return 2;
    return 0;
}

GradientCache::~GradientCache() {
    for (auto& e : entries_) cairo_surface_destroy(e.surface);
}

cairo_surface_t* GradientCache::lookup(const rt::Gradient& g, const cairo_matrix_t& m, int x, int y, int w, int h) {
    // Translucent stops round differently through a stored picture than painted directly.
    for (const auto& s : g.stops)
        if (s.color.a < 1) return nullptr;
    // One picture may take at most half the budget: 2048 x 2048 at 4 bytes is exactly 16 MiB and
    // still passes.
    if (w <= 0 || h <= 0 || static_cast<long>(w) * h < kMinPixels ||
        static_cast<std::size_t>(w) * h * 4 > kMaxBytes / 2)
        return nullptr;
    std::string key;
    key.reserve(160);
    key.push_back(g.kind == rt::Gradient::Kind::Linear ? 'L' : 'R');
    for (double v : {g.x0, g.y0, g.r0, g.x1, g.y1, g.r1, m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}) put(key, v);
    for (double v : {double(x), double(y), double(w), double(h)}) put(key, v);
    for (const auto& s : g.stops)
        for (double v : {s.offset, s.color.r, s.color.g, s.color.b, s.color.a}) put(key, v);

    ++clock_;
    for (auto& e : entries_)
        if (e.key == key) {
            e.lastUse = clock_;
            return e.surface;
        }
    // Clearing the set bounds its memory; a forgotten gradient just needs two more sightings.
    if (!seen_.count(key)) {  // first sighting: paint directly, remember it
        if (seen_.size() > 512) seen_.clear();
        seen_.insert(std::move(key));
        return nullptr;
    }
    std::size_t bytes = static_cast<std::size_t>(w) * h * 4;
    // Room is made before painting, so the total never passes kMaxBytes.
    while (!entries_.empty() && bytes_ + bytes > kMaxBytes) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        bytes_ -= oldest->bytes;
        cairo_surface_destroy(oldest->surface);
        entries_.erase(oldest);
    }
    cairo_surface_t* s = paintGradient(g, m, x, y, w, h);
    if (!s) return nullptr;
    // Must precede the move of key below. Once evicted, the gradient has to be seen twice again.
    seen_.erase(key);
    entries_.push_back({std::move(key), s, bytes, clock_});
    bytes_ += bytes;
    return s;
}

}  // namespace platform::cairo
