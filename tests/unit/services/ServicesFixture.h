#pragma once
// A small host for the service tests: real file or memory stores, real libcurl downloads, an
// audio output and an address opener that record what they were asked.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "native/CurlHttpClient.h"
#include "native/FileStoreBackend.h"
#include "native/MemoryStoreBackend.h"
#include "rt/Log.h"
#include "rt/Runtime.h"

namespace svc_test {

struct RecordingAudio : rt::AudioOut {
    struct Voice {
        std::shared_ptr<const rt::PcmBuffer> buf;
        int loops;
        double volume;
        bool playing = true;
    };
    std::map<int, Voice> voices;
    double master = 1.0;
    int next = 1;
    int play(const std::shared_ptr<const rt::PcmBuffer>& buf, int loops, double volume) override {
        voices[next] = {buf, loops, volume};
        return next++;
    }
    void stop(int v) override { voices[v].playing = false; }
    void setVolume(int v, double vol) override { voices[v].volume = vol; }
    void setMasterVolume(double v) override { master = v; }
    bool isPlaying(int v) const override {
        auto it = voices.find(v);
        return it != voices.end() && it->second.playing;
    }
};

struct RecordingOpener : rt::UrlOpener {
    std::vector<std::string> opened;
    void open(const std::string& url) override { opened.push_back(url); }
};

class TestHost : public rt::Host {
  public:
    // dataDir "" keeps stores in memory.
    explicit TestHost(const std::string& dataDir) {
        if (dataDir.empty())
            stores_ = std::make_unique<platform::native::MemoryStoreBackend>();
        else
            stores_ = std::make_unique<platform::native::FileStoreBackend>(dataDir);
        dir_ = dataDir;
    }
    rt::StoreBackend& stores() override { return *stores_; }
    rt::HttpClient& http() override { return http_; }
    rt::AudioOut& audio() override { return audio_; }
    rt::UrlOpener& urls() override { return opener_; }
    // Stands in for the picture decoder: bytes starting with the PNG signature are a 1x1 image.
    std::shared_ptr<rt::Image> decodeImage(const std::string& bytes) override {
        if (bytes.rfind("\x89PNG", 0) != 0) return nullptr;
        auto img = std::make_shared<rt::Image>();
        img->width = img->height = 1;
        img->pixels = {0xff000000u};
        return img;
    }
    std::string dataDir() const override { return dir_; }

    RecordingAudio audio_;
    RecordingOpener opener_;

  private:
    std::unique_ptr<rt::StoreBackend> stores_;
    platform::native::CurlHttpClient http_;
    std::string dir_;
};

// A fresh temporary folder, removed with everything in it at the end.
std::string makeTempDir();
void removeTree(const std::string& dir);
std::vector<std::string> listDir(const std::string& dir);
void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);

// Lines of the recent log that contain `text`.
int logCount(const std::string& text);

// Starts a runtime on a TestHost; stores in files under a temporary folder when `files`.
class ServicesTest : public ::testing::Test {
  protected:
    explicit ServicesTest(bool files = true) : files_(files) {}
    void SetUp() override;
    void TearDown() override;
    // Runs loop turns until done() or about `seconds` of wall time passed; returns done().
    bool turnUntil(const std::function<bool()>& done, double seconds = 10);
    // Restarts the runtime on the same data folder (a new run of the game).
    void restart();

    std::string dir_;
    std::unique_ptr<TestHost> host_;

  private:
    bool files_;
};

}  // namespace svc_test
