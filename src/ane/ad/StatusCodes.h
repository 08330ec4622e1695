/*
 * Names the statuses that bridges compare incoming codes with and reuse as app event types.
 * BridgeEvent inherits them, so they can also be read through the event classes. Banner,
 * interstitial and more-app codes share the same five endings, from Receive to LeaveApplication.
 */
#pragma once
// Status codes the ad extensions send; each constant holds the code's own text.
namespace ane {

struct StatusCodes {
    // The one constant whose text differs from its name. The Chartboost bridge logs such a status
    // instead of dispatching it.
    static constexpr const char* onLogging = "LOGGING";
    // The Chartboost bridge sends this on with the plain level text, as it does for its other
    // codes.
    static constexpr const char* onBannerReceive = "onBannerReceive";
    static constexpr const char* onBannerFailedReceive = "onBannerFailedReceive";
    static constexpr const char* onBannerPresent = "onBannerPresent";
    static constexpr const char* onBannerDismiss = "onBannerDismiss";
    static constexpr const char* onBannerLeaveApplication = "onBannerLeaveApplication";
    static constexpr const char* onInterstitialReceive = "onInterstitialReceive";
    static constexpr const char* onInterstitialFailedReceive = "onInterstitialFailedReceive";
    static constexpr const char* onInterstitialPresent = "onInterstitialPresent";
    static constexpr const char* onInterstitialDismiss = "onInterstitialDismiss";
    static constexpr const char* onInterstitialLeaveApplication = "onInterstitialLeaveApplication";
    static constexpr const char* onMoreAppReceive = "onMoreAppReceive";
    static constexpr const char* onMoreAppFailedReceive = "onMoreAppFailedReceive";
    static constexpr const char* onMoreAppPresent = "onMoreAppPresent";
    static constexpr const char* onMoreAppDismiss = "onMoreAppDismiss";
    static constexpr const char* onMoreAppLeaveApplication = "onMoreAppLeaveApplication";
};

}  // namespace ane
