#pragma once
// The headless host: a virtual clock that moves only in advance(), stores in memory or in a data
// folder, real HTTP through libcurl (or a scripted client), a null audio output that keeps time
// on the virtual clock, a recording address opener, and PNG screenshots through Cairo.
// Implements: every rt::Host service. Does not implement: a window, real sound, opening addresses.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/NullAudioOut.h"
#include "platform/headless/ScriptedHttpClient.h"
#include "rt/Geometry.h"
#include "rt/Host.h"

namespace platform::headless {

struct HeadlessOptions {
    std::string dataDir;  // "" = stores in memory
    bool realHttp = true; // false: the scripted client (tests plant answers with http().respond)
    // false: the data folder is scratch, deleted after the run; store files are still replaced
    // whole through a rename but never synced to disk.
    bool syncStores = true;
};

// Records addresses instead of opening them.
class RecordingUrlOpener : public rt::UrlOpener {
  public:
    void open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

class HeadlessHost : public rt::Host {
  public:
    static constexpr int kStagePixelWidth = static_cast<int>(rt::kStageWidth);
    static constexpr int kStagePixelHeight = static_cast<int>(rt::kStageHeight);
    explicit HeadlessHost(HeadlessOptions o = {});
    ~HeadlessHost() override;

    rt::StoreBackend& stores() override;
    rt::HttpClient& http() override;
    rt::AudioOut& audio() override { return audio_; }
    rt::UrlOpener& urls() override { return urls_; }
    std::shared_ptr<rt::Image> decodeImage(const std::string& bytes) override;
    void setClipboard(const std::string& text) override { clipboard = text; }
    bool canShareText() const override { return shareSheet; }
    void shareText(const std::string& title, const std::string& text) override { sheetShares.push_back({title, text}); }
    void keepAwakeChanged(bool on) override { keepAwake = on; }
    std::string dataDir() const override { return opts_.dataDir; }
    std::shared_ptr<rt::Image> renderStageImage(int w, int h) override;
    std::string encodeJpeg(const rt::Image& img, int quality) override;
    std::optional<rt::MemoryUse> memoryUse() override;
    double measureText(const std::string& utf8, const rt::Font& f) override;

    // Runs the loop turns at every due moment (timers, frames, tween ends) up to now + ms, in
    // time order. While downloads are in flight each turn also waits a little real time for them.
    void advance(double ms);
    // One turn of zero length (posted input, due work).
    void turn();
    // The stage rendered at w by h pixels (by default one a stage unit), written as PNG; false
    // without the Cairo backend.
    bool screenshot(const std::string& pngPath, int w = kStagePixelWidth, int h = kStagePixelHeight);
    // The stage rendered into a picture (nullopt without the Cairo backend).
    std::optional<rt::Image> render(int w = kStagePixelWidth, int h = kStagePixelHeight);

    NullAudioOut& nullAudio() { return audio_; }
    RecordingUrlOpener& recordingUrls() { return urls_; }
    // The scripted client (the one in use when realHttp is false).
    ScriptedHttpClient& scriptedHttp() { return scripted_; }
    const HeadlessOptions& options() const { return opts_; }

    std::string clipboard;
    // A system share sheet for tests (off by default) and what was handed to it (title, text).
    bool shareSheet = false;
    std::vector<std::pair<std::string, std::string>> sheetShares;
    bool keepAwake = false;

  private:
    HeadlessOptions opts_;
    std::unique_ptr<rt::StoreBackend> stores_;
    std::unique_ptr<rt::HttpClient> realHttp_;
    ScriptedHttpClient scripted_;
    NullAudioOut audio_;
    RecordingUrlOpener urls_;
    std::unique_ptr<rt::Layer> measurer_;  // a one-pixel surface whose canvas measures text
};

}  // namespace platform::headless
