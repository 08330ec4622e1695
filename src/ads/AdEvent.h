/*
 * Gives adapters and bridges one vocabulary of event names for banners, interstitials and the
 * more-apps page, and an event type that carries a JSON payload. Each of the three kinds has the
 * same five outcomes: dismiss, failed receive, leave application, present and receive.
 */
#pragma once
// Ad event names, shared with the ad extension bridges, which report under the same names.
// The event's data travels in rt::Event::params.
#include <string>

#include "rt/Events.h"

namespace ads {

// Adds no data of its own, so a handler that gets a plain rt::Event can still read the payload
// from params.
struct AdEvent : public rt::Event {
    static constexpr const char* onBannerDismiss = "onBannerDismiss";
    static constexpr const char* onBannerFailedReceive = "onBannerFailedReceive";
    static constexpr const char* onBannerLeaveApplication = "onBannerLeaveApplication";
    static constexpr const char* onBannerPresent = "onBannerPresent";
    static constexpr const char* onBannerReceive = "onBannerReceive";
    static constexpr const char* onInterstitialDismiss = "onInterstitialDismiss";
    static constexpr const char* onInterstitialFailedReceive = "onInterstitialFailedReceive";
    static constexpr const char* onInterstitialLeaveApplication = "onInterstitialLeaveApplication";
    static constexpr const char* onInterstitialPresent = "onInterstitialPresent";
    static constexpr const char* onInterstitialReceive = "onInterstitialReceive";
    static constexpr const char* onMoreAppDismiss = "onMoreAppDismiss";
    static constexpr const char* onMoreAppFailedReceive = "onMoreAppFailedReceive";
    static constexpr const char* onMoreAppLeaveApplication = "onMoreAppLeaveApplication";
    static constexpr const char* onMoreAppPresent = "onMoreAppPresent";
    static constexpr const char* onMoreAppReceive = "onMoreAppReceive";
    // All fifteen, in the order above.
    static const char* const* all();
    // Must change together with the names and all(), since a loop over that list needs this bound.
    static constexpr int count = 15;

    explicit AdEvent(std::string type, rt::Json data = nullptr, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable) {
        // Assigned in the body because params belongs to the base class and cannot stand in this
        // initializer list.
        params = std::move(data);
    }
    const rt::Json& data() const { return params; }
};

}  // namespace ads
