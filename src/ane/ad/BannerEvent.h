#pragma once
// App events of a banner bridge (type = status code, data = level text or banner size), for one
// family's banner size type.
#include "ane/ad/BridgeEvent.h"

namespace ane {

template <class Size>
struct BannerEvent : BridgeEvent {
    using BridgeEvent::BridgeEvent;
    // The banner size carried by "onBannerReceive" (0 by 0 for any other data).
    Size size() const {
        if (!data.is_object()) return Size(0, 0);
        return Size::fromValues(data.value("width", rt::Json()), data.value("height", rt::Json()));
    }
};

}  // namespace ane
