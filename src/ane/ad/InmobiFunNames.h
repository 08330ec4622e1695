/*
 * Holds the texts that the InMobi bridge hands to its extension as function names, so each one in
 * use must match the extension's own spelling.
 */
#pragma once
// Native function names of the InMobi extension.
namespace ane {

struct InmobiFunNames {
    static constexpr const char* initBanner = "inmobiInitBanner";
    // Arguments are the anchor code and the testing mark; the absolute form takes x, y and the
    // mark.
    static constexpr const char* showBanner = "inmobiShowBanner";
    static constexpr const char* showBannerAbsolute = "inmobiShowBannerAbsolute";
    static constexpr const char* hideBanner = "inmobiHideBanner";
    // Takes only the app id, unlike the Chartboost init, which also takes a signature.
    static constexpr const char* initInterstitial = "inmobiInitInterstitial";
    static constexpr const char* cacheInterstitial = "inmobiCacheInterstitial";
    static constexpr const char* showInterstitial = "inmobiShowInterstitial";
    static constexpr const char* isInterstitialReady = "inmobiIsInterstitialReady";
    // Listed for completeness; the bridge never calls these three.
    static constexpr const char* cacheMoreApp = "cacheMoreApp";
    static constexpr const char* showMoreApp = "showMoreApp";
    static constexpr const char* isMoreAppReady = "isMoreAppReady";
    static constexpr const char* showLogFromNativeSide = "inmobiShowLogFromNativeSide";
    // Reaches the bridge template through InmobiFamily::cacheAfterDismissFunction.
    static constexpr const char* cacheInterstitialAfterDismissInterstitial =
        "inmobiCacheInterstitialAfterDismissInterstitial";
};

}  // namespace ane
