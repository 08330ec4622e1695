/*
 * Records drawing calls as numbers in a shared CommandBuffer, which flush() hands to the page in
 * one call for replay. Canvases and layers write to the same stream, each selecting itself as
 * target first, so their commands keep the order in which they were made. Text lies in a separate
 * string pool and is named by offset and length. Pictures are uploaded directly, outside the
 * stream, and named by id; endFrame() frees those that have long gone undrawn.
 */
#include "web/WebCanvas.h"

#include <cmath>

#include "rt/Format.h"
#include "web/Bridge.h"

namespace platform::web {

namespace {

// Command codes; js/ironhold.js replays the same numbers.
enum Op : int {
    // The values are positions counted from 0 (kSetTransform is 2), so inserting or moving a name
    // renumbers those after it and the script must change with it.
    kSave = 0, kRestore, kSetTransform, kBeginPath, kClosePath, kMoveTo, kLineTo, kQuadTo, kBezierTo,
    kArc, kEllipse, kRect, kRoundRect, kFillColor, kStrokeColor, kFillGradient, kStrokeGradient,
    kLineWidth, kLineCap, kLineJoin, kLineDash, kFill, kStroke, kClip, kFillRect, kClearRect,
    kAlpha, kShadow, kText, kImage, kLayer, kTarget, kFreeLayer
};

// Starts at 1 because 0 is the main canvas, the target flush() goes back to.
int nextCanvasId = 1;

// Pictures are uploaded once and drawn by id. They are known by their pixel buffer and a hash
// of its contents, so a new picture at a reused address is uploaded again.
struct Uploaded {
    int id;
    // Raised by each endFrame() and set back to 0 when the picture is drawn.
    int idleFrames;
};
struct ImageKey {
    const void* data;
    int w, h;
    std::uint64_t hash;
    bool operator<(const ImageKey& o) const {
        if (data != o.data) return data < o.data;
        if (w != o.w) return w < o.w;
        if (h != o.h) return h < o.h;
        return hash < o.hash;
    }
};
std::map<ImageKey, Uploaded>& uploads() {
    static std::map<ImageKey, Uploaded> m;
    return m;
}
int nextImageId = 1;
// About ten seconds at 60 frames a second.
constexpr int kImageIdleFrames = 600;

// Mixes in the pixels one word at a time, wrapping at 64 bits, so their order counts as well as
// their values. It reads the whole picture on each draw, because the hash is part of the lookup
// key.
std::uint64_t hashPixels(const std::vector<std::uint32_t>& px) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint32_t v : px) h = (h ^ v) * 1099511628211ull;
    return h;
}

// Returns the id of the picture's upload, making one if there is none. Pixels changed in place
// give another hash and so a new upload; the old one stays until it has been idle long enough.
int uploadImage(const rt::Image& img) {
    ImageKey key{img.pixels.data(), img.width, img.height, hashPixels(img.pixels)};
    auto it = uploads().find(key);
    if (it != uploads().end()) {
        it->second.idleFrames = 0;
        return it->second.id;
    }
    // Premultiplied ARGB words to straight RGBA bytes.
    std::vector<std::uint8_t> rgba(img.pixels.size() * 4);
    for (size_t i = 0; i < img.pixels.size(); ++i) {
        std::uint32_t p = img.pixels[i];
        unsigned a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // Dividing by alpha undoes the premultiplying: a stored 64 at alpha 128 becomes 64 * 255 /
        // 128 = 127. Alpha 0 would divide by zero and alpha 255 changes nothing, so both skip
        // this. The min holds a colour larger than its alpha within a byte.
        if (a && a < 255) {
            r = std::min(255u, r * 255 / a);
            g = std::min(255u, g * 255 / a);
            b = std::min(255u, b * 255 / a);
        }
        rgba[i * 4] = std::uint8_t(r);
        rgba[i * 4 + 1] = std::uint8_t(g);
        rgba[i * 4 + 2] = std::uint8_t(b);
        rgba[i * 4 + 3] = std::uint8_t(a);
    }
    int id = nextImageId++;
    ihw_image_upload(id, rgba.data(), img.width, img.height);
    uploads()[key] = {id, 0};
    return id;
}

// An off-screen canvas that writes to the same buffer as the canvas that made it, so painting the
// layer and drawing it elsewhere replay in call order. Its share in the buffer keeps that alive
// for the command the destructor adds.
class WebLayer : public rt::Layer {
  public:
    RT_KIND(WebLayer, rt::Layer)
    WebLayer(std::shared_ptr<CommandBuffer> buf, int w, int h)
        : buf_(std::move(buf)), w_(w), h_(h), id_(nextCanvasId++), canvas_(buf_, id_) {
        ihw_layer_create(id_, w, h);
    }
    ~WebLayer() override {
        // Freed in command order, after any drawing of it already in the buffer.
        buf_->op(kFreeLayer);
        buf_->num(id_);
    }
    int pixelWidth() const override { return w_; }
    int pixelHeight() const override { return h_; }
    rt::Canvas& canvas() override { return canvas_; }
    int id() const { return id_; }

