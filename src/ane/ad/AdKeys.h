#pragma once
// A pair of ad keys handed to a bridge: the app id and an optional second key.
#include <optional>
#include <string>

namespace ane {

struct AdKeys {
    std::string appID;
    std::optional<std::string> key;

    bool operator==(const AdKeys& o) const { return appID == o.appID && key == o.key; }
    bool operator!=(const AdKeys& o) const { return !(*this == o); }
};

}  // namespace ane
