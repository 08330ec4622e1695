#pragma once
// The AdMob bridge: banners and interstitials through the AdMob extension. One instance, made on
// the first getInstance(); dispose() closes it and the next getInstance() opens a new one.
#include <memory>

#include "ane/ad/AdmobBase.h"

namespace ane {

class Admob : public AdmobBase {
  public:
    static std::shared_ptr<Admob> getInstance();
    // Drops the instance (disposed) so a test starts fresh.
    static void resetForTest();

    static inline const AdmobSize BANNER{320, 50};
    static inline const AdmobSize IAB_MRECT{300, 250};
    static inline const AdmobSize IAB_BANNER{468, 60};
    static inline const AdmobSize IAB_LEADERBOARD{728, 90};
    static inline const AdmobSize SMART_BANNER{-1, -2};
    static inline const AdmobSize IAB_WIDE_SKYSCRAPER{160, 600};
    static inline const AdmobSize IPHONE_LANDSCAPE{480, 32};
    static inline const AdmobSize IPAD_PORTRAIT{769, 90};
    static inline const AdmobSize IPAD_LANDSCAPE{1024, 90};

    bool hasInterstitialInited = false;

    bool supportedBanner() const override { return supportDevice(); }
    bool supportedMoreApp() const override { return false; }
    bool supportedInterstitial() const override { return supportDevice(); }
    bool cacheInterstitial() override;
    bool showInterstitial() override;
    bool isInterstitialReady() override;
    void showBanner(const AdmobSize& size, int position) override;
    void showBannerAbsolute(const AdmobSize& size, double x, double y) override;
    void hideBanner() override;
    void onAdHandler(rt::Event& status) override;
    void dispose() override;

  private:
    Admob() = default;
    void initInterstitialOnce();
};

}  // namespace ane
