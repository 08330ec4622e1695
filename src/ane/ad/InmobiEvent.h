#pragma once
// App events of the InMobi bridge (type = status code, data = level text or banner size).
#include "ane/ad/BannerEvent.h"
#include "ane/ad/InmobiSize.h"

namespace ane {

struct InmobiEvent : BannerEvent<InmobiSize> {
    using BannerEvent::BannerEvent;
};

}  // namespace ane
