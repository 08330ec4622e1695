// Paths, paints, transforms, clip, alpha, shadow, images and layers of the Cairo canvas.
// Text lives in CairoText.cpp.
#include "platform/cairo/CairoCanvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/cairo/GradientCache.h"
#include "platform/cairo/SurfaceCanvas.h"
#include "rt/Log.h"

namespace platform::cairo {

namespace {

bool finite(double v) { return std::isfinite(v); }
bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

cairo_matrix_t toCairo(const rt::Matrix& m) {
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return c;
}

double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace

CairoCanvas::CairoCanvas(cairo_t* cr) : cr_(cairo_reference(cr)) {
    cairo_get_matrix(cr_, &base_);
}

CairoCanvas::~CairoCanvas() {
    if (layout_) g_object_unref(layout_);
    cairo_destroy(cr_);
}

// ---- state ----

void CairoCanvas::reset() {
    while (!stack_.empty()) restore();
    st_ = State{};
    cairo_set_matrix(cr_, &base_);
    cairo_reset_clip(cr_);
    cairo_new_path(cr_);
}

void CairoCanvas::save() {
    stack_.push_back(st_);
    cairo_save(cr_);
}

void CairoCanvas::restore() {
    if (stack_.empty()) return;  // unbalanced restore is ignored, as in the browser
    st_ = std::move(stack_.back());
    stack_.pop_back();
    cairo_restore(cr_);
}

// Cairo puts a context into a permanent error state on a matrix it cannot invert (a scale of
// 0 is common: a collapsed tween). We keep our own matrix and stop drawing while it is
// degenerate instead.
void CairoCanvas::applyMatrix() {
    const rt::Matrix& m = st_.m;
    double det = m.a * m.d - m.b * m.c;
    bool ok = finite(m.a, m.b) && finite(m.c, m.d) && finite(m.tx, m.ty) && finite(det) &&
              std::fabs(det) > 1e-12;
    st_.degenerate = !ok;
    if (!ok) return;
    cairo_matrix_t user = toCairo(m), full;
    cairo_matrix_multiply(&full, &user, &base_);
    cairo_set_matrix(cr_, &full);
}

void CairoCanvas::translate(double x, double y) {
    if (!finite(x, y)) return;
    st_.m = st_.m * rt::Matrix{1, 0, 0, 1, x, y};
    applyMatrix();
}

void CairoCanvas::scale(double sx, double sy) {
    if (!finite(sx, sy)) return;
    st_.m = st_.m * rt::Matrix{sx, 0, 0, sy, 0, 0};
    applyMatrix();
}

void CairoCanvas::rotate(double r) {
    if (!finite(r)) return;
    double c = std::cos(r), s = std::sin(r);
    st_.m = st_.m * rt::Matrix{c, s, -s, c, 0, 0};
    applyMatrix();
}

void CairoCanvas::transform(const rt::Matrix& m) {
    st_.m = st_.m * m;
    applyMatrix();
}

void CairoCanvas::setTransform(const rt::Matrix& m) {
    st_.m = m;
    applyMatrix();
}

rt::Matrix CairoCanvas::currentTransform() const { return st_.m; }

// ---- paths ----

void CairoCanvas::beginPath() { cairo_new_path(cr_); }
void CairoCanvas::closePath() { cairo_close_path(cr_); }

void CairoCanvas::moveTo(double x, double y) {
    if (st_.degenerate || !finite(x, y)) return;
    cairo_move_to(cr_, x, y);
}

void CairoCanvas::lineTo(double x, double y) {
    if (st_.degenerate || !finite(x, y)) return;
    if (cairo_has_current_point(cr_))
        cairo_line_to(cr_, x, y);
    else
        cairo_move_to(cr_, x, y);
}

void CairoCanvas::quadraticCurveTo(double cx, double cy, double x, double y) {
    if (st_.degenerate || !finite(cx, cy) || !finite(x, y)) return;
    if (!cairo_has_current_point(cr_)) cairo_move_to(cr_, cx, cy);
    double x0, y0;
    cairo_get_current_point(cr_, &x0, &y0);
    cairo_curve_to(cr_, x0 + 2.0 / 3.0 * (cx - x0), y0 + 2.0 / 3.0 * (cy - y0),
                   x + 2.0 / 3.0 * (cx - x), y + 2.0 / 3.0 * (cy - y), x, y);
}

void CairoCanvas::bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    if (st_.degenerate || !finite(c1x, c1y) || !finite(c2x, c2y) || !finite(x, y)) return;
    if (!cairo_has_current_point(cr_)) cairo_move_to(cr_, c1x, c1y);
    cairo_curve_to(cr_, c1x, c1y, c2x, c2y, x, y);
}

void CairoCanvas::arc(double cx, double cy, double r, double a0, double a1, bool anticlockwise) {
    if (st_.degenerate || !finite(cx, cy) || !finite(r) || !finite(a0, a1) || r < 0) return;
    if (anticlockwise)
        cairo_arc_negative(cr_, cx, cy, r, a0, a1);
    else
        cairo_arc(cr_, cx, cy, r, a0, a1);
}

void CairoCanvas::ellipse(double cx, double cy, double rx, double ry) {
    if (st_.degenerate || !finite(cx, cy) || !finite(rx, ry) || rx <= 0 || ry <= 0) return;
    cairo_matrix_t keep;
    cairo_get_matrix(cr_, &keep);
    cairo_new_sub_path(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr_);
    cairo_set_matrix(cr_, &keep);
}

void CairoCanvas::rect(double x, double y, double w, double h) {
    if (st_.degenerate || !finite(x, y) || !finite(w, h)) return;
    cairo_rectangle(cr_, x, y, w, h);
}

void CairoCanvas::roundRect(double x, double y, double w, double h, double radius) {
    if (st_.degenerate || !finite(x, y) || !finite(w, h) || !finite(radius)) return;
    if (w < 0) { x += w; w = -w; }
    if (h < 0) { y += h; h = -h; }
    double r = std::max(0.0, std::min(radius, std::min(w, h) / 2));
    if (r == 0) {
        cairo_rectangle(cr_, x, y, w, h);
        return;
    }
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

// ---- paints and line style ----

void CairoCanvas::setFill(const rt::Paint& p) { st_.fill = p; }
void CairoCanvas::setStroke(const rt::Paint& p) { st_.stroke = p; }

void CairoCanvas::setLineWidth(double w) {
    if (finite(w) && w > 0) st_.lineWidth = w;  // zero, negative and NaN are ignored
}
void CairoCanvas::setLineCap(rt::LineCap c) { st_.cap = c; }
void CairoCanvas::setLineJoin(rt::LineJoin j) { st_.join = j; }

void CairoCanvas::setLineDash(const std::vector<double>& dashes) {
    // A negative or non-finite entry makes the whole list invalid (ignored); all zeros means
    // solid. Cairo would otherwise enter an error state for good.
    bool any = false;
    for (double d : dashes) {
        if (!finite(d) || d < 0) return;
        if (d > 0) any = true;
    }
    st_.dash = any ? dashes : std::vector<double>{};
}

void CairoCanvas::setSource(const rt::Paint& p, double alphaScale) {
    if (auto* c = std::get_if<rt::Color>(&p)) {
        cairo_set_source_rgba(cr_, clamp01(c->r), clamp01(c->g), clamp01(c->b), clamp01(c->a) * alphaScale);
        return;
    }
    cairo_pattern_t* pat = makeGradientPattern(std::get<rt::Gradient>(p), alphaScale);
    cairo_set_source(cr_, pat);
    cairo_pattern_destroy(pat);
}

void CairoCanvas::applyLineStyle() {
    cairo_set_line_width(cr_, st_.lineWidth);
    static const cairo_line_cap_t caps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_SQUARE};
    static const cairo_line_join_t joins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_JOIN_BEVEL};
    cairo_set_line_cap(cr_, caps[static_cast<int>(st_.cap)]);
    cairo_set_line_join(cr_, joins[static_cast<int>(st_.join)]);
    cairo_set_dash(cr_, st_.dash.empty() ? nullptr : st_.dash.data(), static_cast<int>(st_.dash.size()), 0);
}

