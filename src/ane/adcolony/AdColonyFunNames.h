#pragma once
// Native function names of the AdColony video package. Its status events have the level
// "AdColony" and codes "AdStarted", "AdFinished|true|<zone>" (or "|false|"),
// "AdAvailabilityChange|true|<zone>" (or "|false|").
namespace ane {

struct AdColonyFunNames {
    static constexpr const char* isSupported = "isSupported";            // -> Boolean
    static constexpr const char* configure = "configure";                // app version, app id, zone id
    static constexpr const char* isVideoAvailable = "isVideoAvailable";  // zone id -> Boolean
    static constexpr const char* showVideoAd = "showVideoAd";            // zone id
    static constexpr const char* cancelAd = "cancelAd";                  // zone id
};

}  // namespace ane
