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
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (v && *v) return v;
    }
    return "";
}

std::string lower(std::string s) {
    // The cast matters because tolower is undefined for negative values other than EOF, which
    // bytes above 0x7F can be where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

constexpr double kMiB = 1024.0 * 1024.0;

// Holds plain pointers and numbers so that the table can be constexpr; deviceProfile copies a row
// into a DeviceInfo. The memory figure is in MiB here and becomes bytes there.
struct Profile {
    const char* name;
    const char* manufacturer;
    const char* version;
    const char* os;
    int screenWidth, screenHeight;
    double totalMemoryMiB;
    bool hasNativeExtensions;
};

// The desktop is neither Android nor iOS: the system offers no ads and no native dialogs there.
constexpr Profile kProfiles[] = {
    {"android-phone", "Android Linux", "AND 1.0.0", "Linux 3.4.0", 1280, 720, 1024, true},
    {"ios-phone", "Apple iOS", "IOS 1.0.0", "iPhone OS 7.0.4 iPhone5,2", 1136, 640, 1024, true},
    {"ipad", "Apple iOS", "IOS 1.0.0", "iPhone OS 7.0.4 iPad3,4", 2048, 1536, 1024, true},
    {"desktop", "Linux desktop", "LNX 1.0.0", "Linux", 1200, 720, 4096, false},
};

}  // namespace

// The name must match exactly. The language comes from the environment, not from the profile, and
// is filled in even when the name is unknown.
DeviceInfo deviceProfile(const std::string& name) {
    std::string language = languageCodeFrom(environmentLocale());
    for (const Profile& p : kProfiles) {
        if (name != p.name) continue;
        DeviceInfo d;
        d.profile = p.name;
        d.manufacturer = p.manufacturer;
        d.version = p.version;
        d.os = p.os;
        d.screenWidth = p.screenWidth;
        d.screenHeight = p.screenHeight;
        d.language = language;
        d.totalMemory = p.totalMemoryMiB * kMiB;
        // These figures are derived, not measured: a profile with 1024 MiB in total reports 512
        // MiB free and 64 MiB private.
        d.privateMemory = 64 * kMiB;
        d.freeMemory = d.totalMemory / 2;
        d.hasNativeExtensions = p.hasNativeExtensions;
        return d;
    }
    // The values are given by position, so this line must follow any change in the order of
    // DeviceInfo's fields.
    return DeviceInfo{"", "", "", "", 0, 0, language, true, 0, 0, 0, true};
}

std::vector<std::string> deviceProfileNames() {
    std::vector<std::string> names;
    for (const Profile& p : kProfiles) names.push_back(p.name);
    return names;
}

// Gives a two-letter code, or "zh-TW" or "zh-CN" for Chinese. Text that does not start with two or
// three plain letters, such as "C" or "POSIX", gives "en".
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
        // The first known part decides, so "zh-Hans-HK" is "zh-CN" although HK alone would give
        // "zh-TW". With no part after "zh", one empty round runs and the loop ends.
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
    // Three-letter codes are cut to two, so "eng" gives "en".
    return lang.substr(0, 2);
}

// Built on the first call, which is also when the locale is read. Callers share the one object by
// reference, so a change made through it is seen by later callers.
DeviceInfo& device() {
    static DeviceInfo d = deviceProfile("android-phone");
    return d;
}

}  // namespace rt
