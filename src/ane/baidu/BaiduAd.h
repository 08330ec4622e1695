#pragma once
// The Baidu ad package: one instance that opens the Baidu extension and reports its loads,
// failures, shows and dismissals as app events named by the status codes (data = level text).
#include <memory>
#include <string>

#include "ane/ad/BannerPositions.h"
#include "ane/ad/BridgeCore.h"
#include "ane/baidu/BaiduSize.h"

namespace ane {

class BaiduAd : public BridgeCore {
  public:
    static constexpr const char* EXTENSION_ID = "com.vex.ane.ad.baidu";
    static constexpr int BOTTOM_CENTER = BannerPositions::BOTTOM_CENTER;

    static inline const BaiduSize BANNER{320, 50};
    static inline const BaiduSize IAB_BANNER{468, 60};
    static inline const BaiduSize IAB_LEADERBOARD{728, 90};
    static inline const BaiduSize IAB_MRECT{300, 250};

    static std::shared_ptr<BaiduAd> getInstance();
    static void resetForTest();

    // The extension is open on an iOS or Android device.
    bool isSupported() const { return commonSupportDevice(); }
    void setKeys(const std::string& appId, const std::string& adId);
    bool isInterstitialReady();
    void cacheInterstitial();
    void showInterstitial();
    void showBanner(const BaiduSize& size, int position = BOTTOM_CENTER);
    void showBannerAbsolute(const BaiduSize& size, double x, double y);
    void hideBanner();

    void onAdHandler(rt::Event& status) override;

  private:
    BaiduAd();
};

}  // namespace ane
