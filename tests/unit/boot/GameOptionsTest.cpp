// The game options every executable shares: read from a command line once, each value checked
// against the runtime's device profiles and the stand-in ad modes, with one line for a bad one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/GameOptions.h"
#include "rt/Device.h"

namespace {

using platform::extensions::AdMode;

// The parser hands back "--size" and "800x600" as two separate entries, untouched, so a program
// can read its own options from the rest afterwards.
TEST(GameOptions, TakesEveryGameOptionAndLeavesTheRestInOrder) {
    boot::GameOptions o;
    std::vector<std::string> rest;
    std::string error;
    ASSERT_TRUE(boot::takeGameOptions({"--size", "800x600", "--device", "ipad", "--lang", "zh-TW", "--data-dir", "/tmp/x",
                                       "--manifest-url", "http://127.0.0.1:1/m", "--studio-url", "https://studio.test/",
                                       "--ads", "slow", "script.txt"},
                                      o, rest, error))
        << error;
    EXPECT_EQ(o.device, "ipad");
    EXPECT_EQ(o.language, "zh-TW");
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.manifestUrl, "http://127.0.0.1:1/m");
    EXPECT_EQ(o.studioUrl, "https://studio.test/");
    EXPECT_EQ(o.ads, AdMode::Slow);
    EXPECT_EQ(rest, (std::vector<std::string>{"--size", "800x600", "script.txt"}));

    // What a restarted process is given reads back to the same options.
    boot::GameOptions again;
    // rest still holds three entries from the first call. That it ends empty shows two things: the
    // call does not append to old content, and gameOptionArguments writes nothing that the parser
    // fails to recognise.
    ASSERT_TRUE(boot::takeGameOptions(boot::gameOptionArguments(o), again, rest, error)) << error;
    EXPECT_TRUE(rest.empty());
    EXPECT_EQ(again.device, o.device);
    EXPECT_EQ(again.language, o.language);
    EXPECT_EQ(again.dataDir, o.dataDir);
    EXPECT_EQ(again.manifestUrl, o.manifestUrl);
    EXPECT_EQ(again.studioUrl, o.studioUrl);
    EXPECT_EQ(again.ads, o.ads);
}

TEST(GameOptions, EveryDeviceProfileOfTheRuntimeAndEveryAdModeIsTaken) {
    // The names come from the runtime's own list, so a new profile is covered without a change
    // here. The ad modes below are listed by hand and a new one has to be added.
    for (const std::string& name : rt::deviceProfileNames()) {
        boot::GameOptions o;
        std::vector<std::string> rest;
        std::string error;
        EXPECT_TRUE(boot::takeGameOptions({"--device", name}, o, rest, error)) << name << ": " << error;
        EXPECT_EQ(o.device, name);
    }
    for (AdMode mode : {AdMode::Fill, AdMode::Slow, AdMode::Fail, AdMode::None}) {
        boot::GameOptions o;
        // The options start from a mode other than the one asked for. Otherwise a parser that
        // ignored --ads would still pass for the default mode.
        o.ads = mode == AdMode::Fill ? AdMode::None : AdMode::Fill;
        std::vector<std::string> rest;
        std::string error;
        // The name is written by adModeName and read by the parser, so the two have to agree on
        // the spelling of each mode.
        EXPECT_TRUE(boot::takeGameOptions({"--ads", platform::extensions::adModeName(mode)}, o, rest, error)) << error;
        EXPECT_EQ(o.ads, mode);
    }
}

// The text is searched for within the error, so a case may give just its beginning where another
// case already covers the full wording.
struct BadCase {
    std::vector<std::string> args;
    std::string says;  // the error line holds this
};

TEST(GameOptions, ABadValueIsRefusedWithOneLineSayingWhatIsWrong) {
    // Values are case-sensitive ("Desktop" and "FILL" are refused). An empty value and a missing
    // one are different faults: {"--device", ""} complains about the profile '', while
    // {"--device"} alone says that a value is needed. In the last case the good --ads before it
    // does not save the call.
    const BadCase cases[] = {
        {{"--device", "toaster"}, "unknown device profile 'toaster'; use android-phone, ios-phone, ipad or desktop"},
        {{"--device", "Desktop"}, "unknown device profile 'Desktop'"},
        {{"--device", ""}, "unknown device profile ''"},
        {{"--ads", "always"}, "unknown ad mode 'always'; use fill, slow, fail or none"},
        {{"--ads", "FILL"}, "unknown ad mode 'FILL'"},
        {{"--lang", "english"}, "--lang needs a language code"},
        {{"--lang", ""}, "--lang needs a language code"},
        {{"--lang", "en_US"}, "--lang needs a language code"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--manifest-url", "127.0.0.1:9/"}, "--manifest-url needs an http:// or https:// address"},
        {{"--studio-url", "ftp://x/"}, "--studio-url needs an http:// or https:// address"},
        {{"--studio-url", "http://"}, "--studio-url needs an http:// or https:// address"},
        {{"--device"}, "--device needs a value"},
        {{"--ads", "fill", "--lang"}, "--lang needs a value"},
    };
    for (const BadCase& c : cases) {
        boot::GameOptions o;
        std::vector<std::string> rest;
        std::string error;
        EXPECT_FALSE(boot::takeGameOptions(c.args, o, rest, error)) << c.args[0];
        EXPECT_NE(error.find(c.says), std::string::npos) << "error: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // android-phone is the device a fresh GameOptions starts with, so it has to be there after
        // each of these cases, whichever option was at fault.
        EXPECT_EQ(o.device, "android-phone") << "a refused value is not kept";
    }
}

// A two-letter code may be followed by a hyphen and a region (zh-CN) or a four-letter script
// (zh-Hant). The code is kept exactly as typed, upper and lower case included.
TEST(GameOptions, GoodLanguageCodes) {
    for (const char* code : {"en", "ru", "it", "zh-CN", "zh-TW", "pt-BR", "zh-Hant"}) {
        boot::GameOptions o;
        std::vector<std::string> rest;
        std::string error;
        EXPECT_TRUE(boot::takeGameOptions({"--lang", code}, o, rest, error)) << code << ": " << error;
        EXPECT_EQ(o.language, code);
    }
}

// checkDevice is called directly, without an option list. The error is compared whole, so the text
// has to match the one --device gives, with nothing left over from the successful call before it.
TEST(GameOptions, ThePageAddressDeviceIsCheckedTheSameWay) {
    std::string error;
    EXPECT_TRUE(boot::checkDevice("ios-phone", error));
    EXPECT_FALSE(boot::checkDevice("toaster", error));
    EXPECT_EQ(error, "unknown device profile 'toaster'; use android-phone, ios-phone, ipad or desktop");
}

}  // namespace
