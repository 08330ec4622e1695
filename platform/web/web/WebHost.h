#pragma once
// The browser host: localStorage stores, fetch downloads, Web Audio, window.open for addresses.
// Pictures are not decoded here (the browser decodes only asynchronously): decodeImage answers
// nullptr with one log line, so a downloaded picture fails as an IoError and the game goes on.
#include "rt/Host.h"
#include "web/FetchHttpClient.h"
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

    FetchHttpClient& fetch() { return http_; }

  private:
    WebStores stores_;
    FetchHttpClient http_;
    WebAudioOut audio_;
    BrowserUrlOpener urls_;
};

}  // namespace platform::web
