/*
 * Compiles the banner bridge members once for the AdMob family; the extern template in AdmobBase.h
 * relies on this copy at link time.
 */
#include "ane/ad/AdmobBase.h"

#include "ane/ad/BannerBridgeBaseImpl.h"

namespace ane {

template class BannerBridgeBase<AdmobFamily>;

}  // namespace ane
