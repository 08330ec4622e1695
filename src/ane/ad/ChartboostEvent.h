#pragma once
// App events of the Chartboost bridge (type = status code, data = level text).
#include "ane/ad/BridgeEvent.h"

namespace ane {

struct ChartboostEvent : BridgeEvent {
    using BridgeEvent::BridgeEvent;
};

}  // namespace ane
