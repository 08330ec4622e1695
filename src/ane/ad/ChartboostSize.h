#pragma once
// Banner size for the Chartboost extension (defaults 320 by 50).
#include "ane/ad/BridgeSize.h"

namespace ane {

struct ChartboostSize : BridgeSize<ChartboostSize> {
    using BridgeSize::BridgeSize;
};

}  // namespace ane
