// The settings record and the build settings file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <vector>

#include "ads/model/AdManifest.h"
#include "events/Dispatcher.h"
#include "events/VexEvent.h"
#include "model/BuildConfig.h"
#include "model/LibConsts.h"
#include "rt/Log.h"

namespace {

using model::BuildConfig;
using model::LibConsts;

// The record, the dispatcher and the build settings are static and outlive a test. Resetting all
// three afterwards keeps the tests independent of their order.
class Settings : public ::testing::Test {
  protected:
    void TearDown() override {
        LibConsts::resetForTest();
        events::Dispatcher::resetForTest();
        BuildConfig::resetForTest();
    }
};

TEST_F(Settings, EveryWriteOfManifestOutcomeDispatchesItsValue) {
    std::vector<rt::Json> seen;
    std::vector<std::string> types;
    // The listener captures locals of this test by reference, so it must not stay registered after
    // the test has ended.
    events::Dispatcher::eventDispatcher().addEventListener(
        events::VexEvent::LOAD_MANIFEST_AD_OK, [&](rt::Event& e) {
            // The record holds the new value by the time listeners run.
            EXPECT_EQ(LibConsts::isLoadMinifestOk(), e.params.get<bool>());
            EXPECT_FALSE(e.bubbles);
            EXPECT_FALSE(e.cancelable);
            seen.push_back(e.params);
            types.push_back(e.type);
        });
    // The start value matters: it makes the first write below one that changes nothing, and that
    // write must still dispatch.
    ASSERT_FALSE(LibConsts::isLoadMinifestOk());
    // false over false, true twice, then false again: one event per write.
    for (bool v : {false, true, true, false}) LibConsts::setIsLoadMinifestOk(v);
    ASSERT_EQ(seen.size(), 4u);
    // Compares order as well as values, so an event that was merged, dropped or late would show.
    EXPECT_EQ(seen, (std::vector<rt::Json>{false, true, true, false}));
    for (const auto& t : types) EXPECT_EQ(t, "LOAD_MANIFEST_AD_OK");
    EXPECT_FALSE(LibConsts::isLoadMinifestOk());
}

TEST_F(Settings, ResetRestoresStartValues) {
    // Each value written here differs from its start value, so a field the reset forgot would fail
    // below. Some fields that were not written are checked as well, such as HEIGHT_FLA and
    // app_version.
    LibConsts::SPLASH_TIME = 5000;
    LibConsts::WIDTH_FLA = 800;
    LibConsts::isActvated = false;
    LibConsts::os_version = "7.0.4";
    LibConsts::SCALE_Y = 0.5;
    LibConsts::targetAppStore = "amazon";
    LibConsts::setIsLoadMinifestOk(true);
    LibConsts::resetForTest();
    EXPECT_EQ(LibConsts::SPLASH_TIME, 3500);
    EXPECT_EQ(LibConsts::WIDTH_FLA, 640);
    EXPECT_EQ(LibConsts::HEIGHT_FLA, 480);
    EXPECT_TRUE(LibConsts::isActvated);
    EXPECT_TRUE(LibConsts::isLandscape);
    EXPECT_EQ(LibConsts::os_version, "");
    EXPECT_EQ(LibConsts::SCALE_Y, 1);
    EXPECT_EQ(LibConsts::SCALE_Y_DEFAULT, 1);
    EXPECT_EQ(LibConsts::targetAppStore, "google");
    EXPECT_EQ(LibConsts::app_version, "1.0.0");
    EXPECT_FALSE(LibConsts::isLoadMinifestOk());
    EXPECT_EQ(LibConsts::root, nullptr);
}

std::string writeTemp(const std::string& name, const std::string& text) {
    std::string path = ::testing::TempDir() + name;
    // The stream is a temporary that is destroyed at the end of this statement, so the text is
    // flushed and the file closed before the path is returned. Opening it also empties an existing
    // file, which lets a loop reuse one name.
    std::ofstream(path) << text;
    return path;
}

TEST_F(Settings, BuildConfigReadsDottedKeysAndSurvivesBadFiles) {
    BuildConfig::load(writeTemp("shell_cfg_ok.json", R"({"a":{"b":"x","n":3},"t":"y"})"));
    EXPECT_EQ(BuildConfig::text("a.b"), "x");
    EXPECT_EQ(BuildConfig::text("t"), "y");
    // value() gives the JSON value itself, whatever its type, where text() accepts strings only.
    EXPECT_EQ(BuildConfig::value("a.n"), 3);
    rt::clearRecentLog();
    // A number is no text; a missing key and a path through a text give "".
    EXPECT_EQ(BuildConfig::text("a.n"), "");
    EXPECT_EQ(BuildConfig::text("a.c"), "");
    EXPECT_EQ(BuildConfig::text("t.x"), "");
    EXPECT_TRUE(rt::logContains("no text at \"a.c\""));
    // "a.c" does not exist yet, so set() has to create the object in between: a becomes
    // {"b":"x","n":3,"c":{"d":"z"}}. The siblings must survive, which the check of "a.b" confirms.
    BuildConfig::set("a.c.d", "z");
    EXPECT_EQ(BuildConfig::text("a.c.d"), "z");
    EXPECT_EQ(BuildConfig::text("a.b"), "x");

    // Three ways to fail: text that does not parse, valid JSON that is an array and no object, and
    // no text at all. Each must leave an empty object, so later lookups still work, and a line in
    // the log.
    for (const char* bad : {"{not json", "[1,2]", ""}) {
        rt::clearRecentLog();
        BuildConfig::load(writeTemp("shell_cfg_bad.json", bad));
        EXPECT_TRUE(BuildConfig::get().is_object()) << bad;
        EXPECT_TRUE(BuildConfig::get().empty()) << bad;
        EXPECT_TRUE(rt::logContains("BuildConfig:")) << bad;
        // The same text carried inside the build.
        BuildConfig::loadText(R"({"t":"y"})", "built-in");
        rt::clearRecentLog();
        // Good settings were loaded just before, so an empty result proves that a bad text
        // replaces the old settings and does not leave them in force.
        BuildConfig::loadText(bad, "built-in");
        EXPECT_TRUE(BuildConfig::get().empty()) << bad;
        EXPECT_TRUE(rt::logContains("BuildConfig: built-in is not a JSON object")) << bad;
    }
    // A good text loads normally after the failures. It also puts content in place, which the
    // missing file below must clear.
    BuildConfig::loadText(R"({"a":{"b":"x"}})", "built-in");
    EXPECT_EQ(BuildConfig::text("a.b"), "x");
    rt::clearRecentLog();
    BuildConfig::load(::testing::TempDir() + "shell_no_such_file.json");
    EXPECT_TRUE(BuildConfig::get().empty());
    EXPECT_TRUE(rt::logContains("cannot read"));
}

// An empty string passes, so the caller checks the length separately. The casts are needed because
// the character tests of the C library are undefined for negative char values.
bool upperOrDigit(const std::string& s) {
    for (char c : s)
        if (!(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)))) return false;
    return true;
}

