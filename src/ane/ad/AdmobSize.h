#pragma once
// Banner size for the AdMob extension (defaults 320 by 50).
#include "ane/ad/BridgeSize.h"

namespace ane {

struct AdmobSize : BridgeSize<AdmobSize> {
    using BridgeSize::BridgeSize;
};

}  // namespace ane
