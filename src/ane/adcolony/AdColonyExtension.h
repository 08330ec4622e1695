#pragma once
// The AdColony video package: each object opens the extension and re-sends its status events
// (rt::ev::Status with code and level) to its own listeners.
#include <memory>
#include <string>

#include "rt/Events.h"
#include "rt/Extension.h"

namespace ane {

class AdColonyExtension : public rt::EventDispatcher {
  public:
    static constexpr const char* EXTENSION_ID = "com.vex.ane.video.adcolony";
    static constexpr const char* LEVEL = "AdColony";

    AdColonyExtension();
    ~AdColonyExtension() override;
    AdColonyExtension(const AdColonyExtension&) = delete;
    AdColonyExtension& operator=(const AdColonyExtension&) = delete;

    // The extension opened and says it runs on this device.
    bool isSupported();
    void configure(const std::string& appVersion, const std::string& appId, const std::string& zoneId);
    bool isVideoAvailable(const std::string& zoneId);
    void showVideoAd(const std::string& zoneId);
    void cancelAd(const std::string& zoneId);
    void dispose();

  private:
    std::shared_ptr<rt::ExtensionContext> ext_;
    rt::ListenerId listener_ = 0;
};

}  // namespace ane