// The shipped settings file holds every per-build value in its stated form.
TEST_F(Settings, ShippedBuildFileHasEveryValue) {
    BuildConfig::load(std::string(IRONHOLD_SOURCE_DIR) + "/config/build.json");
    // text() gives "" for a missing key and for a value that is no string, so a non-empty result
    // rules out both.
    for (const char* key : {"titles.en", "titles.zh-CN", "titles.zh-TW", "titles.ru", "titles.it", "package_id",
                            "manifest.manifest_url", "manifest.walkthrough", "manifest.url_allgame",
                            "manifest.app_link", "stores.google_details", "stores.amazon_product",
                            "stores.samsung_product", "studio_base", "apple_app_id",
                            "manifest.promotion_app", "manifest.promotion_app_gameing"})
        EXPECT_FALSE(BuildConfig::text(key).empty()) << key;
    // rfind() with position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(BuildConfig::text("package_id").rfind("air.", 0), 0u);
    EXPECT_EQ(BuildConfig::text("manifest.app_id"), BuildConfig::text("package_id"));
    std::string key = BuildConfig::text("analytics.flurry_key_android");
    // Length and character set are checked, not the key itself, so another key of the same form
    // passes.
    EXPECT_EQ(key.size(), 20u);
    EXPECT_TRUE(upperOrDigit(key)) << key;
    EXPECT_EQ(BuildConfig::text("titles.ru"), BuildConfig::text("titles.en"));
    EXPECT_EQ(BuildConfig::text("titles.it"), BuildConfig::text("titles.en"));
    std::string base = BuildConfig::text("manifest.manifest_url");
    EXPECT_EQ(base, "http://127.0.0.1:8377/public/project/");
    // "public/project/" is 15 characters long, so this compares the end of the address, including
    // its closing slash.
    EXPECT_EQ(base.substr(base.size() - 15), "public/project/");
    struct Id {
        const char* key;
        std::size_t length;
    } const ids[] = {{"manifest.ad_id1_admob", 38},   {"manifest.ad_id2_admob", 38},
                     {"manifest.ad_id1_chartboost", 24}, {"manifest.ad_id2_chartboost", 40},
                     {"manifest.ad_id1_inmobi", 32},  {"manifest.ad_id1_baidu", 8},
                     {"manifest.ad_id1_adcolony", 21}, {"manifest.ad_id2_adcolony", 20},
                     {"manifest.wechatAppId", 18}};
    // Only the lengths are fixed. An id may be exchanged for another of the same length without
    // touching this table.
    for (const auto& id : ids) EXPECT_EQ(BuildConfig::text(id.key).size(), id.length) << id.key;
    EXPECT_EQ(BuildConfig::value("links.other_games").size(), 12u);
}

