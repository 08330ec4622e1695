#pragma once
// Banner size for the InMobi extension (defaults 320 by 50).
#include "ane/ad/BridgeSize.h"

namespace ane {

struct InmobiSize : BridgeSize<InmobiSize> {
    using BridgeSize::BridgeSize;
};

}  // namespace ane
