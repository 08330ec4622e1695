#pragma once
// Chartboost through the app's Chartboost bridge: interstitials and the more-apps page, no banners.
#include <memory>

#include "ads/AdNetworkAdapter.h"

namespace ane { class Chartboost; }

namespace ads {

class AdChartboost : public AdNetworkAdapter {
  public:
    explicit AdChartboost(std::shared_ptr<AdManifest> manifest);
    void updateManifest() override;
    void showInterstitial_wrap_native() override;
    void cacheMoreApps();
    void showMoreApps();
    bool isMoreAppReady();

  protected:
    bool networkReady() override;
    void networkCache() override;
    void showOnFirstLoad() override;
    void _init() override;

  private:
    void handKeysOver();
    std::shared_ptr<ane::Chartboost> net_;
};

}  // namespace ads
