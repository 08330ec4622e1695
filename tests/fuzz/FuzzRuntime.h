#pragma once
// A headless runtime for the fuzz targets: scripted HTTP, stores in memory (or a data folder),
// the settings of a Google Play build, and scripted ad networks whose status events the target
// sends. Started once per process and started again on demand (to drop accumulated state).
#include <map>
#include <memory>
#include <string>

#include "platform/headless/HeadlessHost.h"
#include "rt/Extension.h"

namespace fuzzsupport {

inline constexpr const char* ADMOB_ID = "com.vex.ane.ad.admob";
inline constexpr const char* INMOBI_ID = "com.vex.ane.ad.inmobi";
inline constexpr const char* CHARTBOOST_ID = "com.vex.ane.ad.chartboost";
inline constexpr const char* ADCOLONY_ID = "com.vex.ane.video.adcolony";

struct FuzzRuntime {
    // dataDir "" keeps stores in memory.
    explicit FuzzRuntime(const std::string& dataDir = "");
    ~FuzzRuntime();
    void restart();
    platform::headless::HeadlessHost& host() { return *host_; }
    // Sends a status event from a scripted network (delivered in the next turn); false when
    // that network's extension is not open.
    bool send(const std::string& extensionId, const std::string& code, const std::string& level);

  private:
    void start();
    void stop();
    std::string dataDir_;
    std::unique_ptr<platform::headless::HeadlessHost> host_;
};

// Splits data into up to n pieces at each '\n' (the last piece keeps the rest).
std::string piece(const std::string& data, int index);

}  // namespace fuzzsupport
