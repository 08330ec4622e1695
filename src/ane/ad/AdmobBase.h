#pragma once
// The common state and "not supported" answers of the AdMob bridge, and its banner init.
#include <optional>
#include <string>

#include "ane/ad/AdmobSize.h"
#include "ane/ad/BridgeCore.h"
#include "ane/ad/IAdmob.h"

namespace ane {

class AdmobBase : public BridgeCore, public IAdmob {
  public:
    static constexpr const char* EXTENSION_ID = "com.vex.ane.ad.admob";

    explicit AdmobBase(const std::string& extensionId = EXTENSION_ID, const std::string& tag = "Admob");

    std::optional<AdmobSize> lastBannerSize;

    bool supportDevice() const override;
    bool supportedBanner() const override { return false; }
    bool supportedMoreApp() const override { return false; }
    bool supportedInterstitial() const override { return false; }
    void setTesting(const std::optional<std::string>& mark) override;
    void onAdHandler(rt::Event& status) override;
    void dispose() override;
    void setInterstitialKeys(const std::string& appID, const std::optional<std::string>& key = std::nullopt) override;
    bool cacheInterstitial() override { return false; }
    bool showInterstitial() override { return false; }
    bool isInterstitialReady() override { return false; }
    void setBannerKeys(const std::string& appID, const std::optional<std::string>& key = std::nullopt) override;
    void setMoreAppKeys(const std::string& appID, const std::optional<std::string>& key = std::nullopt);
    void showBanner(const AdmobSize&, int) override {}
    void showBannerAbsolute(const AdmobSize&, double, double) override {}
    void hideBanner() override {}

    // Write-only switches of the native side (sent only on a supported device).
    void showLogFromNativeSide(bool on);
    void setCacheInterstitialAfterDismissInterstitial(bool on);

  protected:
    // Sends the native banner init unless no banner keys are set or the size is the last one.
    void initBanner(const AdmobSize& size);
};

}  // namespace ane
