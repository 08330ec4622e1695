#pragma once
// App events of the AdMob bridge (type = status code, data = level text or banner size).
#include "ane/ad/AdmobSize.h"
#include "ane/ad/BridgeEvent.h"

namespace ane {

struct AdmobEvent : BridgeEvent {
    using BridgeEvent::BridgeEvent;
    // The banner size carried by "onBannerReceive" (0 by 0 for any other data).
    AdmobSize size() const {
        if (!data.is_object()) return AdmobSize(0, 0);
        return AdmobSize::fromValues(data.value("width", rt::Json()), data.value("height", rt::Json()));
    }
};

}  // namespace ane
