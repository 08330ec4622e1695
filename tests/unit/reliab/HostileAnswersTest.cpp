// Hostile answers from a real HTTP server on 127.0.0.1: manifests that are too large, never
// end or stall, are nested too deep, hold numbers out of range or values of the wrong kind;
// addresses that must never be fetched or opened; a promotion logo that is no picture. The
// game always goes on, with the cache or the defaults, and says so once in the log.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <thread>

#include "ads/ManifestUtil_IOS.h"
#include "ads/model/AdManifest.h"
#include "app/Launch.h"
#include "model/BuildConfig.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "model/ane/MyStatistics.h"
#include "model/promotion/PromotionUtil_IOS.h"
#include "platform/extensions/StandIns.h"
#include "rt/App.h"
#include "rt/Extension.h"
#include "rt/Http.h"
#include "rt/Log.h"
#include "rt/Store.h"
#include "support/Headless.h"
#include "utils/ShareUtil.h"
#include "utils/SharedObjectUtil.h"

// Runs the game's manifest and promotion loaders against a Python server in a child process and
// checks the state they leave, the addresses opened and the lines logged. One HostileServer serves
// the whole suite; tests write answers into its folder with put and point the loaders at base().
// The fixture resets the game's global state before each test, and load or a polling loop turns
// the game loop until the real network traffic is done. Many checks count log lines, so the log
// has to be cleared at the right moment before the step under test.
extern char** environ;

