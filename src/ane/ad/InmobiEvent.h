#pragma once
// App events of the InMobi bridge (type = status code, data = level text or banner size).
#include "ane/ad/InmobiSize.h"
#include "ane/ad/BridgeEvent.h"

namespace ane {

struct InmobiEvent : BridgeEvent {
    using BridgeEvent::BridgeEvent;
    // The banner size carried by "onBannerReceive" (0 by 0 for any other data).
    InmobiSize size() const {
        if (!data.is_object()) return InmobiSize(0, 0);
        return InmobiSize::fromValues(data.value("width", rt::Json()), data.value("height", rt::Json()));
    }
};

}  // namespace ane
