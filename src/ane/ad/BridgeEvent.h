#pragma once
// The app event a bridge sends for an extension status: its type is the status code and `data`
// holds the level text (or, for "onBannerReceive", the size as {"width", "height"}). The same
// value is also in `params`, and the raw level in `level`, so a listener that only sees an
// rt::Event reads it without a cast. Not bubbling, not cancelable.
#include <string>

#include "ane/ad/StatusCodes.h"
#include "rt/Events.h"

namespace ane {

struct BridgeEvent : rt::Event, StatusCodes {
    rt::Json data;

    BridgeEvent(const std::string& type, rt::Json d, const std::string& levelText = "")
        : rt::Event(type, false, false), data(std::move(d)) {
        code = type;
        level = levelText;
        params = data;
    }
};

}  // namespace ane
