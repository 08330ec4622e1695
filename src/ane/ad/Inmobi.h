#pragma once
// The InMobi bridge: banners and interstitials through the InMobi extension. One instance, made on
// the first getInstance(); dispose() closes it and the next getInstance() opens a new one.
#include <memory>

#include "ane/ad/InmobiBase.h"

namespace ane {

class Inmobi : public InmobiBase {
  public:
    static std::shared_ptr<Inmobi> getInstance();
    // Drops the instance (disposed) so a test starts fresh.
    static void resetForTest();

    static inline const InmobiSize BANNER{320, 50};
    static inline const InmobiSize IAB_MRECT{300, 250};
    static inline const InmobiSize IPAD_BANNER{468, 60};
    static inline const InmobiSize IPAD_LEADERBOARD{728, 90};
    static inline const InmobiSize TABLE_LANDSCAPE{120, 600};

    bool hasInterstitialInited = false;

    bool supportedBanner() const override { return supportDevice(); }
    bool supportedMoreApp() const override { return false; }
    bool supportedInterstitial() const override { return supportDevice(); }
    bool cacheInterstitial() override;
    bool showInterstitial() override;
    bool isInterstitialReady() override;
    void showBanner(const InmobiSize& size, int position) override;
    void showBannerAbsolute(const InmobiSize& size, double x, double y) override;
    void hideBanner() override;
    void dispose() override;

  private:
    Inmobi() = default;
    void initInterstitialOnce();
};

}  // namespace ane