  private:
    std::shared_ptr<CommandBuffer> buf_;
    int w_, h_, id_;
    // Must stay below buf_ and id_, since members are built in declaration order and this one is
    // made from both.
    WebCanvas canvas_;
};

}  // namespace

void CommandBuffer::select(int canvasId) {
    // A run of commands for one canvas costs a single target switch.
    if (target == canvasId) return;
    target = canvasId;
    ops.push_back(kTarget);
    ops.push_back(canvasId);
}

void CommandBuffer::text(const std::string& s) {
    // The offset is taken before the text is appended, and both numbers count bytes: with "abc" in
    // the pool, "de" is recorded as 3, 2.
    ops.push_back(double(strings.size()));
    ops.push_back(double(s.size()));
    strings += s;
}

void CommandBuffer::flush() {
    // Both arrays are emptied right after, so the page has to be done with these pointers when the
    // call returns.
    if (!ops.empty()) ihw_flush(ops.data(), int(ops.size()), strings.data());
    ops.clear();
    strings.clear();
    // The page starts each replay on the main canvas.
    target = 0;
}

WebCanvas::WebCanvas(std::shared_ptr<CommandBuffer> buffer, int canvasId) : buf_(std::move(buffer)), id_(canvasId) {}
WebCanvas::~WebCanvas() = default;

// Selects this canvas before the code is written, so the switch never lands between a command and
// its arguments. Callers then add the arguments in the order the script reads them.
void WebCanvas::op(int code) {
    buf_->select(id_);
    buf_->op(code);
}

// Sends the whole current matrix rather than the latest step, so the page sets it without
// multiplying.
void WebCanvas::sendTransform() {
    const rt::Matrix& m = state_.back().m;
    op(kSetTransform);
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) buf_->num(v);
}

void WebCanvas::save() {
    // The stack mirrors the page's own saves and must never be empty, as the current matrix and
    // alpha are read from its top.
    state_.push_back(state_.back());
    op(kSave);
}

void WebCanvas::restore() {
    // An unbalanced restore is ignored, as the browser does.
    if (state_.size() <= 1) return;
    state_.pop_back();
    op(kRestore);
}

void WebCanvas::translate(double x, double y) { transform({1, 0, 0, 1, x, y}); }
void WebCanvas::scale(double sx, double sy) { transform({sx, 0, 0, sy, 0, 0}); }
void WebCanvas::rotate(double r) {
    double c = std::cos(r), s = std::sin(r);
    transform({c, s, -s, c, 0, 0});
}
void WebCanvas::transform(const rt::Matrix& m) {
    state_.back().m = state_.back().m * m;
    sendTransform();
}
void WebCanvas::setTransform(const rt::Matrix& m) {
    state_.back().m = m;
    sendTransform();
}

void WebCanvas::beginPath() { op(kBeginPath); }
void WebCanvas::closePath() { op(kClosePath); }
void WebCanvas::moveTo(double x, double y) {
    op(kMoveTo);
    buf_->num(x);
    buf_->num(y);
}
void WebCanvas::lineTo(double x, double y) {
    op(kLineTo);
    buf_->num(x);
    buf_->num(y);
}
void WebCanvas::quadraticCurveTo(double cx, double cy, double x, double y) {
    op(kQuadTo);
    for (double v : {cx, cy, x, y}) buf_->num(v);
}
void WebCanvas::bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    op(kBezierTo);
    for (double v : {c1x, c1y, c2x, c2y, x, y}) buf_->num(v);
}
void WebCanvas::arc(double cx, double cy, double r, double a0, double a1, bool anticlockwise) {
    op(kArc);
    for (double v : {cx, cy, r, a0, a1, anticlockwise ? 1.0 : 0.0}) buf_->num(v);
}
void WebCanvas::ellipse(double cx, double cy, double rx, double ry) {
    // Written this way round so that NaN is refused along with zero and negative radii; the path
    // is then left as it was.
    if (!(rx > 0 && ry > 0)) return;
    op(kEllipse);
    for (double v : {cx, cy, rx, ry}) buf_->num(v);
}
void WebCanvas::rect(double x, double y, double w, double h) {
    op(kRect);
    for (double v : {x, y, w, h}) buf_->num(v);
}
void WebCanvas::roundRect(double x, double y, double w, double h, double radius) {
    op(kRoundRect);
    for (double v : {x, y, w, h, radius}) buf_->num(v);
}

// The caller passes kFillColor or kStrokeColor; for a gradient the matching gradient code is sent
// in its place.
void WebCanvas::paint(int colorOp, const rt::Paint& p) {
    if (const auto* c = std::get_if<rt::Color>(&p)) {
        op(colorOp);
        for (double v : {c->r, c->g, c->b, c->a}) buf_->num(v);
        return;
    }
    const auto& g = std::get<rt::Gradient>(p);
    op(colorOp == kFillColor ? kFillGradient : kStrokeGradient);
    buf_->num(g.kind == rt::Gradient::Kind::Radial ? 1 : 0);
    for (double v : {g.x0, g.y0, g.r0, g.x1, g.y1, g.r1}) buf_->num(v);
    // The count goes before the stops so the reader knows how many follow. Two stops make 1 + 6 +
    // 1 + 10 = 18 numbers after the code.
    buf_->num(double(g.stops.size()));
    for (const auto& s : g.stops)
        for (double v : {s.offset, s.color.r, s.color.g, s.color.b, s.color.a}) buf_->num(v);
}

