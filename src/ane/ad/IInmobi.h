#pragma once
// The public operations of the InMobi bridge.
#include "ane/ad/IBannerBridge.h"
#include "ane/ad/InmobiSize.h"

namespace ane {

using IInmobi = IBannerBridge<InmobiSize>;

}  // namespace ane
