// Device profiles: the texts and screen figures the system reads to tell the platform apart.
#include "rt/Device.h"

#include <cctype>
#include <cstdlib>

namespace rt {
namespace {

std::string environmentLocale() {
    // POSIX order: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return v;
    }
    return "";
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

constexpr double kMiB = 1024.0 * 1024.0;

}  // namespace

DeviceInfo deviceProfile(const std::string& name) {
    DeviceInfo d;
    d.language = languageCodeFrom(environmentLocale());
    if (name == "android-phone") {
        d.manufacturer = "Android Linux";
        d.version = "AND 1.0.0";
        d.os = "Linux 3.4.0";
        d.screenWidth = 1280;
        d.screenHeight = 720;
        d.totalMemory = 1024 * kMiB;
    } else if (name == "ios-phone") {
        d.manufacturer = "Apple iOS";
        d.version = "IOS 1.0.0";
        d.os = "iPhone OS 7.0.4 iPhone5,2";
        d.screenWidth = 1136;
        d.screenHeight = 640;
        d.totalMemory = 1024 * kMiB;
    } else if (name == "ipad") {
        d.manufacturer = "Apple iOS";
        d.version = "IOS 1.0.0";
        d.os = "iPhone OS 7.0.4 iPad3,4";
        d.screenWidth = 2048;
        d.screenHeight = 1536;
        d.totalMemory = 1024 * kMiB;
    } else if (name == "desktop") {
        // Neither Android nor iOS: the system offers no ads and no native dialogs here.
        d.manufacturer = "Linux desktop";
        d.version = "LNX 1.0.0";
        d.os = "Linux";
        d.screenWidth = 1200;
        d.screenHeight = 720;
        d.totalMemory = 4096 * kMiB;
        d.hasNativeExtensions = false;
    } else {
        return DeviceInfo{"", "", "", "", 0, 0, d.language, true, 0, 0, 0, true};
    }
    d.profile = name;
    d.privateMemory = 64 * kMiB;
    d.freeMemory = d.totalMemory / 2;
    return d;
}

std::vector<std::string> deviceProfileNames() { return {"android-phone", "ios-phone", "ipad", "desktop"}; }

std::string languageCodeFrom(const std::string& localeText) {
    // Drop the character set and modifier: "zh_TW.UTF-8@x" -> "zh_TW".
    std::string s = localeText.substr(0, localeText.find_first_of(".@"));
    std::size_t sep = s.find_first_of("_-");
    std::string lang = lower(s.substr(0, sep));
    if (lang.size() < 2 || lang.size() > 3) return "en";
    for (char c : lang)
        if (c < 'a' || c > 'z') return "en";
    if (lang == "zh") {
        // Region or script decide the written form; simplified is the default.
        std::string rest = sep == std::string::npos ? "" : upper(s.substr(sep + 1));
        for (std::size_t start = 0; start <= rest.size();) {
            std::size_t end = rest.find_first_of("_-", start);
            std::string part = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (part == "TW" || part == "HK" || part == "MO" || part == "HANT") return "zh-TW";
            if (part == "CN" || part == "SG" || part == "HANS") return "zh-CN";
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return "zh-CN";
    }
    return lang.substr(0, 2);
}

DeviceInfo& device() {
    static DeviceInfo d = deviceProfile("android-phone");
    return d;
}

}  // namespace rt
