/*
 * Turns canvas calls into bounding boxes instead of pixels. Points are transformed as they arrive,
 * so a path is kept as a single device-space box. Filling, stroking, text and images hand such a
 * box to paint, which drops what is too faint, crops to the clip and merges the rest under the
 * current owner and the open pieces. recordTree sets owner and transform before each object draws.
 * Saving and restoring covers transform, paints, alpha and clip, but not the path, owner or
 * pieces.
 */
#include "library/art/Extent.h"

#include <algorithm>
#include <cmath>
#include <memory>


namespace library::art {

namespace {

rt::Rect intersect(const rt::Rect& a, const rt::Rect& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
    // Boxes that merely touch count as not overlapping, so no zero or negative size comes out.
    if (r <= l || bt <= t) return {};
    return {l, t, r - l, bt - t};
}

// Square root of the area factor: a 2 by 8 scale gives 4, a rotation gives 1, and a mirroring
// loses its sign.
double scaleOf(const rt::Matrix& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

// The largest gradient offset (0..1) at which the paint is still at least `faint` opaque, or
// -1 when it never is.
double lastVisibleOffset(const rt::Gradient& g, double alpha, double faint) {
    double best = -1;
    const auto& s = g.stops;
    for (size_t i = 0; i < s.size(); ++i) {
        double a = s[i].color.a * alpha;
        if (a >= faint) best = std::max(best, s[i].offset);
        if (i + 1 < s.size()) {
            double b = s[i + 1].color.a * alpha;
            // Opacity falls linearly between stops, so the crossing is interpolated: from 0.6 at
            // offset 0 to 0 at offset 1 with faint 0.15, it lies at 0.45 / 0.6 = 0.75.
            if (a >= faint && b < faint && a > b) best = std::max(best, s[i].offset + (s[i + 1].offset - s[i].offset) * (a - faint) / (a - b));
            if (b >= faint) best = std::max(best, s[i + 1].offset);
        }
    }
    return best;
}

class ExtentLayer : public rt::Layer {
  public:
    ExtentLayer(int w, int h) : w_(w), h_(h) {}
    int pixelWidth() const override { return w_; }
    int pixelHeight() const override { return h_; }
    rt::Canvas& canvas() override { return canvas_; }

  private:
    int w_, h_;
    ExtentCanvas canvas_;
};

}  // namespace

rt::Rect ExtentCanvas::extent(const void* owner, const std::string& piece) const {
    auto it = boxes_.find({owner, piece});
    return it == boxes_.end() ? rt::Rect{} : it->second;
}

std::vector<std::string> ExtentCanvas::pieces(const void* owner) const {
    std::vector<std::string> out;
    // The map is sorted, so one owner's names come out in order and once each; a piece with no
    // visible paint has no entry.
    for (const auto& [key, box] : boxes_)
        if (key.first == owner && !key.second.empty()) out.push_back(key.second);
    return out;
}

void ExtentCanvas::save() { stack_.push_back(st_); }
void ExtentCanvas::restore() {
    if (stack_.empty()) return;
    st_ = stack_.back();
    stack_.pop_back();
}
void ExtentCanvas::translate(double x, double y) { st_.m = st_.m * rt::Matrix{1, 0, 0, 1, x, y}; }
void ExtentCanvas::scale(double sx, double sy) { st_.m = st_.m * rt::Matrix{sx, 0, 0, sy, 0, 0}; }
void ExtentCanvas::rotate(double a) {
    st_.m = st_.m * rt::Matrix{std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 0, 0};
}
void ExtentCanvas::transform(const rt::Matrix& m) { st_.m = st_.m * m; }

void ExtentCanvas::addPoint(double x, double y) {
    rt::Point p = st_.m.apply(rt::Point{x, y});
    // The first point replaces the box, since growing it from zeros would always take in the
    // origin.
    if (!path_.any) {
        path_ = {true, p.x, p.y, p.x, p.y};
        return;
    }
    path_.l = std::min(path_.l, p.x);
    path_.t = std::min(path_.t, p.y);
    path_.r = std::max(path_.r, p.x);
    path_.b = std::max(path_.b, p.y);
}

void ExtentCanvas::addBox(double x, double y, double w, double h) {
    // All four corners are needed, because under rotation any of them can be the outermost.
    addPoint(x, y);
    addPoint(x + w, y);
    addPoint(x, y + h);
    addPoint(x + w, y + h);
}

void ExtentCanvas::quadraticCurveTo(double cx, double cy, double x, double y) {
    // A curve stays within the hull of its end and control points, so the box may be too large but
    // never too small: from (0,0) by (50,100) to (100,0) it is 100 high, the curve 50.
    addPoint(cx, cy);
    addPoint(x, y);
}
void ExtentCanvas::bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    addPoint(c1x, c1y);
    addPoint(c2x, c2y);
    addPoint(x, y);
}
// The angles are ignored: even a short arc counts as its full circle.
void ExtentCanvas::arc(double cx, double cy, double r, double, double, bool) { addBox(cx - r, cy - r, 2 * r, 2 * r); }
void ExtentCanvas::ellipse(double cx, double cy, double rx, double ry) { addBox(cx - rx, cy - ry, 2 * rx, 2 * ry); }
void ExtentCanvas::rect(double x, double y, double w, double h) { addBox(x, y, w, h); }
void ExtentCanvas::roundRect(double x, double y, double w, double h, double) { addBox(x, y, w, h); }

void ExtentCanvas::paint(rt::Rect device, const rt::Paint& p) {
    if (device.empty()) return;
    if (const auto* colour = std::get_if<rt::Color>(&p)) {
        if (colour->a * st_.alpha < kFaint) return;
    } else {
        const auto& g = std::get<rt::Gradient>(p);
        double t = lastVisibleOffset(g, st_.alpha, kFaint);
        if (t < 0) return;
        if (g.kind == rt::Gradient::Kind::Radial) {
            // Only the part of the disc that is still visibly painted.
            rt::Point c = st_.m.apply(rt::Point{g.x1, g.y1});
            // With radii 0 to 50, t at 0.75 and a scale of 2, the disc kept has radius 75.
            double r = (g.r0 + (g.r1 - g.r0) * t) * scaleOf(st_.m);
            device = intersect(device, {c.x - r, c.y - r, 2 * r, 2 * r});
        }
    }
    if (st_.clipped) device = intersect(device, st_.clipBox);
    if (device.empty()) return;
    auto add = [&](const std::string& piece) {
        rt::Rect& box = boxes_[{owner_, piece}];
        box = box.united(device);
    };
    add("");
    // Nested pieces all grow, so an outer piece also covers what its inner ones paint.
    for (const std::string& piece : pieces_) add(piece);
}

void ExtentCanvas::fill() {
    if (!path_.any) return;
    paint({path_.l, path_.t, path_.r - path_.l, path_.b - path_.t}, st_.fill);
}

void ExtentCanvas::stroke() {
    if (!path_.any) return;
    // Half the line lies on each side of the path: width 4 at scale 2 adds 4 device units all
    // round.
    double h = st_.lineWidth * scaleOf(st_.m) / 2;
    paint({path_.l - h, path_.t - h, path_.r - path_.l + 2 * h, path_.b - path_.t + 2 * h}, st_.stroke);
}

void ExtentCanvas::clip() {
    if (!path_.any) return;
    rt::Rect box{path_.l, path_.t, path_.r - path_.l, path_.b - path_.t};
    // A further clip can only narrow the region, until restore brings back the earlier one.
    st_.clipBox = st_.clipped ? intersect(st_.clipBox, box) : box;
    st_.clipped = true;
}

void ExtentCanvas::fillRect(double x, double y, double w, double h) {
    if (w <= 0 || h <= 0) return;
    // The caller's unfinished path must survive this call, so it is set aside while path_ is
    // borrowed.
    Path keep = path_;
    path_ = {};
    addBox(x, y, w, h);
    fill();
    path_ = keep;
}

double ExtentCanvas::measureText(const std::string& utf8, const rt::Font& f) {
    // Without a text engine: an average glyph is about 0.6 of the size wide.
    int glyphs = 0;
    // Skips UTF-8 continuation bytes, so a two-byte letter counts once.
    for (unsigned char ch : utf8)
        if ((ch & 0xC0) != 0x80) ++glyphs;
    return glyphs * f.size * (f.bold ? 0.64 : 0.58);
}

void ExtentCanvas::fillText(const std::string& utf8, double x, double y, const rt::Font& f, rt::TextAlign align) {
    double w = measureText(utf8, f);
    double left = align == rt::TextAlign::Left ? x : align == rt::TextAlign::Center ? x - w / 2 : x - w;
    Path keep = path_;
    path_ = {};
    addBox(left, y + f.size * 0.15, w, f.size * 1.0);
    fill();
    path_ = keep;
}

void ExtentCanvas::drawImage(const rt::Image&, double x, double y, double w, double h) {
    Path keep = path_;
    path_ = {};
    addBox(x, y, w, h);
    // Opaque black keeps the current fill out of it; only the global alpha can make an image too
    // faint.
    paint({path_.l, path_.t, path_.r - path_.l, path_.b - path_.t}, rt::Color{0, 0, 0, 1});
    path_ = keep;
}

std::unique_ptr<rt::Layer> ExtentCanvas::createLayer(int pixelWidth, int pixelHeight) {
    // The layer records into its own canvas and map; here drawLayer counts its whole rectangle.
    return std::make_unique<ExtentLayer>(pixelWidth, pixelHeight);
}

void ExtentCanvas::drawLayer(rt::Layer&, double x, double y, double w, double h) { drawImage({}, x, y, w, h); }

Piece::Piece(rt::Canvas& c, const char* name) : rec_(rt::as<ExtentCanvas>(&c)) {
    if (rec_) rec_->beginPiece(name);
}
Piece::~Piece() {
    if (rec_) rec_->endPiece();
}

void recordTree(ExtentCanvas& c, const rt::DisplayObject& o) {
    // Returning here skips the children too.
    if (!o.visible() || o.alpha() <= 0) return;
    c.setOwner(&o);
    c.setTransform(o.globalMatrix());
    c.setGlobalAlpha(1);
    // Saved after the transform and alpha are set, so a clip or paint left by drawSelf cannot
    // reach the next object.
    c.save();
    o.drawSelf(c);
    c.restore();
    if (auto* box = rt::as<rt::Container>(&o))
        for (const auto& ch : box->children()) recordTree(c, *ch);
}

}  // namespace library::art
