// The settings record and the build settings file.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <vector>

#include "events/Dispatcher.h"
#include "events/VexEvent.h"
#include "model/BuildConfig.h"
#include "model/LibConsts.h"
#include "rt/Log.h"

namespace {

using model::BuildConfig;
using model::LibConsts;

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
    events::Dispatcher::eventDispatcher().addEventListener(
        events::VexEvent::LOAD_MANIFEST_AD_OK, [&](rt::Event& e) {
            // The record holds the new value by the time listeners run.
            EXPECT_EQ(LibConsts::isLoadMinifestOk(), e.params.get<bool>());
            EXPECT_FALSE(e.bubbles);
            EXPECT_FALSE(e.cancelable);
            seen.push_back(e.params);
            types.push_back(e.type);
        });
    ASSERT_FALSE(LibConsts::isLoadMinifestOk());
    // false over false, true twice, then false again: one event per write.
    for (bool v : {false, true, true, false}) LibConsts::setIsLoadMinifestOk(v);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen, (std::vector<rt::Json>{false, true, true, false}));
    for (const auto& t : types) EXPECT_EQ(t, "LOAD_MANIFEST_AD_OK");
    EXPECT_FALSE(LibConsts::isLoadMinifestOk());
}

TEST_F(Settings, ResetRestoresStartValues) {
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
    std::ofstream(path) << text;
    return path;
}

TEST_F(Settings, BuildConfigReadsDottedKeysAndSurvivesBadFiles) {
    BuildConfig::load(writeTemp("shell_cfg_ok.json", R"({"a":{"b":"x","n":3},"t":"y"})"));
    EXPECT_EQ(BuildConfig::text("a.b"), "x");
    EXPECT_EQ(BuildConfig::text("t"), "y");
    EXPECT_EQ(BuildConfig::value("a.n"), 3);
    rt::clearRecentLog();
    // A number is no text; a missing key and a path through a text give "".
    EXPECT_EQ(BuildConfig::text("a.n"), "");
    EXPECT_EQ(BuildConfig::text("a.c"), "");
    EXPECT_EQ(BuildConfig::text("t.x"), "");
    EXPECT_TRUE(rt::logContains("no text at \"a.c\""));
    BuildConfig::set("a.c.d", "z");
    EXPECT_EQ(BuildConfig::text("a.c.d"), "z");
    EXPECT_EQ(BuildConfig::text("a.b"), "x");

    for (const char* bad : {"{not json", "[1,2]", ""}) {
        rt::clearRecentLog();
        BuildConfig::load(writeTemp("shell_cfg_bad.json", bad));
        EXPECT_TRUE(BuildConfig::get().is_object()) << bad;
        EXPECT_TRUE(BuildConfig::get().empty()) << bad;
        EXPECT_TRUE(rt::logContains("BuildConfig:")) << bad;
        // The same text carried inside the build.
        BuildConfig::loadText(R"({"t":"y"})", "built-in");
        rt::clearRecentLog();
        BuildConfig::loadText(bad, "built-in");
        EXPECT_TRUE(BuildConfig::get().empty()) << bad;
        EXPECT_TRUE(rt::logContains("BuildConfig: built-in is not a JSON object")) << bad;
    }
    BuildConfig::loadText(R"({"a":{"b":"x"}})", "built-in");
    EXPECT_EQ(BuildConfig::text("a.b"), "x");
    rt::clearRecentLog();
    BuildConfig::load(::testing::TempDir() + "shell_no_such_file.json");
    EXPECT_TRUE(BuildConfig::get().empty());
    EXPECT_TRUE(rt::logContains("cannot read"));
}

bool upperOrDigit(const std::string& s) {
    for (char c : s)
        if (!(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)))) return false;
    return true;
}

// The shipped settings file holds every per-build value in its stated form.
TEST_F(Settings, ShippedBuildFileHasEveryValue) {
    BuildConfig::load(std::string(IRONHOLD_SOURCE_DIR) + "/config/build.json");
    for (const char* key : {"titles.en", "titles.zh-CN", "titles.zh-TW", "titles.ru", "titles.it", "package_id",
                            "manifest.manifest_url", "manifest.walkthrough", "manifest.url_allgame",
                            "manifest.app_link", "stores.google_details", "stores.amazon_product",
                            "stores.samsung_product", "promotion.base_url"})
        EXPECT_FALSE(BuildConfig::text(key).empty()) << key;
    EXPECT_EQ(BuildConfig::text("package_id").rfind("air.", 0), 0u);
    EXPECT_EQ(BuildConfig::text("manifest.app_id"), BuildConfig::text("package_id"));
    std::string key = BuildConfig::text("analytics.flurry_key_android");
    EXPECT_EQ(key.size(), 20u);
    EXPECT_TRUE(upperOrDigit(key)) << key;
    EXPECT_EQ(BuildConfig::text("titles.ru"), BuildConfig::text("titles.en"));
    EXPECT_EQ(BuildConfig::text("titles.it"), BuildConfig::text("titles.en"));
    std::string base = BuildConfig::text("manifest.manifest_url");
    EXPECT_EQ(base.rfind("http://127.0.0.1:8377/", 0), 0u) << base;
    EXPECT_EQ(base.substr(base.size() - 15), "public/project/");
    struct Id {
        const char* key;
        std::size_t length;
    } const ids[] = {{"manifest.ad_id1_admob", 38},   {"manifest.ad_id2_admob", 38},
                     {"manifest.ad_id1_chartboost", 24}, {"manifest.ad_id2_chartboost", 40},
                     {"manifest.ad_id1_inmobi", 32},  {"manifest.ad_id1_baidu", 8},
                     {"manifest.ad_id1_adcolony", 21}, {"manifest.ad_id2_adcolony", 20},
                     {"manifest.wechatAppId", 18}};
    for (const auto& id : ids) EXPECT_EQ(BuildConfig::text(id.key).size(), id.length) << id.key;
    EXPECT_EQ(BuildConfig::value("links.other_games").size(), 12u);
}

}  // namespace
