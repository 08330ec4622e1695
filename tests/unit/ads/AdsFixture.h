#pragma once
// Fixture of the ad tests: a headless runtime with scripted ad networks in place of the native
// extensions (each answers "is an ad ready" as the test says and sends the status codes the
// test asks for), a settings store name, the device language, and exact random draws.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/model/AdManifest.h"
#include "rt/Extension.h"
#include "rt/Json.h"
#include "support/Headless.h"

namespace adstest {

inline constexpr const char* ADMOB_ID = "com.vex.ane.ad.admob";
inline constexpr const char* INMOBI_ID = "com.vex.ane.ad.inmobi";
inline constexpr const char* CHARTBOOST_ID = "com.vex.ane.ad.chartboost";
inline constexpr const char* BAIDU_ID = "com.vex.ane.ad.baidu";
inline constexpr const char* ADCOLONY_ID = "com.vex.ane.video.adcolony";

// One scripted network: its ready answer, and a way to send it status events.
struct ScriptedNetwork {
    bool ready = false;
    bool supported = true;  // the video package's own support answer
    rt::ExtensionImpl::Emit emit;
    void send(const std::string& code, const std::string& level = "") {
        if (emit) emit(code, level);
    }
};

class AdsTest : public support::HeadlessTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    ScriptedNetwork& net(const std::string& id) { return nets_[id]; }
    // Native calls of one function of one extension, oldest first.
    std::vector<std::vector<rt::Json>> calls(const std::string& id, const std::string& function) const;
    int count(const std::string& id, const std::string& function) const {
        return static_cast<int>(calls(id, function).size());
    }
    // A manifest record with the build's defaults and these members applied.
    static std::shared_ptr<ads::AdManifest> manifest(const rt::Json& members = rt::Json::object());
    // Puts the record in the settings and starts both ad managers with it.
    void startManagers(const std::shared_ptr<ads::AdManifest>& m);
    // The next draws of both managers (fractions in [0, 1)).
    void drawSequence(std::vector<double> fractions);
    // Delivers the queued status events (one loop turn).
    void deliver() { host().turn(); }
    static bool logged(const std::string& text);

    std::map<std::string, ScriptedNetwork> nets_;
    std::shared_ptr<std::deque<double>> draws_ = std::make_shared<std::deque<double>>();
};

// A real HTTP server on 127.0.0.1 (python3 -m http.server) over a fresh folder.
class LoopbackServer {
  public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    // Writes a file under the served folder (folders made as needed).
    void put(const std::string& relPath, const std::string& text);
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int port() const { return port_; }
    bool running() const { return port_ > 0; }

  private:
    std::string dir_;
    int pid_ = -1;
    int port_ = 0;
    int outFd_ = -1;
};

}  // namespace adstest