// ---- shadow ----

void CairoCanvas::setShadow(const rt::Color& c, double blur, double offsetX, double offsetY) {
    st_.shadowColor = c;
    st_.shadowBlur = finite(blur) && blur > 0 ? blur : 0;
    st_.shadowX = finite(offsetX) ? offsetX : 0;
    st_.shadowY = finite(offsetY) ? offsetY : 0;
}

bool CairoCanvas::shadowOn() const {
    return st_.shadowColor.a > 0 && (st_.shadowBlur > 0 || st_.shadowX != 0 || st_.shadowY != 0);
}

// A cheap soft shadow: the shape at the offset in the shadow colour, plus a translucent
// rim as wide as the blur, so the edge fades instead of a true Gaussian blur.
void CairoCanvas::drawShadow(bool stroking) {
    cairo_path_t* path = cairo_copy_path(cr_);
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_translate(cr_, st_.shadowX, st_.shadowY);
    cairo_append_path(cr_, path);
    const rt::Color& c = st_.shadowColor;
    double a = clamp01(c.a) * st_.alpha;
    double b = st_.shadowBlur;
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_dash(cr_, nullptr, 0, 0);
    if (b > 0) {
        cairo_set_source_rgba(cr_, c.r, c.g, c.b, a * 0.25);
        cairo_set_line_width(cr_, (stroking ? st_.lineWidth : 0) + b);
        cairo_stroke_preserve(cr_);
    }
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, b > 0 ? a * 0.7 : a);
    if (stroking) {
        cairo_set_line_width(cr_, st_.lineWidth);
        cairo_stroke(cr_);
    } else {
        cairo_fill(cr_);
    }
    cairo_restore(cr_);
    cairo_new_path(cr_);
    cairo_append_path(cr_, path);
    cairo_path_destroy(path);
}

