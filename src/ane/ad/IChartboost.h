/*
 * Lets callers drive the Chartboost bridge without knowing its class: set the keys, cache, ask
 * whether an ad is ready, show, and finally dispose. Results of the ads themselves arrive later as
 * status events.
 */
#pragma once
// The public operations of the Chartboost bridge (interstitials and the more-apps page).
#include <optional>
#include <string>

#include "rt/Events.h"

namespace ane {

class IChartboost {
  public:
    virtual ~IChartboost() = default;
    virtual bool supportDevice() const = 0;
    virtual bool supportedMoreApp() const = 0;
    virtual bool supportedInterstitial() const = 0;
    virtual void setTesting(const std::optional<std::string>& mark) = 0;
    virtual void onAdHandler(rt::Event& status) = 0;
    virtual void dispose() = 0;
    virtual void setInterstitialKeys(const std::string& appID, const std::optional<std::string>& key = std::nullopt) = 0;
    // True means the device is supported and the request was passed on, not that an ad has loaded.
    virtual bool cacheInterstitial() = 0;
    virtual bool showInterstitial() = 0;
    virtual bool isInterstitialReady() = 0;
    virtual void setMoreAppKeys(const std::string& appID, const std::optional<std::string>& key = std::nullopt) = 0;
    virtual bool cacheMoreApp() = 0;
    virtual bool showMoreApp() = 0;
    virtual bool isMoreAppReady() = 0;
};

}  // namespace ane
