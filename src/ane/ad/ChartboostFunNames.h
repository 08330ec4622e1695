/*
 * Holds the texts that the Chartboost bridge hands unchanged to ExtensionContext::call, so each
 * one in use must match the name the extension answers to.
 */
#pragma once
// Native function names of the Chartboost extension.
namespace ane {

struct ChartboostFunNames {
    // Listed for completeness; the bridge has no banners and never calls these four.
    static constexpr const char* initBanner = "initBanner";
    static constexpr const char* showBanner = "showBanner";
    static constexpr const char* showBannerAbsolute = "showBannerAbsolute";
    static constexpr const char* hideBanner = "hideBanner";
    // Takes the app id and the signature, and is sent once, before the first cache or show request
    // of either kind.
    static constexpr const char* initInterstitial = "initInterstitial";
    // Takes the testing mark, as showInterstitial does; the more-apps calls below take no
    // arguments.
    static constexpr const char* cacheInterstitial = "cacheInterstitial";
    static constexpr const char* showInterstitial = "showInterstitial";
    // A boolean reply is expected; the bridge reads other types as false.
    static constexpr const char* isInterstitialReady = "isInterstitialReady";
    static constexpr const char* cacheMoreApp = "cacheMoreApp";
    static constexpr const char* showMoreApp = "showMoreApp";
    static constexpr const char* isMoreAppReady = "isMoreAppReady";
    // This and the names after it are switches, each sent with one boolean.
    static constexpr const char* showLogFromNativeSide = "showLogFromNativeSide";
    static constexpr const char* cacheInterstitialAfterDismissInterstitial = "cacheInterstitialAfterDismissInterstitial";
    static constexpr const char* setAnimationsOff = "setAnimationsOff";
    static constexpr const char* displayLoadingViewForMoreApps = "displayLoadingViewForMoreApps";
    static constexpr const char* cacheMoreAppsAfterDismissMoreApps = "cacheMoreAppsAfterDismissMoreApps";
};

}  // namespace ane