void WebCanvas::setFill(const rt::Paint& p) { paint(kFillColor, p); }
void WebCanvas::setStroke(const rt::Paint& p) { paint(kStrokeColor, p); }
void WebCanvas::setLineWidth(double w) {
    op(kLineWidth);
    buf_->num(w);
}
void WebCanvas::setLineCap(rt::LineCap c) {
    op(kLineCap);
    buf_->num(int(c));
}
void WebCanvas::setLineJoin(rt::LineJoin j) {
    op(kLineJoin);
    buf_->num(int(j));
}
void WebCanvas::setLineDash(const std::vector<double>& dashes) {
    op(kLineDash);
    // An empty list sends just a count of 0.
    buf_->num(double(dashes.size()));
    for (double d : dashes) buf_->num(d);
}
void WebCanvas::fill() { op(kFill); }
void WebCanvas::stroke() { op(kStroke); }
void WebCanvas::clip() { op(kClip); }
void WebCanvas::fillRect(double x, double y, double w, double h) {
    op(kFillRect);
    for (double v : {x, y, w, h}) buf_->num(v);
}
void WebCanvas::clearRect(double x, double y, double w, double h) {
    op(kClearRect);
    for (double v : {x, y, w, h}) buf_->num(v);
}

void WebCanvas::setGlobalAlpha(double a) {
    // The negated test also turns NaN into 0.
    if (!(a >= 0)) a = 0;
    if (a > 1) a = 1;
    state_.back().alpha = a;
    op(kAlpha);
    buf_->num(a);
}

void WebCanvas::setShadow(const rt::Color& c, double blur, double ox, double oy) {
    op(kShadow);
    for (double v : {c.r, c.g, c.b, c.a, blur, ox, oy}) buf_->num(v);
}

std::string WebCanvas::cssFont(const rt::Font& f) {
    std::string s;
    if (f.italic) s += "italic ";
    if (f.bold) s += "bold ";
    // A size that is zero, negative or NaN becomes 1.
    s += rt::generalText(f.size > 0 ? f.size : 1.0, 3);
    s += "px";
    s += " \"" + f.family + "\", sans-serif";
    return s;
}

void WebCanvas::fillText(const std::string& utf8, double x, double y, const rt::Font& f, rt::TextAlign align) {
    if (utf8.empty()) return;
    // Each text adds an offset and a length, so seven numbers follow the code: two pairs, then x,
    // y and the alignment.
    op(kText);
    buf_->text(utf8);
    buf_->text(cssFont(f));
    buf_->num(x);
    buf_->num(y);
    buf_->num(int(align));
}

// Asks the page at once instead of recording a command, because the caller needs the width now.
double WebCanvas::measureText(const std::string& utf8, const rt::Font& f) {
    if (utf8.empty()) return 0;
    // Layout code measures the same texts every frame; the page answers each once and keeps
    // the widths.
    return ihw_measure_text(cssFont(f).c_str(), utf8.c_str());
}

void WebCanvas::drawImage(const rt::Image& img, double x, double y, double w, double h) {
    // The page gets a pointer with only width and height beside it, so the pixel count must match
    // them exactly.
    if (img.width <= 0 || img.height <= 0 || img.width > 4096 || img.height > 4096 ||
        img.pixels.size() != size_t(img.width) * size_t(img.height))
        return;
    int id = uploadImage(img);
    op(kImage);
    for (double v : {double(id), x, y, w, h}) buf_->num(v);
}

std::unique_ptr<rt::Layer> WebCanvas::createLayer(int pw, int ph) {
    // Callers must be ready for null when a side is not between 1 and 4096.
    if (pw <= 0 || ph <= 0 || pw > 4096 || ph > 4096) return nullptr;
    return std::make_unique<WebLayer>(buf_, pw, ph);
}

void WebCanvas::drawLayer(rt::Layer& layer, double x, double y, double w, double h) {
    // A layer of another kind has no canvas id to send, so it is not drawn.
    auto* wl = rt::as<WebLayer>(&layer);
    if (!wl) return;
    op(kLayer);
    for (double v : {double(wl->id()), x, y, w, h}) buf_->num(v);
}

void WebCanvas::endFrame() {
    for (auto it = uploads().begin(); it != uploads().end();) {
        // A picture goes at the 601st call in a row without a draw. The table is shared by the
        // canvases, so calling this for several of them in one frame would age the pictures
        // faster.
        if (++it->second.idleFrames > kImageIdleFrames) {
            ihw_image_free(it->second.id);
            it = uploads().erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::web
