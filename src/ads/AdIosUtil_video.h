#pragma once
// The manager of video ads (AdColony), on the same design as the banner and interstitial one.
#include <memory>
#include <string>

#include "ads/AdManagerCore.h"

namespace ads {

class AdIosUtil_video : public AdManagerCore {
  public:
    static AdIosUtil_video& getInstance();
    static bool is_can_show_banner;
    static bool is_banner_hide_when_show_video_ad;
    static void resetForTest();

    AdIosUtil_video();

  protected:
    AdBasePtr makeAdapter(const std::string& word, const std::shared_ptr<AdManifest>& m) override;
    bool bannerSmallForm(bool callerSmall) const override { return callerSmall; }
    bool canShowBanner() const override { return is_can_show_banner; }
    bool bannerHeldForVideo() const override { return is_banner_hide_when_show_video_ad; }
    bool logsInterstitialRequests() const override { return true; }
};

}  // namespace ads
