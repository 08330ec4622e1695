// PNG through Cairo's own reader and writer (streams over memory).
#include <cstdio>
#include <cstring>

#include "platform/cairo/ImageCodec.h"
#include "rt/Log.h"
#include "WholeFile.h"

namespace platform::cairo {

namespace {

// Position in a borrowed string; pos stays at or below the string's size because readChunk checks
// before it advances.
struct ReadCursor {
    const std::string* bytes;
    size_t pos = 0;
};

cairo_status_t readChunk(void* closure, unsigned char* data, unsigned int length) {
    auto* c = static_cast<ReadCursor*>(closure);
    // Cairo's read callback cannot report a short count, so a request beyond the end fails as a
    // whole.
    if (c->pos + length > c->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, c->bytes->data() + c->pos, length);
    c->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t writeChunk(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// PNG stores its numbers with the high byte first: 00 00 01 40 gives 320. The caller has to make
// sure that four bytes exist from at onwards. Going through unsigned char keeps bytes above 0x7F
// from being sign-extended.
std::uint32_t be32(const std::string& b, size_t at) {
    auto u = [&](size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

std::string encodeSurface(cairo_surface_t* s) {
    std::string out;
    if (!s || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return out;
    // Chunks written before an error are dropped, so callers get either a whole PNG or an empty
    // string.
    if (cairo_surface_write_to_png_stream(s, writeChunk, &out) != CAIRO_STATUS_SUCCESS) out.clear();
    return out;
}

}  // namespace

// Whole-file write: a temporary file next to the target, then a rename over it.
bool writeWholeFile(const std::string& bytes, const std::string& path) {
    // Encoders report failure as an empty string; stopping here leaves an existing file at path as
    // it was.
    if (bytes.empty()) return false;
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        rt::logLine("image write: cannot open " + tmp + " for writing; check the folder exists and is writable");
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands on the left so that it runs even after a short write. Its result counts
    // because buffered bytes may reach the disk only now.
    ok = (std::fclose(f) == 0) && ok;
    // The rename comes last, once all bytes are written and the file is closed, so a failed write
    // does not damage the old picture.
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(tmp.c_str());
        rt::logLine("image write: could not write " + path);
    }
    return ok;
}


// The 33 bytes are the 8-byte signature plus the whole IHDR chunk: 4 of length, 4 of type, 13 of
// data and 4 of checksum. That puts the type at offset 12, the width at 16 and the height at 20.
std::shared_ptr<rt::Image> decodePng(const std::string& bytes) {
    // Refuse huge declared sizes before Cairo allocates for them (IHDR follows the signature).
    if (bytes.size() < 33 || bytes.compare(12, 4, "IHDR") != 0) {
        rt::logLine("decodeImage: PNG without a header chunk; refused");
        return nullptr;
    }
    std::uint32_t w = be32(bytes, 16), h = be32(bytes, 20);
    if (w == 0 || h == 0 || w > static_cast<std::uint32_t>(kMaxSide) || h > static_cast<std::uint32_t>(kMaxSide) ||
        static_cast<long>(w) * static_cast<long>(h) > kMaxPixels) {
        rt::logLine("decodeImage: PNG of " + std::to_string(w) + "x" + std::to_string(h) + " pixels is too large; refused");
        return nullptr;
    }
    ReadCursor cur{&bytes};
    // Cairo hands back a surface object even on failure, with the error in its status, so the
    // error path has to destroy it too.
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readChunk, &cur);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        rt::logLine(std::string("decodeImage: broken PNG (") + cairo_status_to_string(cairo_surface_status(s)) +
                    "); refused");
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_format_t fmt = cairo_image_surface_get_format(s);
    if (fmt != CAIRO_FORMAT_ARGB32 && fmt != CAIRO_FORMAT_RGB24) {
        // Grey or 16-bit pictures may arrive in another format: paint them onto ARGB32.
        cairo_surface_t* conv = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
        cairo_t* cr = cairo_create(conv);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        // The converted surface takes the place of the first one, already released, so a single
        // destroy below serves both routes.
        s = conv;
    }
    auto img = std::make_shared<rt::Image>(imageFromSurface(s));
    cairo_surface_destroy(s);
    // imageFromSurface reports an unreadable surface through an image without pixels; callers of
    // this function expect null instead.
    if (img->width == 0) return nullptr;
    return img;
}

std::string encodePng(const rt::Image& img) {
    // Needed before surfaceFromImage, which would turn an empty image into a 1x1 transparent
    // picture.
    if (img.width <= 0 || img.height <= 0) return {};
    cairo_surface_t* s = surfaceFromImage(img);
    std::string out = encodeSurface(s);
    cairo_surface_destroy(s);
    return out;
}

bool writePng(const rt::Image& img, const std::string& path) { return writeWholeFile(encodePng(img), path); }

bool writePng(cairo_surface_t* s, const std::string& path) {
    if (s) cairo_surface_flush(s);
    return writeWholeFile(encodeSurface(s), path);
}

}  // namespace platform::cairo
