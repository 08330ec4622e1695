#pragma once
// The common state and "not supported" answers of the AdMob bridge, and its banner init: the
// banner bridge template for the AdMob family, plus the family's own name of one switch.
#include "ane/ad/AdmobEvent.h"
#include "ane/ad/AdmobFunNames.h"
#include "ane/ad/AdmobSize.h"
#include "ane/ad/BannerBridgeBase.h"
#include "ane/ad/IAdmob.h"

namespace ane {

struct AdmobFamily {
    using Size = AdmobSize;
    using Event = AdmobEvent;
    using FunNames = AdmobFunNames;
    static constexpr const char* extensionId = "com.vex.ane.ad.admob";
    static constexpr const char* tag = "Admob";
    static constexpr const char* cacheAfterDismissFunction =
        AdmobFunNames::setCacheInterstitialAfterDismissInterstitial;
};

extern template class BannerBridgeBase<AdmobFamily>;

class AdmobBase : public BannerBridgeBase<AdmobFamily> {
  public:
    using BannerBridgeBase::BannerBridgeBase;

    // Write-only switch of the native side (sent only on a supported device).
    void setCacheInterstitialAfterDismissInterstitial(bool on) { sendCacheAfterDismiss(on); }
};

}  // namespace ane