// The studio's own addresses follow one base: the settings' own, the environment's, or the
// option's (which wins); store pages stay the stores' own.
TEST_F(Settings, StudioAddressesFollowTheStudioBase) {
    // Loaded once for all cases. Each case changes only the base, so addresses that were already
    // loaded must follow it.
    BuildConfig::load(std::string(IRONHOLD_SOURCE_DIR) + "/config/build.json");
    struct Case {
        const char* what;
        const char* env;
        const char* option;
        std::string base;
    } const cases[] = {
        {"the settings' base", nullptr, nullptr, "http://127.0.0.1:8377/"},
        {"the environment", "http://10.1.2.3:9000", nullptr, "http://10.1.2.3:9000/"},
        {"the option wins", "http://10.1.2.3:9000/", "https://games.example.org", "https://games.example.org/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.env) setenv("IRONHOLD_STUDIO_URL", c.env, 1);
        BuildConfig::setStudioBase(c.option ? c.option : "");
        EXPECT_EQ(BuildConfig::studioBase(), c.base);
        EXPECT_EQ(BuildConfig::text("manifest.manifest_url"), c.base + "public/project/");
        EXPECT_EQ(BuildConfig::text("manifest.walkthrough"), c.base + "walkthrough.html");
        // value() returns a whole object here, and the texts inside it must have the base filled
        // in too.
        EXPECT_EQ(BuildConfig::value("manifest_china")["walkthrough"], c.base + "cn/walkthrough.html");
        EXPECT_EQ(BuildConfig::text("links.developer_site"), c.base + "studio/index.html");
        // A manifest record built now takes its default address from the settings as they stand,
        // so it must be constructed inside the loop.
        EXPECT_EQ(ads::AdManifest().manifest_url, c.base + "public/project/");
        EXPECT_EQ(BuildConfig::text("stores.google_details"), "https://play.google.com/store/apps/details?id=");
        // The environment belongs to the whole process, so the variable must go before the next
        // case. The checks above are EXPECT, not ASSERT, so a failed one does not skip this line.
        unsetenv("IRONHOLD_STUDIO_URL");
    }
    // The last case set a base through the option; an empty one withdraws it.
    BuildConfig::setStudioBase("");
}

// Every studio token of a text takes the base, wherever it stands; other texts stay as written.
TEST_F(Settings, EveryStudioTokenOfATextTakesTheBase) {
    // The base is set before the text is loaded, the reverse of the test above, so both orders are
    // covered.
    BuildConfig::setStudioBase("http://s.test");
    BuildConfig::loadText(R"({"two":"{studio}a/{studio}b","end":"x{studio}","none":"{stud}io","only":"{studio}"})",
                          "built-in");
    EXPECT_EQ(BuildConfig::text("two"), "http://s.test/a/http://s.test/b");
    EXPECT_EQ(BuildConfig::text("end"), "xhttp://s.test/");
    // The braces alone do not make a token; the whole "{studio}" must stand there.
    EXPECT_EQ(BuildConfig::text("none"), "{stud}io");
    EXPECT_EQ(BuildConfig::text("only"), "http://s.test/");
    BuildConfig::setStudioBase("");
}

// With the shipped settings the China record differs from the other in exactly these fields.
TEST_F(Settings, ChinaDefaultsDifferInExactlyTheirSixteenFields) {
    BuildConfig::load(std::string(IRONHOLD_SOURCE_DIR) + "/config/build.json");
    // Both records are built after the load, because their defaults come from the settings.
    const ads::AdManifest other;
    const ads::AdManifest_china china;
    std::vector<std::string> differ;
    // Both records are read by name through the one field list of AdManifest, so a field missing
    // from that list is not compared.
    for (const auto& f : ads::AdManifest::fields())
        if (other.getField(f.name) != china.getField(f.name)) differ.push_back(f.name);
    // Both lists are sorted, so the order of the fields does not matter. A field that differs
    // without being listed fails the test, as does a listed one that no longer differs.
    std::sort(differ.begin(), differ.end());
    std::vector<std::string> listed = {
        "walkthrough", "sequel_app",
        "ad_enable_interstitial_admob", "ad_enable_banner_admob", "ad_show_interstitial_at_game_start_admob",
        "ad_cache_interstitial_admob", "ad_interstitial_times_admob",
        "ad_enable_interstitial_chartboost", "ad_cache_interstitial_chartboost",
        "ad_enable_interstitial_baidu", "ad_enable_banner_baidu", "ad_show_interstitial_at_game_start_baidu",
        "ad_cache_interstitial_baidu", "ad_interstitial_times_baidu", "ad_banner_ration_baidu",
        "ad_banner_ration_iad"};
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(differ, listed);
}

}  // namespace
