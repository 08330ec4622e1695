/*
 * Maps the names used in the bridge code to the texts that callNative passes to the extension. A
 * text must match the native function's name exactly, since the compiler cannot check it.
 */
#pragma once
// Native function names of the AdMob extension.
namespace ane {

struct AdmobFunNames {
    // BannerBridgeBase reaches this constant and showLogFromNativeSide through Family::FunNames,
    // so their C++ names must be the same in each family.
    static constexpr const char* initBanner = "admobInitBanner";
    static constexpr const char* showBanner = "admobShowBanner";
    static constexpr const char* showBannerAbsolute = "admobShowBannerAbsolute";
    static constexpr const char* hideBanner = "admobHideBanner";
    static constexpr const char* initInterstitial = "admobInitInterstitial";
    static constexpr const char* cacheInterstitial = "admobCacheInterstitial";
    static constexpr const char* showInterstitial = "admobShowInterstitial";
    static constexpr const char* isInterstitialReady = "admobIsInterstitialReady";
    // Listed for completeness; the bridge never calls these three.
    static constexpr const char* cacheMoreApp = "admobCacheMoreApp";
    static constexpr const char* showMoreApp = "admobShowMoreApp";
    static constexpr const char* isMoreAppReady = "admobIsMoreAppReady";
    static constexpr const char* showLogFromNativeSide = "admobShowLogFromNativeSide";
    // Used through AdmobFamily::cacheAfterDismissFunction, which lets the shared template send it
    // without knowing this family's longer name.
    static constexpr const char* setCacheInterstitialAfterDismissInterstitial =
        "admobSetCacheInterstitialAfterDismissInterstitial";
};

}  // namespace ane