// ---- drawing ----

void CairoCanvas::fill() {
    if (st_.degenerate || st_.alpha <= 0) return;
    fillPath(true);
}

void CairoCanvas::fillPath(bool preserve) {
    if (shadowOn()) drawShadow(false);
    auto* g = std::get_if<rt::Gradient>(&st_.fill);
    if (g && (fillFromStrip(*g) || fillFromCache(*g))) {
        if (!preserve) cairo_new_path(cr_);
        return;
    }
    setSource(st_.fill, st_.alpha);
    if (preserve)
        cairo_fill_preserve(cr_);
    else
        cairo_fill(cr_);
}

// A linear gradient that changes along device x only (or y only), as the art's horizontal and
// vertical ones do under the stage's scale: painted as a row (column) one pixel thick over the
// fill's extent and repeated down (across) it. Cairo fills from a picture several times faster
// than from a gradient it works out span by span (an opaque one copied, not blended), and every
// row is the one it would work out. False when the gradient changes along both, the fill is
// narrow or the strip cannot be painted.
bool CairoCanvas::fillFromStrip(const rt::Gradient& g) {
    if (g.stops.empty()) return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    int axis = gradientAxis(g, m);
    if (axis == 0) return false;
    cairo_surface_t* target = cairo_get_target(cr_);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    // The path is kept in device space: under the identity matrix its extents are device pixels.
    double x1, y1, x2, y2;
    cairo_identity_matrix(cr_);
    cairo_path_extents(cr_, &x1, &y1, &x2, &y2);
    cairo_set_matrix(cr_, &m);
    int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
    int ix = std::max(0, static_cast<int>(std::floor(x1))), iy = std::max(0, static_cast<int>(std::floor(y1)));
    int ex = std::min(tw, static_cast<int>(std::ceil(x2))), ey = std::min(th, static_cast<int>(std::ceil(y2)));
    if (ex <= ix || ey <= iy) return true;  // nothing of it on the surface
    // Rows narrower than this cost more from a picture than worked out.
    if (ex - ix < 128) return false;
    bool row = axis == 1, opaque = st_.alpha >= 1;
    for (const auto& s : g.stops) opaque = opaque && s.color.a >= 1;
    cairo_surface_t* strip = paintGradient(g, m, ix, iy, row ? ex - ix : std::min(ex - ix, 64), row ? 1 : ey - iy, st_.alpha,
                                           opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32);
    if (!strip) return false;
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_set_source_surface(cr_, strip, ix, iy);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_REPEAT);
    cairo_fill_preserve(cr_);
    cairo_restore(cr_);
    cairo_surface_destroy(strip);
    return true;
}

