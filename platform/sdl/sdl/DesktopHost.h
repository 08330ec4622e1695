#pragma once
// The desktop host: file stores in the data folder (memory stores when there is none), libcurl
// downloads, SDL2_mixer sound, xdg-open for addresses, Cairo picture decoding, the SDL
// clipboard and the screen saver switch for keep-awake.
#include <memory>
#include <string>

#include "rt/Host.h"
#include "sdl/MixerAudio.h"

namespace platform::sdl {

class DesktopHost : public rt::Host {
  public:
    // dataDir "" keeps stores in memory for this run.
    explicit DesktopHost(std::string dataDir);
    ~DesktopHost() override;

    rt::StoreBackend& stores() override { return *stores_; }
    rt::HttpClient& http() override { return *http_; }
    rt::AudioOut& audio() override { return audio_; }
    rt::UrlOpener& urls() override { return *urls_; }
    std::shared_ptr<rt::Image> decodeImage(const std::string& bytes) override;
    void setClipboard(const std::string& text) override;
    void keepAwakeChanged(bool on) override;
    std::string dataDir() const override { return dataDir_; }
    std::shared_ptr<rt::Image> renderStageImage(int w, int h) override;
    std::string encodeJpeg(const rt::Image& img, int quality) override;
    std::optional<rt::MemoryUse> memoryUse() override;
    double measureText(const std::string& utf8, const rt::Font& f) override;

    MixerAudio& mixer() { return audio_; }

  private:
    std::string dataDir_;
    std::unique_ptr<rt::StoreBackend> stores_;
    std::unique_ptr<rt::HttpClient> http_;
    std::unique_ptr<rt::UrlOpener> urls_;
    MixerAudio audio_;
    std::unique_ptr<rt::Layer> measurer_;  // a one-pixel surface whose canvas measures text
};

}  // namespace platform::sdl
