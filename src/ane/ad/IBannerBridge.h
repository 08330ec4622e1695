/*
 * Lets callers drive a banner-and-interstitial bridge without knowing its class; the AdMob and
 * InMobi interfaces are this template with their own size type. Keys are meant to be set before
 * the first request, and dispose() ends the use of the object.
 */
#pragma once
// The public operations of a banner-and-interstitial bridge, for one family's banner size type.
#include <optional>
#include <string>

#include "rt/Events.h"

namespace ane {

template <class Size>
class IBannerBridge {
  public:
    virtual ~IBannerBridge() = default;
    virtual bool supportDevice() const = 0;
    virtual bool supportedBanner() const = 0;
    virtual bool supportedMoreApp() const = 0;
    virtual bool supportedInterstitial() const = 0;
    virtual void setTesting(const std::optional<std::string>& mark) = 0;
    virtual void onAdHandler(rt::Event& status) = 0;
    virtual void dispose() = 0;
    virtual void setInterstitialKeys(const std::string& appID,
                                     const std::optional<std::string>& key = std::nullopt) = 0;
    // In the InMobi bridge true means the request was passed on, not that an ad has loaded.
    virtual bool cacheInterstitial() = 0;
    virtual bool showInterstitial() = 0;
    virtual bool isInterstitialReady() = 0;
    virtual void setBannerKeys(const std::string& appID,
                               const std::optional<std::string>& key = std::nullopt) = 0;
    // position is an anchor code from BannerPositions, such as 8 for the bottom centre.
    virtual void showBanner(const Size& size, int position) = 0;
    virtual void showBannerAbsolute(const Size& size, double x, double y) = 0;
    virtual void hideBanner() = 0;
};

}  // namespace ane