// Fills the current path from the cached picture of the gradient (see GradientCache.h);
// false when the gradient is to be painted directly.
bool CairoCanvas::fillFromCache(const rt::Gradient& g) {
    // Under a global alpha the copy would round differently from the direct paint; fades
    // change every frame anyway.
    if (st_.alpha < 1) return false;
    cairo_surface_t* target = cairo_get_target(cr_);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    // The path is kept in device space: under the identity matrix its extents are device pixels.
    double x1, y1, x2, y2;
    cairo_identity_matrix(cr_);
    cairo_path_extents(cr_, &x1, &y1, &x2, &y2);
    int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
    int ix = std::max(0, static_cast<int>(std::floor(x1))), iy = std::max(0, static_cast<int>(std::floor(y1)));
    int ex = std::min(tw, static_cast<int>(std::ceil(x2))), ey = std::min(th, static_cast<int>(std::ceil(y2)));
    if (!gradients_) gradients_ = std::make_unique<GradientCache>();
    if (lowQuality_ && fillAtHalfResolution(g, m, ix, iy, ex, ey)) {
        cairo_set_matrix(cr_, &m);
        return true;
    }
    cairo_surface_t* pic = ex > ix && ey > iy ? gradients_->lookup(g, m, ix, iy, ex - ix, ey - iy) : nullptr;
    if (!pic) {
        cairo_set_matrix(cr_, &m);
        return false;
    }
    cairo_save(cr_);
    cairo_set_source_surface(cr_, pic, ix, iy);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
    cairo_fill_preserve(cr_);
    cairo_restore(cr_);
    cairo_set_matrix(cr_, &m);
    return true;
}

// Low quality: the gradient as a picture of half the device resolution (kept like the full
// ones, or made for this fill), stretched over the box with a smooth filter. Gradients have no
// edges of their own, so the picture looks the same; the path's edge is the fill's, at full
// resolution. The matrix is the identity on entry (device space).
bool CairoCanvas::fillAtHalfResolution(const rt::Gradient& g, const cairo_matrix_t& m, int ix, int iy, int ex, int ey) {
    for (const auto& s : g.stops)
        if (s.color.a < 1) return false;
    const int hx = ix / 2, hy = iy / 2, hw = (ex + 1) / 2 - hx, hh = (ey + 1) / 2 - hy;
    if (hw <= 0 || hh <= 0 || static_cast<long>(hw) * hh * 4 < GradientCache::kMinPixels) return false;
    cairo_matrix_t half, mm;
    cairo_matrix_init_scale(&half, 0.5, 0.5);
    cairo_matrix_multiply(&mm, &m, &half);
    cairo_surface_t* pic = gradients_->lookup(g, mm, hx, hy, hw, hh);
    cairo_surface_t* own = pic ? nullptr : paintGradient(g, mm, hx, hy, hw, hh);
    if (!pic && !own) return false;
    cairo_save(cr_);
    cairo_scale(cr_, 2, 2);
    cairo_set_source_surface(cr_, pic ? pic : own, hx, hy);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
    cairo_fill_preserve(cr_);
    cairo_restore(cr_);
    if (own) cairo_surface_destroy(own);
    return true;
}

int CairoCanvas::cachedGradients() const { return gradients_ ? gradients_->size() : 0; }

void CairoCanvas::stroke() {
    if (st_.degenerate || st_.alpha <= 0) return;
    applyLineStyle();
    if (shadowOn()) drawShadow(true);
    setSource(st_.stroke, st_.alpha);
    cairo_stroke_preserve(cr_);
}

void CairoCanvas::clip() {
    if (st_.degenerate) return;
    cairo_clip_preserve(cr_);
}

