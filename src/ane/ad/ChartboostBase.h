#pragma once
// The common state and "not supported" answers of the Chartboost bridge, and its switches.
#include <optional>
#include <string>

#include "ane/ad/BridgeCore.h"
#include "ane/ad/IChartboost.h"

namespace ane {

class ChartboostBase : public BridgeCore, public IChartboost {
  public:
    static constexpr const char* EXTENSION_ID = "com.vex.ane.ad.chartboost";

    explicit ChartboostBase(const std::string& extensionId = EXTENSION_ID, const std::string& tag = "Chartboost");

    bool supportDevice() const override;
    bool supportedMoreApp() const override { return false; }
    bool supportedInterstitial() const override { return false; }
    void setTesting(const std::optional<std::string>& mark) override;
    void onAdHandler(rt::Event& status) override;
    void dispose() override;
    void setInterstitialKeys(const std::string& appID, const std::optional<std::string>& key = std::nullopt) override;
    bool cacheInterstitial() override { return false; }
    bool showInterstitial() override { return false; }
    bool isInterstitialReady() override { return false; }
    void setMoreAppKeys(const std::string& appID, const std::optional<std::string>& key = std::nullopt) override;
    bool cacheMoreApp() override { return false; }
    bool showMoreApp() override { return false; }
    bool isMoreAppReady() override { return false; }

    // Write-only switches of the native side: the first two only on a supported device, the
    // three extras whenever the extension is open.
    void showLogFromNativeSide(bool on);
    void cacheInterstitialAfterDismissInterstitial(bool on);
    void setAnimationsOff(bool off);
    void displayLoadingViewForMoreApps(bool on);
    void cacheMoreAppsAfterDismissMoreApps(bool on);
};

}  // namespace ane
