#pragma once
// AdMob through the app's AdMob bridge: banners and interstitials.
#include <memory>
#include <vector>

#include "ads/AdNetworkAdapter.h"

namespace ane { class Admob; }

namespace ads {

class AdAdmob : public AdNetworkAdapter {
  public:
    // Banner sizes by AdSize slot, filled when an adapter starts.
    static std::vector<AdSize> sizes;

    explicit AdAdmob(std::shared_ptr<AdManifest> manifest);
    void updateManifest() override;
    void showInterstitial_wrap_native() override;

  protected:
    bool networkReady() override;
    void networkCache() override;
    void _init() override;
    void _showBanner() override;
    void _showBanner320_50() override;
    void _showBannerAbsolute(double x, double y) override;
    void _showBannerAbsolute320_50(double x, double y) override;
    void _hideBanner() override;

  private:
    std::shared_ptr<ane::Admob> net_;
};

}  // namespace ads
