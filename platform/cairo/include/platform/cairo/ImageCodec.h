#pragma once
// Picture decoding (PNG, JPEG) into rt::Image and encoding to PNG and JPEG files or bytes.
// Input is untrusted (downloads): anything that is not a well-formed picture, or declares more
// than kMaxSide pixels on a side or kMaxPixels in all, is refused with one log line.
#include <cairo.h>

#include <memory>
#include <string>

#include "rt/Canvas.h"

namespace platform::cairo {

constexpr int kMaxSide = 8192;
constexpr long kMaxPixels = 16L * 1024 * 1024;

// PNG or JPEG bytes to a premultiplied ARGB32 picture; nullptr when they are no picture.
std::shared_ptr<rt::Image> decodeImage(const std::string& bytes);
std::shared_ptr<rt::Image> decodePng(const std::string& bytes);
std::shared_ptr<rt::Image> decodeJpeg(const std::string& bytes);  // nullptr without libjpeg

// An image surface's pixels as an rt::Image (flushes it first).
rt::Image imageFromSurface(cairo_surface_t* s);
// A new ARGB32 surface holding a copy of img (caller destroys it).
cairo_surface_t* surfaceFromImage(const rt::Image& img);

// PNG bytes of a picture ("" on failure); files are written whole, false on failure (logged).
std::string encodePng(const rt::Image& img);
bool writePng(const rt::Image& img, const std::string& path);
bool writePng(cairo_surface_t* s, const std::string& path);

// JPEG bytes at quality 1..100 ("" on failure or without libjpeg). Transparent parts come
// out over white.
std::string encodeJpeg(const rt::Image& img, int quality);
bool writeJpeg(const rt::Image& img, int quality, const std::string& path);
bool jpegSupported();

}  // namespace platform::cairo
