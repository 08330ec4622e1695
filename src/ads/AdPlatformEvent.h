#pragma once
// Sent by an adapter whose interstitials are used up or given up.
#include <string>

#include "rt/Events.h"

namespace ads {

struct AdPlatformEvent : public rt::Event {
    static constexpr const char* AD_PLATFORM_DISPOSE = "ad_platform_dispose";
    explicit AdPlatformEvent(std::string type, rt::Json p = nullptr, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable) {
        params = std::move(p);
    }
};

}  // namespace ads
