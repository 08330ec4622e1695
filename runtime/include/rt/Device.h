#pragma once
// Device facts as the host reports them, set from a device profile at start.
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

struct DeviceInfo {
    std::string profile;       // "android-phone", "ios-phone", "ipad", "desktop"
    std::string manufacturer;  // contains "Android" or "iOS" on those platforms
    std::string version;       // "AND 1.0.0", "IOS 1.0.0", "MAC 1.0.0", ...
    std::string os;            // "iPhone OS 7.0.4 iPad3,4" on iOS; free text elsewhere
    int screenWidth = 1200, screenHeight = 720;  // full-screen size in pixels
    std::string language = "en";                 // "en", "zh-CN", "zh-TW", "ru", "it", ...
    bool wifi = true;
    double totalMemory = 0, privateMemory = 0, freeMemory = 0;  // bytes
    bool hasNativeExtensions = true;  // false on the desktop profile: no ads, no dialogs
};

// The profiles; unknown names give nullopt-like empty profile (check profile field).
DeviceInfo deviceProfile(const std::string& name);
std::vector<std::string> deviceProfileNames();
// "en_US.UTF-8" → "en", "zh_CN" → "zh-CN", "zh-TW" → "zh-TW", "ru-RU" → "ru"; others keep the
// first two letters (lower case); empty or "C"/"POSIX" → "en".
std::string languageCodeFrom(const std::string& localeText);

// The current device (set by the runtime at start; tests may change fields).
DeviceInfo& device();

}  // namespace rt
