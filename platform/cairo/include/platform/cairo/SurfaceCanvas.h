#pragma once
// An ARGB32 image surface with a canvas drawing into it: offscreen pictures, screenshots,
// the window's frame buffer and the cached layers of createLayer.
#include <cairo.h>

#include <memory>
#include <string>

#include "platform/cairo/CairoCanvas.h"

namespace platform::cairo {

class SurfaceCanvas : public rt::Layer {
  public:
    RT_KIND(SurfaceCanvas, rt::Layer)
    // A cleared (transparent) surface; sizes below 1 become 1.
    SurfaceCanvas(int pixelWidth, int pixelHeight);
    // Draws into pixels the caller owns (32-bit premultiplied ARGB words, `stride` bytes a row,
    // a multiple of 4), kept as they are; they must outlive the canvas.
    SurfaceCanvas(unsigned char* pixels, int pixelWidth, int pixelHeight, int stride);
    ~SurfaceCanvas() override;
    SurfaceCanvas(const SurfaceCanvas&) = delete;
    SurfaceCanvas& operator=(const SurfaceCanvas&) = delete;

    int pixelWidth() const override { return w_; }
    int pixelHeight() const override { return h_; }
    rt::Canvas& canvas() override { return *canvas_; }
    bool scanOpaque(int x, int y, int w, int h) override;
    CairoCanvas& cairoCanvas() { return *canvas_; }
    cairo_surface_t* surface() const { return surface_; }

    // Flushes pending drawing; then pixels() may be read (premultiplied ARGB, stride() bytes a row).
    void flush();
    const unsigned char* pixels();
    int stride() const;
    // Reads one pixel as 0xAARRGGBB (premultiplied), 0 outside the surface.
    std::uint32_t pixel(int x, int y);
    // Clears to transparent and resets the canvas state.
    void clear();
    rt::Image toImage();
    bool writePng(const std::string& path);

  private:
    int w_, h_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
    std::unique_ptr<CairoCanvas> canvas_;
};

}  // namespace platform::cairo
