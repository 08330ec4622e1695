#pragma once
// What a backend gives the runtime. Each executable builds one Host in its main and hands it to
// Runtime::start; the system never sees a backend.
#include <memory>
#include <optional>
#include <string>

#include "rt/App.h"
#include "rt/Http.h"
#include "rt/Sound.h"
#include "rt/Store.h"

namespace rt {

// The process's own memory, in bytes.
struct MemoryUse {
    double inUse = 0;   // handed out by the allocator (what the program uses)
    double total = 0;   // the process's private memory (web: the whole wasm heap)
    double unused = 0;  // held by the allocator but free
};

class Host {
  public:
    virtual ~Host() = default;
    virtual StoreBackend& stores() = 0;
    virtual HttpClient& http() = 0;
    virtual AudioOut& audio() = 0;
    virtual UrlOpener& urls() = 0;
    // Decodes PNG or JPEG bytes; nullptr when they are no picture.
    virtual std::shared_ptr<Image> decodeImage(const std::string& bytes) = 0;
    // The clipboard (desktop share).
    virtual void setClipboard(const std::string&) {}
    // The system's own share sheet (a browser's), for a text the player chose to share: whether
    // there is one, and handing it a title and a text.
    virtual bool canShareText() const { return false; }
    virtual void shareText(const std::string&, const std::string&) {}
    // Keep-awake changed (desktop: screen saver off).
    virtual void keepAwakeChanged(bool) {}
    // The data folder (file stores, analytics lines); "" when there is none (web).
    virtual std::string dataDir() const { return ""; }
    // The stage and the overlay drawn into a picture of w by h pixels over a transparent
    // background; nullptr when this host cannot draw offscreen.
    virtual std::shared_ptr<Image> renderStageImage(int, int) { return nullptr; }
    // A picture as JPEG bytes at quality 1..100; "" when this host has no JPEG encoder.
    virtual std::string encodeJpeg(const Image&, int) { return ""; }
    // The process's memory now; none when this host cannot tell.
    virtual std::optional<MemoryUse> memoryUse() { return std::nullopt; }
    // Width of one line of text in a font, in stage units; below 0 when this host cannot tell.
    virtual double measureText(const std::string&, const Font&) { return -1; }
};

}  // namespace rt
