#pragma once
// One stand-in ad network (AdMob, InMobi, Chartboost, Baidu): banners, interstitials and the
// more-apps page, served after the configured delay and answered with the status codes a real
// extension sends, plus "LOGGING" lines while native logging is on.
#include <memory>

#include "rt/Extension.h"

namespace platform::extensions {

// The native function names of one network; an empty name is a function it does not have.
// Constant texts: the four networks' tables are data, not code that builds strings.
struct AdNetworkProtocol {
    const char* network = "";  // shown on the test ads
    const char *initBanner = "", *showBanner = "", *showBannerAbsolute = "", *hideBanner = "";
    const char *initInterstitial = "", *cacheInterstitial = "", *showInterstitial = "", *isInterstitialReady = "";
    const char *cacheMoreApp = "", *showMoreApp = "", *isMoreAppReady = "";
    const char *showLog = "", *cacheInterstitialAfterDismiss = "";
    const char *setAnimationsOff = "", *displayLoadingViewForMoreApps = "", *cacheMoreAppsAfterDismiss = "";
    // Baidu: keys come in one call, and the show calls lead with the size (width, height).
    const char* setKeys = "";
    bool sizeInShowCalls = false;

    static const AdNetworkProtocol& admob();
    static const AdNetworkProtocol& inmobi();
    static const AdNetworkProtocol& chartboost();
    static const AdNetworkProtocol& baidu();
};

class AdNetworkStandIn : public rt::ExtensionImpl {
  public:
    // Keeps a reference: the protocol is one of the four constant rows returned below.
    explicit AdNetworkStandIn(const AdNetworkProtocol& protocol);
    ~AdNetworkStandIn() override;
    void attach(Emit emit) override;
    rt::Json call(const std::string& function, const std::vector<rt::Json>& args) override;
    void dispose() override;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace platform::extensions
