#pragma once
// One stand-in ad network (AdMob, InMobi, Chartboost, Baidu): banners, interstitials and the
// more-apps page, served after the configured delay and answered with the status codes a real
// extension sends, plus "LOGGING" lines while native logging is on.
#include <memory>
#include <string>

#include "rt/Extension.h"

namespace platform::extensions {

// The native function names of one network; an empty name is a function it does not have.
struct AdNetworkProtocol {
    std::string network;  // shown on the test ads
    std::string initBanner, showBanner, showBannerAbsolute, hideBanner;
    std::string initInterstitial, cacheInterstitial, showInterstitial, isInterstitialReady;
    std::string cacheMoreApp, showMoreApp, isMoreAppReady;
    std::string showLog, cacheInterstitialAfterDismiss;
    std::string setAnimationsOff, displayLoadingViewForMoreApps, cacheMoreAppsAfterDismiss;
    // Baidu: keys come in one call, and the show calls lead with the size (width, height).
    std::string setKeys;
    bool sizeInShowCalls = false;

    static AdNetworkProtocol admob();
    static AdNetworkProtocol inmobi();
    static AdNetworkProtocol chartboost();
    static AdNetworkProtocol baidu();
};

class AdNetworkStandIn : public rt::ExtensionImpl {
  public:
    explicit AdNetworkStandIn(AdNetworkProtocol protocol);
    ~AdNetworkStandIn() override;
    void attach(Emit emit) override;
    rt::Json call(const std::string& function, const std::vector<rt::Json>& args) override;
    void dispose() override;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace platform::extensions
