#pragma once
// The app's own event type: a type name and params (any value, default none); it neither bubbles
// nor can be cancelled.
#include <string>

#include "rt/Events.h"

namespace events {

struct VexEvent {
    static constexpr const char* LOAD_MANIFEST_AD_OK = "LOAD_MANIFEST_AD_OK";
    static constexpr const char* SHARE_COMPLETE = "SHARE_COMPLETE";
    static rt::Event make(const std::string& type, rt::Json params = nullptr) {
        rt::Event e(type, false, false);
        e.params = std::move(params);
        return e;
    }
};

}  // namespace events