namespace reliabtest {
namespace {

using ads::AdManifest;
using ads::ManifestUtil_IOS;
using model::LibConsts;
using rt::Json;

// The shared object that holds the cached manifest. SetUp gives the game the same name, so what a
// test stores or erases here is what the loader finds.
constexpr const char* STORE = "Ironhold2_kqm_so";

// tests/unit/reliab/hostile_server.py over a fresh folder.
class HostileServer {
  public:
    HostileServer() {
        dir_ = support::makeTempDir("ironhold-hostile");
        int out[2];
        // The constructor reports failure only by leaving port_ at 0; running() is then false and
        // SetUp stops the test.
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        // The child's standard output becomes the write end of the pipe, which is how the port it
        // chose gets back here.
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        std::string script = std::string(IRONHOLD_SOURCE_DIR) + "/tests/unit/reliab/hostile_server.py";
        // With -u Python does not buffer its output, so the port line is sent at once and not held
        // back while the server runs.
        std::vector<std::string> args = {"python3", "-u", script, dir_};
        std::vector<char*> argv;
        // The pointers lead into the strings of args, so args must stay alive and unchanged until
        // the spawn call has returned. The list has to end in a null pointer.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        int rc = posix_spawnp(&pid, "python3", &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        // The parent gives up its own copy of the write end. Otherwise read would never see the
        // end of the pipe if the child died before printing its port, and the loop below would
        // hang.
        close(out[1]);
        if (rc != 0) {
            close(out[0]);
            return;
        }
        pid_ = pid;
        std::string text;
        char buf[128];
        std::smatch m;
        // Up to the line's end: the newline comes in a write of its own, and a pipe closed
        // before it would end the server.
        const std::regex re("port ([0-9]+)\n");
        while (!std::regex_search(text, m, re)) {
            ssize_t n = read(out[0], buf, sizeof buf);
            // A signal that interrupts the read is no failure, so it is tried again. End of pipe
            // or any other error ends the loop with whatever text has come.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            text.append(buf, static_cast<std::size_t>(n));
        }
        close(out[0]);
        // Searched again because the loop may also have ended without a match, in which case port_
        // stays 0.
        if (std::regex_search(text, m, re)) port_ = std::stoi(m[1].str());
    }
    ~HostileServer() {
        // The guard matters: kill with a pid of -1 would signal every process this user may
        // signal. waitpid then reaps the child, so it is gone before its folder is removed.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        support::removeTree(dir_);
    }
    void put(const std::string& rel, const std::string& body) {
        std::string path = dir_ + "/" + rel;
        // Makes each parent folder in turn, starting after the server's own folder:
        // "logo/good/72.png" creates "logo", then "logo/good". A folder that already exists makes
        // mkdir fail, which is ignored.
        for (std::size_t i = dir_.size() + 1; i < path.size(); ++i)
            if (path[i] == '/') mkdir(path.substr(0, i).c_str(), 0700);
        std::ofstream(path, std::ios::binary) << body;
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    bool running() const { return port_ > 0; }

  private:
    std::string dir_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// Created once for the suite and deleted after its last test, so files put by one test are still
// served in later ones. Tests therefore use package names of their own.
HostileServer* server = nullptr;

int logLinesWith(const std::string& text) {
    int n = 0;
    // Adds 0 or 1 for each line, so a line that holds the text twice still counts once.
    for (const auto& l : rt::recentLog()) n += l.find(text) != std::string::npos;
    return n;
}

// Wraps inner in depth levels of arrays or objects. With depth 2, '[' and "1" give [[1]], and '{'
// and "1" give {"a":{"a":1}}. For objects the opening part must also carry a key, or the text
// would not be valid JSON.
std::string nested(char open, const std::string& inner, char close, int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open == '{' ? std::string("{\"a\":") : std::string(1, open);
    s += inner;
    s += std::string(static_cast<std::size_t>(depth), close);
    return s;
}

class HostileTest : public support::HeadlessTest {
  protected:
    // Set in the constructor because the options must be in place before the base class's SetUp
    // runs.
    HostileTest() { hostOptions.realHttp = true; }
    static void SetUpTestSuite() { server = new HostileServer(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        // Installed ahead of the base SetUp, so that the hook is already known while that runs.
        setResetHook(&app::resetGlobals);
        support::HeadlessTest::SetUp();
        // A failed assertion in SetUp keeps the test body from running, so a missing server shows
        // up here and not as a row of confusing failures.
        ASSERT_TRUE(server->running());
        platform::extensions::registerStandIns(platform::extensions::AdMode::Fill, "");
        LibConsts::SHARED_OBJECT_NAME = STORE;
        LibConsts::targetAppStore = LibConsts::TARGET_APP_STORE_GOOGLE;
        LibConsts::WIDTH_FLA = 800;
        LibConsts::HEIGHT_FLA = 480;
        // New objects for each test, so values read from one test's manifest do not carry over to
        // the next.
        LibConsts::manifest = std::make_shared<AdManifest>();
        LibConsts::statistics = std::make_shared<model::MyStatistics>();
        LibConsts::statistics->initialize();
        ManifestUtil_IOS::setManifestBaseUrl(server->base());
        // Cleared as the last step, so that lines logged during the set-up are not counted by the
        // tests.
        rt::clearRecentLog();
        rt::clearOpenedUrls();
    }
    void TearDown() override {
        // The limits are global. These are the same values the time limit test expects to find at
        // its start.
        rt::setHttpStallTimeoutMs(60000);
        rt::setHttpTotalTimeoutMs(120000);
        rt::ExtensionRegistry::instance().clear();
        support::HeadlessTest::TearDown();
    }

    // Fetches the manifest of `package` and turns the loop until the fetch has ended (at most
    // 30 real seconds); returns the loader and the real seconds it took.
    std::shared_ptr<ManifestUtil_IOS> load(const std::string& package, double* seconds = nullptr) {
        model::GameURLs::PLAY_APP_ID = package;
        auto loader = std::make_shared<ManifestUtil_IOS>();
        const auto start = std::chrono::steady_clock::now();
        loader->initialize("");
        while (loader->fetching() && std::chrono::steady_clock::now() < start + std::chrono::seconds(30)) {
            advance(20);
            // The server answers in real time, so a short real sleep goes with each turn of the
            // loop. It is left out once the fetch has ended.
            if (loader->fetching()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (seconds) *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // EXPECT and not ASSERT, because the fatal form can only be used in a function that
        // returns void.
        EXPECT_FALSE(loader->fetching()) << "the fetch of " << package << " did not end";
        EXPECT_TRUE(loader->adManagerStarted()) << "the ads did not start after " << package;
        return loader;
    }
    // The whole manifest as text, so that one comparison notices any field that was changed by a
    // bad answer.
    static std::string defaults() { return AdManifest().toJson().dump(); }
};

TEST_F(HostileTest, ManifestsThatCannotBeReadLeaveTheDefaultsAndOneLogLine) {
    struct Case {
        const char* package;
        std::string body;    // served as the package's manifest; "" for the server's own answers
        const char* logged;  // a text of the one log line that says why
        bool arrived;        // the answer came whole (it is cached as it came)
    };
    // The first two answers are broken off for their size and so never arrive. The others arrive
    // whole but are of no use: nested 100000 levels deep, holding 1e400, which is beyond the
    // largest double (about 1.8e308), not an object at the top, or cut off inside a string.
    const Case cases[] = {
        {"big50", "", "answer larger than", false},
        {"endless", "", "answer larger than", false},
        {"deeparray", nested('[', "1", ']', 100000), "Error Log:\tupdateAdManifest", true},
        {"deepobject", nested('{', "1", '}', 100000), "Error Log:\tupdateAdManifest", true},
        {"hugefloat", R"({"ad_enable_all": false, "ad_interstitial_ration_admob": 1e400})", "Error Log:\tupdateAdManifest", true},
        {"notobject", R"([{"ad_enable_all": false}])", "Error Log:\tupdateAdManifest", true},
        {"text", R"("ad_enable_all")", "Error Log:\tupdateAdManifest", true},
        {"truncated", R"({"ad_enable_all": false, "ad_id1_admob": "x)", "Error Log:\tupdateAdManifest", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        if (!c.body.empty()) server->put(std::string("android/config/") + c.package + ".manifest.json", c.body);
        // Without this, an answer cached by an earlier case could be used in place of the defaults
        // that this test expects.
        rt::SharedObject::getLocal(STORE)->erase(ManifestUtil_IOS::CACHE_KEY);
        LibConsts::manifest = std::make_shared<AdManifest>();
        rt::clearRecentLog();
        double took = 0;
        auto loader = load(c.package, &took);
        EXPECT_EQ(loader->_manifest->toJson().dump(), defaults());
        EXPECT_EQ(logLinesWith(c.logged), 1);
        EXPECT_LT(took, 20.0);
        // This flag tells that the answer arrived, not that it could be used: it is expected to be
        // true even for the broken texts that leave the defaults in place.
        EXPECT_EQ(LibConsts::isLoadMinifestOk(), c.arrived);
        EXPECT_EQ(utils::SharedObjectUtil::getProperty(STORE, ManifestUtil_IOS::CACHE_KEY).is_null(), !c.arrived);
    }
}

// A manifest that stalls, or that trickles a byte at a time, ends after its time limit as an
// input-output failure and the cache is used.
TEST_F(HostileTest, AStalledOrTricklingManifestEndsAtItsTimeLimitAndTheCacheIsUsed) {
    // The build's limits are 60 s without a byte and 120 s in all.
    EXPECT_EQ(rt::httpStallTimeoutMs(), 60000);
    EXPECT_EQ(rt::httpTotalTimeoutMs(), 120000);
    struct Case {
        const char* package;
        double stallMs, totalMs;
        const char* why;
        double minSeconds;
    };
    // Each case can reach only one limit. The silent answer passes 1000 ms without a byte long
    // before the 120 s total; the trickling one keeps sending, so only the total of 1500 ms ends
    // it.
    const Case cases[] = {
        {"stall", 1000, 120000, "no data for 1000 ms", 0.9},
        {"trickle", 1000, 1500, "not finished after 1500 ms", 1.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        rt::setHttpStallTimeoutMs(c.stallMs);
        rt::setHttpTotalTimeoutMs(c.totalMs);
        // A recognisable value that exists only in the cache, so finding 777 afterwards proves
        // where the manifest came from.
        utils::SharedObjectUtil::setProperty(STORE, ManifestUtil_IOS::CACHE_KEY, R"({"ad_banner_ration_admob": 777})");
        rt::clearRecentLog();
        double took = 0;
        auto loader = load(c.package, &took);
        EXPECT_FALSE(LibConsts::isLoadMinifestOk());
        EXPECT_EQ(loader->_manifest->ad_banner_ration_admob, 777);
        EXPECT_EQ(logLinesWith("ioErrorHandler"), 1);
        EXPECT_EQ(logLinesWith(c.why), 1);
        // The lower bound shows that the fetch really waited for its limit, and the upper one that
        // it did not go on much longer: between 0.9 and 3.9 s for the stall, 1.4 and 4.4 s for the
        // trickle.
        EXPECT_GE(took, c.minSeconds);
        EXPECT_LT(took, c.minSeconds + 3.0);
    }
}

TEST_F(HostileTest, OutOfRangeNumbersAndWrongKindsFollowTheConversionRules) {
    struct Case {
        const char* field;
        Json sent;
        Json read;  // null: the text is absent
    };
    // Wrapping keeps the value modulo 2^32, read as signed. -2147483649 is one below the smallest
    // value and comes round to 2147483647; 1e10 less 2 x 4294967296 leaves 1410065408. A double as
    // large as 1e300 is a multiple of 2^32, so it leaves 0.
    const Case cases[] = {
        // Integers: truncated toward zero and wrapped to 32 bits; texts read as numbers.
        {"ad_interstitial_ration_admob", -2147483649LL, 2147483647},
        {"ad_interstitial_times_admob", 4294967296LL, 0},
        {"ad_banner_ration_admob", 1e10, 1410065408},
        {"ad_interstitial_ration_inmobi", -1.9e19, -1819017216},  // beyond 64 bits
        {"ad_interstitial_ration_baidu", 1e300, 0},
        {"ad_interstitial_times_inmobi", "12", 12},
        {"ad_banner_ration_inmobi", "abc", 0},
        {"ad_interstitial_ration_chartboost", Json::object(), 0},
        {"ad_interstitial_times_chartboost", Json::array({5}), 0},
        {"ad_banner_ration_chartboost", true, 1},
        // Flags: false, null, 0 and "" are false, anything else true.
        {"ad_enable_banner_admob", "false", true},
        {"ad_enable_interstitial_admob", Json::array(), true},
        {"ad_cache_interstitial_admob", 0.0, false},
        {"is_enable_rate", nullptr, false},
        {"is_landscape", "", false},
        {"ad_enable_banner_inmobi", Json::object(), true},
        // Texts: the textual form; null leaves the text absent.
        {"ad_id1_admob", 12, "12"},
        {"ad_id2_admob", true, "true"},
        {"ad_id1_inmobi", Json::object({{"k", 1}}), "[object Object]"},
        {"ad_id2_inmobi", Json::array({1, Json::array({2, 3})}), "1,2,3"},
        {"url_moregame", nullptr, nullptr},
    };
    // All cases travel in one manifest and are read by one load. Each row therefore needs a field
    // of its own, or a later row would overwrite an earlier one.
    Json manifest = Json::object();
    for (const Case& c : cases) manifest[c.field] = c.sent;
    server->put("android/config/kinds.manifest.json", manifest.dump());
    auto loader = load("kinds");
    EXPECT_TRUE(LibConsts::isLoadMinifestOk());
    // The comparison covers the kind as well as the value: the text "12" is not equal to the
    // number 12.
    for (const Case& c : cases) EXPECT_EQ(loader->_manifest->getField(c.field), c.read) << c.field << " = " << c.sent.dump();
}

TEST_F(HostileTest, ManifestAddressesThatAreNoWebAddressesAreNeverFetched) {
    // The last two addresses carry a touch command for this file, in backquotes and in $( ). The
    // file can only appear if a shell gets to interpret the address.
    const std::string marker = tempDir() + "/touched";
    const std::string bases[] = {
        "file:///etc/",
        "javascript:alert(1)//",
        server->base() + "`touch " + marker + "`|sh/",
        server->base() + "$(touch " + marker + ") \"x\"/",
    };
    for (const std::string& base : bases) {
        SCOPED_TRACE(base);
        // The address comes from the cached manifest (the build's override is off).
        ManifestUtil_IOS::setManifestBaseUrl("");
        // Stored before load, which starts the loader that reads the cache.
        utils::SharedObjectUtil::setProperty(STORE, ManifestUtil_IOS::CACHE_KEY, Json{{"manifest_url", base}}.dump());
        rt::clearRecentLog();
        auto loader = load("air.test.hostile");
        EXPECT_FALSE(LibConsts::isLoadMinifestOk());
        EXPECT_EQ(logLinesWith("ErrorHandler: "), 1);
        EXPECT_TRUE(rt::openedUrls().empty());
        EXPECT_TRUE(host().recordingUrls().opened.empty());
    }
    // A result other than 0 from stat means the file was not found. One check after the loop is
    // enough, since the marker would remain once created.
    struct stat st;
    EXPECT_NE(stat(marker.c_str(), &st), 0) << "a shell ran the address";
}

TEST_F(HostileTest, StoreLinksThatAreNoWebOrStoreAddressesAreNeverOpened) {
    const std::string links[] = {
        "javascript:alert(document.cookie)",
        "file:///etc/passwd",
        "http://127.0.0.1:8377/`reboot`|sh",
        "data:text/html,<script>alert(1)</script>",
    };
    for (const std::string& link : links) {
        SCOPED_TRACE(link);
        server->put("android/config/links.manifest.json",
                    Json{{"is_moregame_target_one", true}, {"is_moregame_linkto_all_apps", false}, {"url_moregame", link}}.dump());
        auto loader = load("links");
        // Shows that the link reached the manifest unchanged. Without this, the empty lists below
        // could also mean that there was no link to open.
        ASSERT_EQ(LibConsts::manifest->url_moregame, link);
        // Cleared after the load, so the one "refused" line counted below has to come from the
        // attempt to open the link.
        rt::clearRecentLog();
        utils::ShareUtil::MOREGAMES();
        advance(50);
        EXPECT_TRUE(rt::openedUrls().empty());
        EXPECT_TRUE(host().recordingUrls().opened.empty());
        EXPECT_EQ(logLinesWith("refused"), 1);
    }
}

// Reads the bytes of a real logo. If the file cannot be opened the result is an empty string and
// not an error, so a caller must check for that before serving it.
std::string goodPicture() {
    std::ifstream png(std::string(IRONHOLD_SOURCE_DIR) +
                          "/server/public/project/logo/air.com.cellblockstudio.ironhold3/72.png",
                      std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
}

// Indexes from the server follow the manifest's conversion rules and the bar places every logo
// in reals, even at either end of the 32-bit range.
TEST_F(HostileTest, PromotionIndexesFollowTheConversionRules) {
    struct Case {
        Json index;
        int want;
    };
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int, which
    // would give the plain literal a wider type. 4294967298 wraps to 2, -1.9 is cut to -1, and the
    // text "99999999999" less 23 x 4294967296 leaves 1215752191.
    const std::vector<Case> cases = {
        {-2147483648LL, -2147483647 - 1},
        {1e300, 0},
        {4294967298LL, 2},
        {-1.9, -1},
        {"99999999999", 1215752191},
        {2147483647, 2147483647},
        {3, 3},
    };
    ads::ManifestUtil_IOS::setPromotionBaseUrl(server->base());
    model::GameURLs::PLAY_APP_ID = "air.test.indexes";
    const std::string picture = goodPicture();
    ASSERT_FALSE(picture.empty());
    Json apps = Json::array();
    // Every entry gets an id and a logo file of its own, so all items can finish loading.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string id = "air.test.n" + std::to_string(i);
        apps.push_back({{"index", cases[i].index}, {"id", id}, {"name_en", id}});
        server->put("logo/" + id + "/72.png", picture);
    }
    server->put("android/promotion/air.test.indexes.json", Json{{"apps", apps}}.dump());
    auto bar = std::make_shared<model::PromotionUtil_IOS>();
    bar->initialize();
    auto allLoaded = [&] {
        // The count is checked first; otherwise a list that is still empty would pass as fully
        // loaded.
        if (bar->appItemList.size() != cases.size()) return false;
        for (const auto& item : bar->appItemList)
            if (!item->loaded) return false;
        return true;
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until && !allLoaded()) {
        advance(20);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(allLoaded());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].index.dump());
        // Items are matched by their place in the list, so this also requires the bar to keep the
        // order in which the server sent them, whatever their indexes are.
        const auto& item = bar->appItemList[i];
        EXPECT_EQ(item->index, cases[i].want);
        // Worked out in double because int would overflow at both ends: the smallest index less 1
        // does not fit, and 2147483646 x 70 is 150323855220. An index of 3 gives 140.
        EXPECT_EQ(item->x(), (static_cast<double>(cases[i].want) - 1) * 70);
        EXPECT_NE(item->parent(), nullptr);
    }
}

// Ids go unencoded into the logo and store addresses: an id holding a character that no package
// id can hold is left off the bar with one line; the others are used as they are.
TEST_F(HostileTest, PromotionIdsThatNoPackageIdCanBeAreLeftOffTheBar) {
    struct Case {
        Json id;
        bool used;
    };
    const std::vector<Case> cases = {
        {"air.test.good_one", true},
        {"air.test&referrer=x", false},
        {"air.test#cut", false},
        {"air test", false},
        {"air.test.caf\u00e9", false},
        {"air.test/../x", false},
        {123456789, true},  // an App Store id
        {"air.test.Good2", true},
    };
    ads::ManifestUtil_IOS::setPromotionBaseUrl(server->base());
    model::GameURLs::PLAY_APP_ID = "air.test.ids";
    Json apps = Json::array();
    for (std::size_t i = 0; i < cases.size(); ++i)
        apps.push_back({{"index", i + 1}, {"id", cases[i].id}, {"name_en", "n" + std::to_string(i)}});
    server->put("android/promotion/air.test.ids.json", Json{{"apps", apps}}.dump());
    auto bar = std::make_shared<model::PromotionUtil_IOS>();
    bar->initialize();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waiting for the list is enough here. No logo files are served for these ids, and the checks
    // below read only the ids and the addresses built from them.
    while (std::chrono::steady_clock::now() < until && !bar->loadJsonComplete) {
        advance(20);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(bar->loadJsonComplete);
    std::vector<std::string> used;
    for (const auto& item : bar->appItemList) used.push_back(item->id);
    std::vector<std::string> want;
    int refused = 0;
    for (const Case& c : cases) {
        // An id sent as a number is expected in its textual form. A string must not go through
        // dump, which would put quotes around it.
        const std::string text = c.id.is_string() ? c.id.get<std::string>() : c.id.dump();
        if (c.used)
            want.push_back(text);
        else
            ++refused;
    }
    // Equal vectors mean the same ids in the same order, so a refused entry must leave neither a
    // gap nor a placeholder.
    EXPECT_EQ(used, want);
    for (const auto& item : bar->appItemList)
        EXPECT_EQ(item->logoUrl, server->base() + "logo/" + item->id + "/72.png");
    EXPECT_EQ(logLinesWith("its id is no package id"), refused);
}

TEST_F(HostileTest, APromotionLogoThatIsNoPictureIsLeftOutOfTheBar) {
    ads::ManifestUtil_IOS::setPromotionBaseUrl(server->base());
    model::GameURLs::PLAY_APP_ID = "air.test.promo";
    std::ifstream png(std::string(IRONHOLD_SOURCE_DIR) +
                          "/server/public/project/logo/air.com.cellblockstudio.ironhold3/72.png",
                      std::ios::binary);
    const std::string picture((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(picture.empty());
    server->put("android/promotion/air.test.promo.json",
                R"({"apps":[{"index":1,"id":"good","name_en":"Good"},{"index":2,"id":"html","name_en":"Html"},)"
                R"({"index":3,"id":"cut","name_en":"Cut"}]})");
    server->put("logo/good/72.png", picture);
    server->put("logo/html/72.png", "<html><body>not a picture</body></html>");
    // The first half of a real PNG: it starts like a valid picture, so the fault shows only when
    // the data runs out. The html case is wrong from its first byte.
    server->put("logo/cut/72.png", picture.substr(0, picture.size() / 2));
    auto bar = std::make_shared<model::PromotionUtil_IOS>();
    bar->initialize();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits for a log line about each of the two bad logos, for at most 10 real seconds. If they
    // do not come, the counts at the end fail.
    while (std::chrono::steady_clock::now() < until && logLinesWith("promotion logo") < 2) {
        advance(20);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Gives the good logo time to reach the bar, and lets any repeated log line turn up before the
    // lines are counted.
    advance(500);
    ASSERT_TRUE(bar->loadJsonComplete);
    // Bad logos stay in the list; what marks them as left out is that they have no parent in the
    // display tree.
    ASSERT_EQ(bar->appItemList.size(), 3u);
    EXPECT_NE(bar->appItemList[0]->parent(), nullptr) << "the good logo is on the bar";
    EXPECT_EQ(bar->appItemList[1]->parent(), nullptr);
    EXPECT_EQ(bar->appItemList[2]->parent(), nullptr);
    EXPECT_EQ(logLinesWith("/logo/html/72.png"), 1);
    EXPECT_EQ(logLinesWith("/logo/cut/72.png"), 1);
}

}  // namespace
}  // namespace reliabtest
