#pragma once
// App events of the AdMob bridge (type = status code, data = level text or banner size).
#include "ane/ad/AdmobSize.h"
#include "ane/ad/BannerEvent.h"

namespace ane {

struct AdmobEvent : BannerEvent<AdmobSize> {
    using BannerEvent::BannerEvent;
};

}  // namespace ane
