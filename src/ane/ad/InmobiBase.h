#pragma once
// The common state and "not supported" answers of the InMobi bridge, and its banner init: the
// banner bridge template for the InMobi family, plus the family's own name of one switch.
#include "ane/ad/BannerBridgeBase.h"
#include "ane/ad/IInmobi.h"
#include "ane/ad/InmobiEvent.h"
#include "ane/ad/InmobiFunNames.h"
#include "ane/ad/InmobiSize.h"

namespace ane {

struct InmobiFamily {
    using Size = InmobiSize;
    using Event = InmobiEvent;
    using FunNames = InmobiFunNames;
    static constexpr const char* extensionId = "com.vex.ane.ad.inmobi";
    static constexpr const char* tag = "Inmobi";
    static constexpr const char* cacheAfterDismissFunction =
        InmobiFunNames::cacheInterstitialAfterDismissInterstitial;
};

extern template class BannerBridgeBase<InmobiFamily>;

class InmobiBase : public BannerBridgeBase<InmobiFamily> {
  public:
    using BannerBridgeBase::BannerBridgeBase;

    // Write-only switch of the native side (sent only on a supported device).
    void cacheInterstitialAfterDismissInterstitial(bool on) { sendCacheAfterDismiss(on); }
};

}  // namespace ane
