#pragma once
// Native function names of the Baidu ad package. Its status codes are the bridges' codes
// (StatusCodes: "onInterstitialReceive", ..., and "LOGGING").
namespace ane {

struct BaiduFunNames {
    static constexpr const char* setKeys = "baiduSetKeys";                       // app id, ad id
    static constexpr const char* isInterstitialReady = "baiduIsInterstitialReady";  // -> Boolean
    static constexpr const char* cacheInterstitial = "baiduCacheInterstitial";
    static constexpr const char* showInterstitial = "baiduShowInterstitial";
    static constexpr const char* showBanner = "baiduShowBanner";                  // width, height, position
    static constexpr const char* showBannerAbsolute = "baiduShowBannerAbsolute";  // width, height, x, y
    static constexpr const char* hideBanner = "baiduHideBanner";
};

}  // namespace ane
