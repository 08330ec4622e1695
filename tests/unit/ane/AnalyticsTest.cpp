// Analytics through its extension, and the player counters in the settings store.
#include <fstream>
#include <iterator>

#include "AneFixture.h"
#include "model/LibConsts.h"
#include "model/ane/GameFlurry.h"
#include "model/ane/MyFlurry.h"
#include "model/ane/MyFlurryForIos.h"
#include "model/ane/MyStatistics.h"
#include "rt/Log.h"
#include "rt/Store.h"

namespace anetest {
namespace {

using model::LibConsts;

constexpr const char* ANALYTICS = "com.vex.ane.analytics.flurry";
constexpr const char* SETTINGS = "Ironhold2_kqm_so";

struct AnalyticsTest : AneTest {
    void SetUp() override {
        AneTest::SetUp();
        // Set after the base set-up and before a counter object is initialized, because this name
        // decides which store the counters use.
        LibConsts::SHARED_OBJECT_NAME = SETTINGS;
        LibConsts::FLURRY_API_KEY_ANDROID = "ANDROIDKEY0123456789";
    }
};

TEST_F(AnalyticsTest, StartSessionWithoutInitSetsUpTheAnalyticsFirst) {
    struct Case {
        bool ios;
        const char* key;
    };
    for (const Case& c : {Case{false, "ANDROIDKEY0123456789"}, Case{true, "IOSKEY"}}) {
        SCOPED_TRACE(c.ios ? "iOS" : "Android");
        // Clears the inited state left by the previous platform; otherwise the second pass would
        // not go through the set-up again.
        model::GameFlurry::resetForTest();
        rt::ExtensionRegistry::instance().clearCalls();
        LibConsts::isIOS = c.ios;
        // The keys differ by platform, so the key seen in startSession shows which one was chosen.
        LibConsts::FLURRY_API_KEY_IOS = c.ios ? "IOSKEY" : "";
        model::GameFlurry::startSession();
        EXPECT_TRUE(model::GameFlurry::inited);
        // The three settings must come before startSession, and the first event after it.
        EXPECT_EQ(functions(ANALYTICS), (std::vector<std::string>{"setAppVersion", "setEventLoggingEnabled",
                                                                  "setSessionContinueSeconds", "startSession",
                                                                  "logEvent"}));
        const auto& calls = rt::ExtensionRegistry::instance().calls();
        // Counts calls to every extension, so nothing else was called, and the indexing below
        // stays in range.
        ASSERT_EQ(calls.size(), 5u);
        EXPECT_EQ(calls[0].args, (std::vector<rt::Json>{"1.0.0"}));
        EXPECT_EQ(calls[1].args, (std::vector<rt::Json>{true}));
        EXPECT_EQ(calls[2].args, (std::vector<rt::Json>{100}));
        EXPECT_EQ(calls[3].args, (std::vector<rt::Json>{c.key}));
        EXPECT_EQ(calls[4].args, (std::vector<rt::Json>{
                                     "Game started", {{"width", rt::device().screenWidth},
                                                      {"height", rt::device().screenHeight}}}));
        // The implementation matches the platform.
        auto* impl = model::MyFlurry::getInstance().implementation();
        // The cast gives null for a different implementation, so this checks the iOS class on iOS
        // and its absence on Android.
        EXPECT_EQ(dynamic_cast<model::MyFlurryForIos*>(impl) != nullptr, c.ios);
    }
}

TEST_F(AnalyticsTest, EventsAfterInitSkipItAndEndSessionClosesTheExtension) {
    model::GameFlurry::init();
    // Drops the calls made by init, so that the list below holds just what the events and the end
    // of the session send.
    rt::ExtensionRegistry::instance().clearCalls();
    model::GameFlurry::logWhenClickInstall("Cell Two");
    model::GameFlurry::endSession();
    // The second logEvent comes from endSession, which logs an event of its own before it closes
    // the session.
    EXPECT_EQ(functions(ANALYTICS), (std::vector<std::string>{"logEvent", "logEvent", "endSession"}));
    EXPECT_EQ(callsTo(ANALYTICS, "logEvent")[0].args,
              (std::vector<rt::Json>{"logWhenClickInstall", {{"app", "Cell Two"}}}));
    EXPECT_EQ(callsTo(ANALYTICS, "logEvent")[1].args[0], "Flurry stoped");
    model::GameFlurry::logEvent("after");
    EXPECT_EQ(functions(ANALYTICS).size(), 3u);  // the extension is closed
}

TEST_F(AnalyticsTest, EveryCallIsOneJsonLineInTheDataFolder) {
    useStandIns(platform::extensions::AdMode::Fill, tempDir());
    model::GameFlurry::startSession();
    // The quotes inside the address test the escaping: written raw, they would break the JSON
    // line.
    model::GameFlurry::logWhenClickMoreGames("https://example.test/more?a=\"b\"");
    std::ifstream in(tempDir() + "/analytics.jsonl");
    ASSERT_TRUE(in.good());
    std::vector<rt::Json> lines;
    for (std::string line; std::getline(in, line);) {
        auto parsed = rt::parseJson(line);
        ASSERT_TRUE(parsed.has_value()) << line;
        lines.push_back(*parsed);
    }
    // Five calls come from startSession, including its set-up and first event, and one from the
    // click. Index 3 is therefore the session start and index 5 the click.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3]["function"], "startSession");
    EXPECT_EQ(lines[3]["args"][0], "****************6789");  // the key is not written in the clear
    EXPECT_EQ(lines[5]["args"][1]["url"], "https://example.test/more?a=\"b\"");
}

TEST_F(AnalyticsTest, AMissingDataFolderIsMadeOnTheWayToTheFile) {
    // Two levels missing, a doubled slash and a trailing one.
    useStandIns(platform::extensions::AdMode::Fill, tempDir() + "/new//deeper/");
    model::GameFlurry::startSession();
    // The same folder written plainly: the doubled and the trailing slash must not lead to a
    // different place.
    std::ifstream in(tempDir() + "/new/deeper/analytics.jsonl");
    EXPECT_TRUE(in.good());
}

TEST_F(AnalyticsTest, CountersOnAFreshStoreGetTheirDefaultsWritten) {
    model::MyStatistics stats;
    stats.initialize();
    auto so = rt::SharedObject::getLocal(SETTINGS);
    const rt::Json expected = {{"hands", 1},        {"isRated", false},        {"isAlreadyClickRatePromt", false},
                               {"isAlreadyTrySequel", false}, {"isGetRewardByRate", false}, {"levels", 0},
                               {"game_cur_level", 0}, {"game_cur_hints", -999}};
    // Compares the whole document, so an extra key fails as well as a missing one.
    EXPECT_EQ(so->data(), expected);
    EXPECT_EQ(stats.hints(), -999);
    EXPECT_EQ(stats.hands(), 1);
}

TEST_F(AnalyticsTest, StoredValuesAreKeptConvertedAndOnlyMissingKeysAdded) {
    auto so = rt::SharedObject::getLocal(SETTINGS);
    so->set("isRated", true);
    so->set("isAlreadyTrySequel", 1);
    so->set("levels", 2.7);
    so->set("game_cur_hints", "not a number");
    // Not one of the counters. It shares the store and must come through initialize unchanged.
    so->set("game_ad_manifest", "{}");
    model::MyStatistics stats;
    stats.initialize();
    EXPECT_TRUE(stats.isRated());
    EXPECT_TRUE(stats.isAlreadyTrySequel());
    EXPECT_EQ(stats.levels(), 2);
    // A value that is present but not numeric reads as 0. The default of -999 is for a missing key
    // only.
    EXPECT_EQ(stats.hints(), 0);
    EXPECT_EQ(so->get("isRated"), true);
    EXPECT_EQ(so->get("levels"), 2.7);  // reading converts only the value in memory
    EXPECT_EQ(so->get("hands"), 1);
    EXPECT_EQ(so->get("game_ad_manifest"), "{}");
    // The eight counters plus game_ad_manifest.
    EXPECT_EQ(so->data().size(), 9u);
}

TEST_F(AnalyticsTest, StoredTextsReadAsWholeNumbersOrZero) {
    // Blanks are accepted before the number but not after it, fractions are cut toward zero, and
    // out-of-range values stop at the nearest 32-bit limit instead of wrapping. Hexadecimal is not
    // read here, so "0x10" gives 0, whereas the manifest's toInteger gives 16.
    const std::pair<const char*, int> cases[] = {
        {"12", 12}, {" \t7", 7}, {"7 ", 0},  {"1e3", 1000}, {"-2.9", -2},    {"inf", 0},
        {"nan", 0}, {"", 0},      {"  ", 0},  {"0x10", 0},   {"9e99", 2147483647}, {"-9e99", -2147483647 - 1},
    };
    auto so = rt::SharedObject::getLocal(SETTINGS);
    for (const auto& [text, value] : cases) {
        so->set("levels", text);
        // A new object each time, because the stored value is read during initialize.
        model::MyStatistics stats;
        stats.initialize();
        EXPECT_EQ(stats.levels(), value) << text;
    }
}

TEST_F(AnalyticsTest, AChangeIsWrittenAtTheEndOfItsTurnAndReadBackAfterARestart) {
    platform::headless::HeadlessOptions opts;
    opts.dataDir = tempDir();
    restart(opts);
    model::MyStatistics stats;
    stats.initialize();
    // With an argument these methods set the counter, without one they read it.
    stats.isRated(true);
    stats.levels(4);
    host().turn();  // on disk when the turn ends
    // Read straight from the file, since the store object would also show changes that had not
    // been written.
    std::ifstream file(tempDir() + "/" + SETTINGS + ".json");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto onDisk = rt::parseJson(text);
    ASSERT_TRUE(onDisk.has_value()) << text;
    EXPECT_EQ((*onDisk)["isRated"], true);
    EXPECT_EQ((*onDisk)["levels"], 4);
    EXPECT_TRUE(rt::logContains("set levels 4"));
    // Starts again on the same folder, so the values below can only have come from the file.
    restart(opts);
    model::MyStatistics again;
    again.initialize();
    EXPECT_TRUE(again.isRated());
    EXPECT_EQ(again.levels(), 4);
    EXPECT_FALSE(again.isAlreadyClickRatePromt());
}

}  // namespace
}  // namespace anetest
