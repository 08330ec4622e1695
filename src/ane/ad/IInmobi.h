#pragma once
// The public operations of the InMobi bridge.
#include <optional>
#include <string>

#include "ane/ad/InmobiSize.h"
#include "rt/Events.h"

namespace ane {

class IInmobi {
  public:
    virtual ~IInmobi() = default;
    virtual bool supportDevice() const = 0;
    virtual bool supportedBanner() const = 0;
    virtual bool supportedMoreApp() const = 0;
    virtual bool supportedInterstitial() const = 0;
    virtual void setTesting(const std::optional<std::string>& mark) = 0;
    virtual void onAdHandler(rt::Event& status) = 0;
    virtual void dispose() = 0;
    virtual void setInterstitialKeys(const std::string& appID, const std::optional<std::string>& key = std::nullopt) = 0;
    virtual bool cacheInterstitial() = 0;
    virtual bool showInterstitial() = 0;
    virtual bool isInterstitialReady() = 0;
    virtual void setBannerKeys(const std::string& appID, const std::optional<std::string>& key = std::nullopt) = 0;
    virtual void showBanner(const InmobiSize& size, int position) = 0;
    virtual void showBannerAbsolute(const InmobiSize& size, double x, double y) = 0;
    virtual void hideBanner() = 0;
};

}  // namespace ane
