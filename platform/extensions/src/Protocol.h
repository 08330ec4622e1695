#pragma once
// The native side of the extension protocols: ids, function names and status codes as the
// system's bridges and packages call them.
namespace platform::extensions::protocol {

inline constexpr const char* ADMOB_ID = "com.vex.ane.ad.admob";
inline constexpr const char* INMOBI_ID = "com.vex.ane.ad.inmobi";
inline constexpr const char* CHARTBOOST_ID = "com.vex.ane.ad.chartboost";
inline constexpr const char* BAIDU_ID = "com.vex.ane.ad.baidu";
inline constexpr const char* ADCOLONY_ID = "com.vex.ane.video.adcolony";
inline constexpr const char* ANALYTICS_ID = "com.vex.ane.analytics.flurry";
inline constexpr const char* ALERT_ID = "com.vex.ane.dialog.alert";
inline constexpr const char* TWO_BUTTON_ID = "com.vex.ane.dialog.twobutton";
inline constexpr const char* RATE_ID = "com.vex.ane.rate";
inline constexpr const char* SHARE_ID = "com.vex.ane.share";

inline constexpr const char* LOGGING = "LOGGING";
inline constexpr const char* DIALOG_ANSWER = "answer";
inline constexpr const char* ADCOLONY_LEVEL = "AdColony";

}  // namespace platform::extensions::protocol
