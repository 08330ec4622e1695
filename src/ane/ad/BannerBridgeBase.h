#pragma once
// The common state and "not supported" answers of a banner-and-interstitial bridge, and its
// banner init. One template for the families that differ only in names; a family is a traits
// struct: `Size`, `Event`, `FunNames` (the native function names), `extensionId`, `tag` and
// `cacheAfterDismissFunction`. The members are defined in BannerBridgeBaseImpl.h and
// instantiated once per family in that family's Base.cpp.
#include <optional>
#include <string>

#include "ane/ad/BridgeCore.h"
#include "ane/ad/IBannerBridge.h"

namespace ane {

template <class Family>
class BannerBridgeBase : public BridgeCore, public IBannerBridge<typename Family::Size> {
  public:
    using Size = typename Family::Size;
    static constexpr const char* EXTENSION_ID = Family::extensionId;

    explicit BannerBridgeBase(const std::string& extensionId = EXTENSION_ID,
                              const std::string& tag = Family::tag);

    std::optional<Size> lastBannerSize;

    bool supportDevice() const override;
    bool supportedBanner() const override { return false; }
    bool supportedMoreApp() const override { return false; }
    bool supportedInterstitial() const override { return false; }
    void setTesting(const std::optional<std::string>& mark) override;
    void onAdHandler(rt::Event& status) override;
    void dispose() override;
    void setInterstitialKeys(const std::string& appID,
                             const std::optional<std::string>& key = std::nullopt) override;
    bool cacheInterstitial() override { return false; }
    bool showInterstitial() override { return false; }
    bool isInterstitialReady() override { return false; }
    void setBannerKeys(const std::string& appID,
                       const std::optional<std::string>& key = std::nullopt) override;
    void setMoreAppKeys(const std::string& appID, const std::optional<std::string>& key = std::nullopt);
    void showBanner(const Size&, int) override {}
    void showBannerAbsolute(const Size&, double, double) override {}
    void hideBanner() override {}

    // Write-only switch of the native side (sent only on a supported device).
    void showLogFromNativeSide(bool on);

  protected:
    // Sends the native banner init unless no banner keys are set or the size is the last one.
    void initBanner(const Size& size);
    // The native "cache the next interstitial after one is dismissed" switch (sent only on a
    // supported device); each family names its public setter itself.
    void sendCacheAfterDismiss(bool on);
};

}  // namespace ane
