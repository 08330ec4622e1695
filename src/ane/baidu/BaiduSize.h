#pragma once
// Banner size values of the Baidu ad package.
#include "ane/ad/BridgeSize.h"

namespace ane {

struct BaiduSize : BridgeSize<BaiduSize> {
    using BridgeSize::BridgeSize;
};

}  // namespace ane
