// Picks the decoder by the picture's signature; copies between rt::Image and Cairo surfaces.
#include "platform/cairo/ImageCodec.h"

#include <cstring>

#include "rt/Log.h"

namespace platform::cairo {

// A null result stands for an unknown signature as well as a failed decode, so a caller tests one
// thing. The size checks come before the bytes are touched, which lets an empty or very short
// string fall through to the log line.
std::shared_ptr<rt::Image> decodeImage(const std::string& bytes) {
    static const char png[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), png, 8) == 0) return decodePng(bytes);
    // The casts matter where plain char is signed: there the byte 0xFF reads as -1 and would not
    // equal 255.
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF)
        return decodeJpeg(bytes);
    rt::logLine("decodeImage: " + std::to_string(bytes.size()) + " bytes are neither PNG nor JPEG; refused");
    return nullptr;
}

rt::Image imageFromSurface(cairo_surface_t* s) {
    rt::Image img;
    if (!s || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE)
        return img;
    // Cairo may still hold drawing back; flushing completes it before the memory is read directly.
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    cairo_format_t fmt = cairo_image_surface_get_format(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    if (!data || (fmt != CAIRO_FORMAT_ARGB32 && fmt != CAIRO_FORMAT_RGB24)) return img;
    img.width = w;
    img.height = h;
    img.pixels.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        // Source rows are stride bytes apart and may carry padding, while img.pixels is packed at
        // w words a row, so the two offsets are computed separately.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        std::uint32_t* out = img.pixels.data() + static_cast<size_t>(y) * w;
        if (fmt == CAIRO_FORMAT_RGB24)
            for (int x = 0; x < w; ++x) out[x] = row[x] | 0xFF000000u;  // the unused byte is undefined
        else
            std::memcpy(out, row, static_cast<size_t>(w) * 4);
    }
    return img;
}

// The caller owns the returned surface and has to destroy it, also when it comes back with an
// error status. Sides of zero or less become 1.
cairo_surface_t* surfaceFromImage(const rt::Image& img) {
    int w = img.width > 0 ? img.width : 1, h = img.height > 0 ? img.height : 1;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return s;
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // A pixel vector shorter than w * h yields a fully transparent surface instead of a read past
    // its end.
    bool ok = img.width > 0 && img.height > 0 && img.pixels.size() >= static_cast<size_t>(w) * h;
    for (int y = 0; y < h; ++y) {
        if (ok)
            std::memcpy(data + static_cast<size_t>(y) * stride, img.pixels.data() + static_cast<size_t>(y) * w,
                        static_cast<size_t>(w) * 4);
        else
            std::memset(data + static_cast<size_t>(y) * stride, 0, static_cast<size_t>(w) * 4);
    }
    // Cairo has to be told that the memory was changed behind its back.
    cairo_surface_mark_dirty(s);
    return s;
}

}  // namespace platform::cairo
