/*
 * Checks the device description the runtime gives for a profile name and the language code it
 * derives from locale text. One table holds the expected fields of the profiles; another pairs
 * locale strings with codes and feeds them straight to the conversion. Between them, a test
 * reaches the language through environment variables. Those belong to the whole process, so it
 * saves and clears them first and puts the non-empty ones back at the end.
 */
#include <cstdlib>

#include "ServicesFixture.h"
#include "rt/Device.h"

namespace svc_test {
namespace {

struct Profile {
    const char* name;
    const char* platformWord;  // manufacturer contains it ("" = neither Android nor iOS)
    const char* versionCode;
    const char* os;  // "" = anything
    int width, height;
    bool extensions;
};

bool contains(const std::string& s, const char* w) { return s.find(w) != std::string::npos; }

TEST(DeviceProfiles, TextsTheSystemReads) {
    const Profile cases[] = {
        {"android-phone", "Android", "AND", "", 1280, 720, true},
        {"ios-phone", "iOS", "IOS", "iPhone OS 7.0.4 iPhone5,2", 1136, 640, true},
        {"ipad", "iOS", "IOS", "iPhone OS 7.0.4 iPad3,4", 2048, 1536, true},
        {"desktop", "", "", "", 1200, 720, false},
    };
    for (const Profile& c : cases) {
        SCOPED_TRACE(c.name);
        rt::DeviceInfo d = rt::deviceProfile(c.name);
        EXPECT_EQ(d.profile, c.name);
        bool android = contains(d.manufacturer, "Android"), ios = contains(d.manufacturer, "iOS");
        EXPECT_EQ(android, std::string(c.platformWord) == "Android");
        EXPECT_EQ(ios, std::string(c.platformWord) == "iOS");
        std::string code = d.version.substr(0, 3);
        if (*c.versionCode) {
            EXPECT_EQ(code, c.versionCode);
        } else {
            EXPECT_TRUE(code != "AND" && code != "IOS") << d.version;
        }
        // Five characters or more with a space at index 3: a three-letter code, then some text
        // after it.
        EXPECT_GT(d.version.size(), 4u);
        EXPECT_EQ(d.version[3], ' ');
        if (*c.os) {
            EXPECT_EQ(d.os, c.os);
        }
        // Holds in both directions, so rows with an empty os column are still checked for not
        // starting like iOS.
        EXPECT_EQ(d.os.rfind("iPhone OS", 0) == 0, ios) << d.os;
        EXPECT_EQ(d.screenWidth, c.width);
        EXPECT_EQ(d.screenHeight, c.height);
        EXPECT_EQ(d.hasNativeExtensions, c.extensions);
        EXPECT_GT(d.totalMemory, 0);
    }
    // The tablet form is an exact aspect ratio of 0.75 in landscape.
    rt::DeviceInfo pad = rt::deviceProfile("ipad"), phone = rt::deviceProfile("ios-phone");
    // 1536 / 2048 is exactly 0.75 in binary floating point, so plain equality works; the phone
    // gives 640 / 1136, about 0.56.
    EXPECT_EQ(double(pad.screenHeight) / pad.screenWidth, 0.75);
    EXPECT_NE(double(phone.screenHeight) / phone.screenWidth, 0.75);

    EXPECT_EQ(rt::deviceProfile("watch").profile, "");
    EXPECT_EQ(rt::deviceProfileNames(), (std::vector<std::string>{"android-phone", "ios-phone", "ipad", "desktop"}));
}

TEST(DeviceProfiles, LanguageComesFromTheEnvironment) {
    std::string saved[3];
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // All three are cleared because a value left by the machine running the test could decide the
    // language instead of LANG.
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(vars[i]);
        saved[i] = v ? v : "";
        ::unsetenv(vars[i]);
    }
    ::setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(rt::deviceProfile("android-phone").language, "ru");
    ::setenv("LC_ALL", "zh_TW.UTF-8", 1);
    // LANG still says ru_RU here, so getting zh-TW shows that LC_ALL wins over it.
    EXPECT_EQ(rt::deviceProfile("ipad").language, "zh-TW");
    ::unsetenv("LC_ALL");
    ::unsetenv("LANG");
    EXPECT_EQ(rt::deviceProfile("desktop").language, "en");
    for (int i = 0; i < 3; ++i)
        if (!saved[i].empty()) ::setenv(vars[i], saved[i].c_str(), 1);
}

TEST(DeviceProfiles, LanguageCodes) {
    // Case is ignored, and for Chinese a region counts even behind a script: zh-Latn-HK gives
    // zh-TW, while an unknown region such as XX falls back to zh-CN.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "en"}, {"en", "en"},          {"EN-gb", "en"},       {"zh_CN.UTF-8", "zh-CN"},
        {"zh_CN", "zh-CN"},    {"zh-CN", "zh-CN"},    {"zh_SG", "zh-CN"},    {"zh", "zh-CN"},
        {"zh_TW.UTF-8", "zh-TW"}, {"zh-TW", "zh-TW"}, {"zh_HK", "zh-TW"},    {"zh-Hant-TW", "zh-TW"},
        {"zh-Hans", "zh-CN"},  {"ru-RU", "ru"},       {"ru_RU.KOI8-R", "ru"}, {"it_IT@euro", "it"},
        {"de_DE", "de"},       {"fr", "fr"},          {"", "en"},            {"C", "en"},
        {"POSIX", "en"},       {"C.UTF-8", "en"},     {"1234", "en"},        {"x", "en"},
        {"zh-Latn-HK", "zh-TW"}, {"ZH_mo", "zh-TW"},  {"zh_XX", "zh-CN"},    {"zh-Latn-sg", "zh-CN"},
    };
    for (auto& [in, out] : cases) EXPECT_EQ(rt::languageCodeFrom(in), out) << in;
}

}  // namespace
}  // namespace svc_test
