#pragma once
// What platform and which Apple device this is, from the runtime's version text ("IOS ...",
// "AND ...", "MAC ...") and the operating-system text ("iPhone OS 7.0.4 iPad3,4" on iOS).
#include <string>
#include <vector>

namespace utils {

struct DeviceUtil {
    // Model ids, in the order getDevice tries them.
    static constexpr const char* IPHONE_1G = "iPhone1,1";
    static constexpr const char* IPHONE_3G = "iPhone1";
    static constexpr const char* IPHONE_3GS = "iPhone2";
    static constexpr const char* IPHONE_4 = "iPhone3";
    static constexpr const char* IPHONE_4S = "iPhone4";
    static constexpr const char* IPHONE_5PLUS = "iPhone";
    static constexpr const char* TOUCH_1G = "iPod1,1";
    static constexpr const char* TOUCH_2G = "iPod2,1";
    static constexpr const char* TOUCH_3G = "iPod3,1";
    static constexpr const char* TOUCH_4G = "iPod4,1";
    static constexpr const char* TOUCH_5PLUS = "iPod";
    static constexpr const char* IPAD_1 = "iPad1";
    static constexpr const char* IPAD_2 = "iPad2";
    static constexpr const char* IPAD_3 = "iPad3";
    static constexpr const char* IPAD_4PLUS = "iPad4";
    static constexpr const char* UNKNOWN = "unknown";
    static const std::vector<std::string>& devices();

    static bool isIOS();
    static bool isAndroid();
    static bool isMac();
    static bool isIpad();
    // Weak devices: every Apple device before iPad 3, iPhone 4 and iPod 5, and everything else.
    static bool isLowAppleProduct();
    static std::string getDevice();

    // The words of the operating-system text, split at each blank.
    static std::vector<std::string> osWords();
};

}  // namespace utils
