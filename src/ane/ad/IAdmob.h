#pragma once
// The public operations of the AdMob bridge.
#include "ane/ad/AdmobSize.h"
#include "ane/ad/IBannerBridge.h"

namespace ane {

using IAdmob = IBannerBridge<AdmobSize>;

}  // namespace ane
