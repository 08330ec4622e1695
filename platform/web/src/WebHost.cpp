/*
 * Connects the runtime to the browser's memory figures, text measuring, clipboard, sharing and
 * picture decoding. Decoding has two halves: decodeImage() reads the size from the file's header
 * and returns a blank picture at once, and pictureDecoded() later fills that same picture when the
 * page answers with its token. Only a weak reference is kept in between, so waiting does not keep
 * an unwanted picture alive. The page's answer finds the host through current(), the last one
 * constructed.
 */
#include "web/WebHost.h"

#include <emscripten/emmalloc.h>
#include <emscripten/emscripten.h>
#include <emscripten/heap.h>

#include "rt/Log.h"
#include "web/Bridge.h"

namespace platform::web {

std::optional<rt::MemoryUse> WebHost::memoryUse() {
    rt::MemoryUse m;
    const double free = static_cast<double>(emmalloc_free_dynamic_memory());
    // What is in use is the allocator's heap less its free part, while the total below is the
    // module's whole memory.
    m.inUse = static_cast<double>(emmalloc_dynamic_heap_size()) - free;
    m.total = static_cast<double>(emscripten_get_heap_size());
    m.unused = free;
    return m;
}

double WebHost::measureText(const std::string& utf8, const rt::Font& f) { return measurer_.measureText(utf8, f); }

namespace {
WebHost* running = nullptr;
constexpr int kMaxSide = 4096;

// Reading past the end gives 0, so the header code can look ahead without a bounds check of its
// own.
unsigned byteAt(const std::string& b, size_t i) { return i < b.size() ? static_cast<unsigned char>(b[i]) : 0; }
unsigned be16(const std::string& b, size_t i) { return byteAt(b, i) << 8 | byteAt(b, i + 1); }
unsigned long be32(const std::string& b, size_t i) {
    return static_cast<unsigned long>(be16(b, i)) << 16 | be16(b, i + 2);
}
}  // namespace

void BrowserUrlOpener::open(const std::string& url) { ihw_open_url(url.c_str()); }

void WebHost::keepAwakeChanged(bool on) { ihw_keep_awake(on ? 1 : 0); }
void WebHost::setClipboard(const std::string& text) { ihw_clipboard_write(text.c_str()); }
bool WebHost::canShareText() const { return ihw_can_share() != 0; }
void WebHost::shareText(const std::string& title, const std::string& text) { ihw_share(title.c_str(), text.c_str()); }

// Finds a picture's size without decoding it. False means neither a PNG nor a JPEG header was
// recognised, or a side is 0 or above 4096; width and height are then left alone, though png may
// have been set.
bool pictureSize(const std::string& b, int& width, int& height, bool& png) {
    static const char kPng[] = "\x89PNG\r\n\x1a\n";
    // The 24 bytes are the signature (8), the chunk's length (4) and name (4), then width and
    // height (4 each).
    if (b.size() >= 24 && b.compare(0, 8, kPng, 8) == 0 && b.compare(12, 4, "IHDR") == 0) {
        png = true;
        unsigned long w = be32(b, 16), h = be32(b, 20);
        if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return false;
        width = int(w);
        height = int(h);
        return true;
    }
    if (byteAt(b, 0) != 0xFF || byteAt(b, 1) != 0xD8) return false;
    png = false;
    // JPEG: walk the segments to the frame header (SOF0 to SOF15 but DHT, JPG and DAC).
    size_t i = 2;
    while (i + 9 < b.size()) {
        if (byteAt(b, i) != 0xFF) return false;
        unsigned m = byteAt(b, i + 1);
        // Extra FF bytes may pad a marker, so step one byte and look again.
        if (m == 0xFF) { ++i; continue; }
        // These markers stand alone with no length field after them.
        if (m == 0xD8 || (m >= 0xD0 && m <= 0xD7) || m == 0x01) { i += 2; continue; }
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
            // Marker, length and precision take five bytes; the height comes before the width.
            unsigned h = be16(b, i + 5), w = be16(b, i + 7);
            if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return false;
            width = int(w);
            height = int(h);
            return true;
        }
        if (m == 0xD9 || m == 0xDA) return false;  // image data before any frame header
        // The length counts its own two bytes but not the marker's: a length of 16 at offset 2
        // leads to 20. The step is at least 2, so the walk always ends.
        i += 2 + be16(b, i + 2);
    }
    return false;
}

WebHost::WebHost() { running = this; }
WebHost::~WebHost() {
    if (running == this) running = nullptr;
}
WebHost* WebHost::current() { return running; }

std::shared_ptr<rt::Image> WebHost::decodeImage(const std::string& bytes) {
    int w = 0, h = 0;
    bool png = false;
    if (!pictureSize(bytes, w, h, png)) return nullptr;
    auto img = std::make_shared<rt::Image>();
    img->width = w;
    img->height = h;
    img->pixels = std::vector<std::uint32_t>(size_t(w) * size_t(h), 0u);
    int token = nextToken_++;
    // Registered before the page is called, so the token is known however soon the answer comes.
    decoding_[token] = img;
    ihw_image_decode(token, bytes.data(), int(bytes.size()), w, h);
    return img;
}

void WebHost::pictureDecoded(int token, const std::uint8_t* rgba, int w, int h) {
    auto it = decoding_.find(token);
    if (it == decoding_.end()) return;
    auto img = it->second.lock();
    decoding_.erase(it);
    if (!img) return;  // nobody holds the picture any more
    // The loop below reads four bytes for each pixel of img, so the sizes must agree.
    if (!rgba || w != img->width || h != img->height) {
        rt::logLine("web: the browser could not decode a picture of " + std::to_string(img->width) + "x" +
                    std::to_string(img->height) + "; it stays blank");
        return;
    }
    // Straight RGBA bytes to premultiplied ARGB words.
    for (size_t i = 0; i < img->pixels.size(); ++i) {
        unsigned r = rgba[i * 4], g = rgba[i * 4 + 1], b = rgba[i * 4 + 2], a = rgba[i * 4 + 3];
        // For example, 200 at alpha 128 becomes 200 * 128 / 255 = 100, rounded down.
        r = r * a / 255;
        g = g * a / 255;
        b = b * a / 255;
        img->pixels[i] = std::uint32_t(a) << 24 | r << 16 | g << 8 | b;
    }
    // Reached only when pixels were filled in, not when decoding failed.
    if (onPictureDecoded) onPictureDecoded();
}

}  // namespace platform::web

extern "C" EMSCRIPTEN_KEEPALIVE void ihw_image_decoded(int token, const std::uint8_t* rgba, int width, int height) {
    if (auto* host = platform::web::WebHost::current()) host->pictureDecoded(token, rgba, width, height);
}
