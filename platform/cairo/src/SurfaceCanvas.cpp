// An ARGB32 image surface with its own canvas.
#include "platform/cairo/SurfaceCanvas.h"

#include <algorithm>

#include "platform/cairo/ImageCodec.h"

namespace platform::cairo {

// Sides are held to 1..32767, the largest Cairo's image surfaces take, so a size of 0 still gives
// a one-pixel surface.
SurfaceCanvas::SurfaceCanvas(int pixelWidth, int pixelHeight)
    : w_(std::clamp(pixelWidth, 1, 32767)), h_(std::clamp(pixelHeight, 1, 32767)) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w_, h_);
    cr_ = cairo_create(surface_);
    canvas_ = std::make_unique<CairoCanvas>(cr_);
}

// Draws straight into the caller's memory without a copy: pixels has to outlive this object and
// hold h_ rows of stride bytes.
SurfaceCanvas::SurfaceCanvas(unsigned char* pixels, int pixelWidth, int pixelHeight, int stride)
    : w_(std::clamp(pixelWidth, 1, 32767)), h_(std::clamp(pixelHeight, 1, 32767)) {
    surface_ = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, w_, h_, stride);
    cr_ = cairo_create(surface_);
    canvas_ = std::make_unique<CairoCanvas>(cr_);
}

SurfaceCanvas::~SurfaceCanvas() {
    // Teardown runs against construction: the canvas draws through cr_, and cr_ draws on surface_.
    canvas_.reset();
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void SurfaceCanvas::flush() { cairo_surface_flush(surface_); }

// The pointer belongs to the surface and ends with it. Call again after further drawing, since the
// flush is what brings the memory up to date.
const unsigned char* SurfaceCanvas::pixels() {
    flush();
    return cairo_image_surface_get_data(surface_);
}

int SurfaceCanvas::stride() const { return cairo_image_surface_get_stride(surface_); }

std::uint32_t SurfaceCanvas::pixel(int x, int y) {
    // Outside the surface the answer is 0, the same as a fully transparent pixel.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    const unsigned char* p = pixels();
    if (!p) return 0;
    return *reinterpret_cast<const std::uint32_t*>(p + static_cast<size_t>(y) * stride() + 4 * x);
}

bool SurfaceCanvas::scanOpaque(int x, int y, int w, int h) {
    // The rectangle is cut to the surface: x = -5 with w = 20 checks columns 0 to 14. If nothing
    // is left, the answer is false.
    int x0 = std::max(0, x), y0 = std::max(0, y), x1 = std::min(w_, x + w), y1 = std::min(h_, y + h);
    const unsigned char* p = pixels();
    if (!p || x1 <= x0 || y1 <= y0) return false;
    for (int r = y0; r < y1; ++r) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(p + static_cast<size_t>(r) * stride());
        // Stops at the first pixel that is not opaque: most layers have a clear corner.
        for (int c = x0; c < x1; ++c)
            if ((row[c] >> 24) != 0xFF) return false;
    }
    return true;
}

void SurfaceCanvas::clear() {
    canvas_->reset();
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    // The clear operator empties the pixels, where a normal paint would blend over them; save and
    // restore keep it from affecting later drawing.
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

rt::Image SurfaceCanvas::toImage() { return imageFromSurface(surface_); }

bool SurfaceCanvas::writePng(const std::string& path) { return platform::cairo::writePng(surface_, path); }

}  // namespace platform::cairo
