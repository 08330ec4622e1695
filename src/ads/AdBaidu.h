/*
 * Declares the adapter that puts the Baidu package behind the common ad interface, overriding the
 * network's own steps while AdBase keeps the switches and limits.
 */
#pragma once
// Baidu through the Baidu ad package: banners (always bottom centre) and interstitials.
#include <memory>
#include <vector>

#include "ads/AdNetworkAdapter.h"

namespace ane { class BaiduAd; }

namespace ads {

class AdBaidu : public AdNetworkAdapter {
  public:
    // One table shared by the adapters of this class, empty until _init() runs.
    static std::vector<AdSize> sizes;

    explicit AdBaidu(std::shared_ptr<AdManifest> manifest);
    void updateManifest() override;
    void showInterstitial_wrap_native() override;

  protected:
    bool networkReady() override;
    void networkCache() override;
    void showOnFirstLoad() override;
    void _init() override;
    void _showBanner() override;
    void _showBanner320_50() override;
    void _showBannerAbsolute(double x, double y) override;
    void _showBannerAbsolute320_50(double x, double y) override;
    void _hideBanner() override;

  private:
    // Also handed to the base as the source of ad events.
    std::shared_ptr<ane::BaiduAd> net_;
};

}  // namespace ads