void CairoCanvas::fillRect(double x, double y, double w, double h) {
    if (st_.degenerate || st_.alpha <= 0 || !finite(x, y) || !finite(w, h)) return;
    // Does not touch the current path, as in the browser.
    cairo_path_t* keep = cairo_has_current_point(cr_) ? cairo_copy_path(cr_) : nullptr;
    cairo_new_path(cr_);
    cairo_rectangle(cr_, x, y, w, h);
    fillPath(false);
    if (keep) {
        cairo_append_path(cr_, keep);
        cairo_path_destroy(keep);
    }
}

void CairoCanvas::clearRect(double x, double y, double w, double h) {
    if (st_.degenerate || !finite(x, y) || !finite(w, h)) return;
    cairo_path_t* keep = cairo_has_current_point(cr_) ? cairo_copy_path(cr_) : nullptr;
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr_);
    cairo_restore(cr_);
    if (keep) {
        cairo_append_path(cr_, keep);
        cairo_path_destroy(keep);
    }
}

void CairoCanvas::setGlobalAlpha(double a) {
    if (finite(a)) st_.alpha = clamp01(a);
}

double CairoCanvas::globalAlpha() const { return st_.alpha; }

// ---- images and layers ----

void CairoCanvas::paintSurface(cairo_surface_t* s, int pw, int ph, double x, double y, double w, double h, bool opaque) {
    if (st_.degenerate || st_.alpha <= 0 || pw <= 0 || ph <= 0 || !finite(x, y) || !finite(w, h) || w == 0 ||
        h == 0)
        return;
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_translate(cr_, x, y);
    cairo_scale(cr_, w / pw, h / ph);
    cairo_set_source_surface(cr_, s, 0, 0);
    // Exact-size copies (a cached layer at device resolution) need no filtering.
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    bool identity = std::fabs(m.xx - 1) < 1e-9 && std::fabs(m.yy - 1) < 1e-9 && m.xy == 0 && m.yx == 0;
    cairo_pattern_set_filter(cairo_get_source(cr_), identity ? CAIRO_FILTER_FAST : CAIRO_FILTER_GOOD);
    // Edges repeat their own pixels instead of fading into transparency when scaled.
    cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr_, 0, 0, pw, ph);
    cairo_clip(cr_);
    // An opaque picture copied pixel for pixel hides what lies beneath it: a plain copy then
    // gives what blending would, without reading the pixels beneath.
    if (opaque && identity && st_.alpha >= 1) cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    if (st_.alpha >= 1)
        cairo_paint(cr_);
    else
        cairo_paint_with_alpha(cr_, st_.alpha);
    cairo_restore(cr_);
}

void CairoCanvas::drawImage(const rt::Image& img, double x, double y, double w, double h) {
    if (img.width <= 0 || img.height <= 0 ||
        img.pixels.size() < static_cast<size_t>(img.width) * static_cast<size_t>(img.height))
        return;
    // Borrows the pixels: Cairo's ARGB32 is premultiplied native-endian 32-bit words, which is
    // what rt::Image holds, with a stride of exactly width*4.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(img.pixels.data())), CAIRO_FORMAT_ARGB32,
        img.width, img.height, img.width * 4);
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) paintSurface(s, img.width, img.height, x, y, w, h);
    cairo_surface_destroy(s);
}

std::unique_ptr<rt::Layer> CairoCanvas::createLayer(int pixelWidth, int pixelHeight) {
    auto layer = std::make_unique<SurfaceCanvas>(pixelWidth, pixelHeight);
    layer->cairoCanvas().setLowQuality(lowQuality_);
    return layer;
}

void CairoCanvas::drawLayer(rt::Layer& layer, double x, double y, double w, double h) {
    auto* sc = rt::as<SurfaceCanvas>(&layer);
    if (!sc) {
        rt::logLine("CairoCanvas: drawLayer of a layer made by another canvas kind; skipped");
        return;
    }
    sc->flush();
    paintSurface(sc->surface(), sc->pixelWidth(), sc->pixelHeight(), x, y, w, h, layer.opaque);
}

}  // namespace platform::cairo
