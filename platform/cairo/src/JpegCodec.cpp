// JPEG decoding and encoding through libjpeg (libjpeg-turbo's BGRA extension for decoding
// straight into Cairo's byte order). Without libjpeg, JPEG is refused with a log line.
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "WholeFile.h"
#include "platform/cairo/ImageCodec.h"
#include "rt/Log.h"

#ifdef IRONHOLD_HAVE_JPEG
#include <jpeglib.h>
#endif

namespace platform::cairo {

#ifdef IRONHOLD_HAVE_JPEG

namespace {

// pub has to stay the first member: libjpeg only knows the jpeg_error_mgr pointer, and onError
// casts it back to the whole struct.
struct ErrorMgr {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's default error handler exits the process; ours jumps back and reports.
void onError(j_common_ptr cinfo) {
    auto* e = reinterpret_cast<ErrorMgr*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, e->message);
    // libjpeg requires that error_exit does not return, so control goes to the setjmp of the
    // running decode or encode, which then sees 1.
    std::longjmp(e->jump, 1);
}

void onMessage(j_common_ptr) {}  // warnings of damaged data: the decode result decides

}  // namespace

bool jpegSupported() { return true; }

// Reads the header first, checks the declared size, and only then allocates pixels and
// decompresses row by row. Failures end in null with a log line.
std::shared_ptr<rt::Image> decodeJpeg(const std::string& bytes) {
    jpeg_decompress_struct cinfo;
    ErrorMgr err;
    // jpeg_std_error fills in all the handlers, so our two replacements have to be set after it.
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.output_message = onMessage;
    err.message[0] = 0;
    // Declared before setjmp so the longjmp leaves nothing owned behind but what we free.
    std::shared_ptr<rt::Image> img;
    // The first pass gets 0 and carries on below; an error inside any later libjpeg call comes
    // back here with 1.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        rt::logLine(std::string("decodeImage: broken JPEG (") + err.message + "); refused");
        return nullptr;
    }
    jpeg_create_decompress(&cinfo);
    // The source reads from bytes in place, so the string has to stay unchanged until
    // decompression ends.
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > static_cast<unsigned>(kMaxSide) ||
        cinfo.image_height > static_cast<unsigned>(kMaxSide) ||
        static_cast<long>(cinfo.image_width) * static_cast<long>(cinfo.image_height) > kMaxPixels) {
        rt::logLine("decodeImage: JPEG of " + std::to_string(cinfo.image_width) + "x" +
                    std::to_string(cinfo.image_height) + " pixels is too large; refused");
        jpeg_destroy_decompress(&cinfo);
        return nullptr;
    }
    // jpeg_read_header chooses a default output colour space, so this has to follow it, and it has
    // to precede jpeg_start_decompress, which fixes the conversion.
    cinfo.out_color_space = JCS_EXT_BGRA;  // bytes B,G,R,A: Cairo's ARGB32 on little-endian
    jpeg_start_decompress(&cinfo);
    img = std::make_shared<rt::Image>();
    img->width = static_cast<int>(cinfo.output_width);
    img->height = static_cast<int>(cinfo.output_height);
    img->pixels.assign(static_cast<size_t>(img->width) * img->height, 0xFF000000u);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Each decoded row lands directly in the image, four bytes to one 32-bit pixel. With a
        // width of 100, scanline 2 starts at pixel 200. jpeg_read_scanlines advances
        // output_scanline, which ends the loop.
        JSAMPROW row = reinterpret_cast<JSAMPROW>(img->pixels.data() + static_cast<size_t>(cinfo.output_scanline) * img->width);
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "BGRA bytes equal ARGB32 words only on little-endian");
    return img;
}

// Returns an empty string for an empty size, for too few pixels or when libjpeg fails. JPEG has no
// alpha, so the picture is flattened onto white while its rows are packed to three bytes a pixel.
std::string encodeJpeg(const rt::Image& img, int quality) {
    if (img.width <= 0 || img.height <= 0 ||
        img.pixels.size() < static_cast<size_t>(img.width) * static_cast<size_t>(img.height))
        return {};
    jpeg_compress_struct cinfo;
    ErrorMgr err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.output_message = onMessage;
    // Starting from null makes jpeg_mem_dest allocate the buffer and grow it as needed; it belongs
    // to us afterwards and is released with free.
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    // Built before setjmp, so an error jump does not skip its destructor.
    std::vector<unsigned char> row(static_cast<size_t>(img.width) * 3);
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(buf);
        rt::logLine(std::string("encodeJpeg: failed (") + err.message + ")");
        return {};
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &buf, &size);
    cinfo.image_width = static_cast<JDIMENSION>(img.width);
    cinfo.image_height = static_cast<JDIMENSION>(img.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // Quality is held to 1..100: 0 becomes 1 and 250 becomes 100.
    jpeg_set_quality(&cinfo, quality < 1 ? 1 : (quality > 100 ? 100 : quality), TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        const std::uint32_t* src = img.pixels.data() + static_cast<size_t>(cinfo.next_scanline) * img.width;
        for (int x = 0; x < img.width; ++x) {
            // Premultiplied colour over white: c + (255 - a).
            std::uint32_t p = src[x];
            // For p = 0x80400000, a is 128 and white is 127, so red becomes 64 + 127 = 191 while
            // green and blue become 127.
            unsigned a = p >> 24, white = 255 - a;
            // The limit catches pixels whose colour exceeds their alpha: 200 with alpha 100 gives
            // 355, which would wrap to 99 in a byte.
            row[3 * x + 0] = static_cast<unsigned char>(std::min(255u, ((p >> 16) & 0xFF) + white));
            row[3 * x + 1] = static_cast<unsigned char>(std::min(255u, ((p >> 8) & 0xFF) + white));
            row[3 * x + 2] = static_cast<unsigned char>(std::min(255u, (p & 0xFF) + white));
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    // The final size and buffer address are set by jpeg_finish_compress, and the copy has to be
    // taken before the buffer is freed.
    std::string out(reinterpret_cast<const char*>(buf), size);
    jpeg_destroy_compress(&cinfo);
    std::free(buf);
    return out;
}

#else

bool jpegSupported() { return false; }

std::shared_ptr<rt::Image> decodeJpeg(const std::string&) {
    rt::logLine("decodeImage: JPEG support was not built (libjpeg missing); picture refused");
    return nullptr;
}

std::string encodeJpeg(const rt::Image&, int) {
    rt::logLine("encodeJpeg: JPEG support was not built (libjpeg missing)");
    return {};
}

#endif

// A failed encode arrives as an empty string, which writeWholeFile turns into false without
// touching an existing file at path.
bool writeJpeg(const rt::Image& img, int quality, const std::string& path) {
    return writeWholeFile(encodeJpeg(img, quality), path);
}

}  // namespace platform::cairo
