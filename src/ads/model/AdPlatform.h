/*
 * Fixed lower-case words that complete a manifest key: "ad_enable_banner_" plus BAIDU gives
 * "ad_enable_banner_baidu". The manifest list has family rows for admob, chartboost, inmobi,
 * baidu, iad and adcolony; a key built from another word here names no field.
 */
#pragma once
// Ad platform words; also the suffixes of the manifest's per-platform keys.
namespace ads {

struct AdPlatform {
    static constexpr const char* ADMOB = "admob";
    static constexpr const char* CHARTBOOST = "chartboost";
    static constexpr const char* INMOBI = "inmobi";
    static constexpr const char* BAIDU = "baidu";
    static constexpr const char* IAD = "iad";
    static constexpr const char* VUNGLE = "vungle";
    static constexpr const char* ADCOLONY = "adcolony";
    static constexpr const char* WAPS = "waps";
    static constexpr const char* REVMOB = "revmob";
    static constexpr const char* PLAYHAVEN = "playheaven";
    static constexpr const char* TAPJOY = "tapjoy";
    static constexpr const char* YOUMI = "youmi";
};

}  // namespace ads
