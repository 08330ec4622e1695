#pragma once
// The one manager of banner and interstitial ads: AdMob, InMobi, Baidu and Chartboost.
#include <memory>
#include <string>

#include "ads/AdManagerCore.h"

namespace ads {

class AdIosUtil : public AdManagerCore {
  public:
    static AdIosUtil& getInstance();
    // When false, showBannerAd requests nothing.
    static bool is_can_show_banner;
    // Set by the video adapter while a video plays: no banner is requested meanwhile.
    static bool is_banner_hide_when_show_video_ad;

    // Drops the instance and the static flags (a fresh run in tests).
    static void resetForTest();

    AdIosUtil();

  protected:
    AdBasePtr makeAdapter(const std::string& word, const std::shared_ptr<AdManifest>& m) override;
    bool bannerSmallForm(bool callerSmall) const override;
    bool canShowBanner() const override { return is_can_show_banner; }
    bool bannerHeldForVideo() const override { return is_banner_hide_when_show_video_ad; }
};

}  // namespace ads
