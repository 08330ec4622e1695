#pragma once
// The browser host: localStorage stores, fetch downloads, Web Audio, window.open for addresses,
// the clipboard and the browser's share sheet.
// Pictures: the browser decodes only asynchronously, so decodeImage reads the size from the PNG
// or JPEG header and answers a transparent picture of that size at once; its pixels are filled
// in when the browser has decoded it (onPictureDecoded then asks for a full redraw). Bytes that
// are no PNG or JPEG give nullptr, as on the other hosts.
#include "rt/Function.h"
#include <map>

#include "rt/Host.h"
#include "web/FetchHttpClient.h"
#include "web/WebCanvas.h"
#include "web/WebAudioOut.h"
#include "web/WebStores.h"

namespace platform::web {

class BrowserUrlOpener : public rt::UrlOpener {
  public:
    void open(const std::string& url) override;
};

class WebHost : public rt::Host {
  public:
    rt::StoreBackend& stores() override { return stores_; }
    rt::HttpClient& http() override { return http_; }
    rt::AudioOut& audio() override { return audio_; }
    rt::UrlOpener& urls() override { return urls_; }
    std::shared_ptr<rt::Image> decodeImage(const std::string& bytes) override;
    void keepAwakeChanged(bool on) override;
    // The wasm heap: what the allocator handed out, the whole heap, and its free part.
    std::optional<rt::MemoryUse> memoryUse() override;
    double measureText(const std::string& utf8, const rt::Font& f) override;
    // The browser's clipboard, and its own share sheet where it has one (navigator.share);
    // both are called from a tap's turn, which the browser counts as the player's gesture.
    void setClipboard(const std::string& text) override;
    bool canShareText() const override;
    void shareText(const std::string& title, const std::string& text) override;

    FetchHttpClient& fetch() { return http_; }

    // The browser's answer to a decode (rgba null: it failed).
    void pictureDecoded(int token, const std::uint8_t* rgba, int width, int height);
    rt::Function<void()> onPictureDecoded;
    static WebHost* current();
    WebHost();
    ~WebHost() override;

  private:
    WebStores stores_;
    FetchHttpClient http_;
    WebAudioOut audio_;
    BrowserUrlOpener urls_;
    std::map<int, std::weak_ptr<rt::Image>> decoding_;
    int nextToken_ = 1;
    // Measures only: its drawing commands go nowhere.
    WebCanvas measurer_{std::make_shared<CommandBuffer>(), 0};
};

// Width and height from a PNG or JPEG header; false for anything else.
bool pictureSize(const std::string& bytes, int& width, int& height, bool& png);

}  // namespace platform::web
