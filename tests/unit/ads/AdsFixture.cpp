/*
 * Registers a scripted implementation for each of the five ad extension ids and runs a local HTTP
 * server for the manifest tests. A native call goes through the extension registry to the script,
 * which answers from the ScriptedNetwork held by the fixture; the emit callback saved on attach
 * carries status events back the other way. Both ad managers draw their random numbers from one
 * queue filled by the test. SetUp must run before the managers start, and TearDown removes the
 * registrations, because their factories point into the fixture.
 */
#include "AdsFixture.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <regex>

#include "ads/AdIosUtil.h"
#include "ads/AdIosUtil_video.h"
#include "ane/ad/Admob.h"
#include "ane/ad/Chartboost.h"
#include "ane/ad/Inmobi.h"
#include "ane/baidu/BaiduAd.h"
#include "app/Launch.h"
#include "model/LibConsts.h"
#include "rt/Device.h"
#include "rt/Log.h"

extern char** environ;

namespace adstest {

namespace {

class ScriptedImpl : public rt::ExtensionImpl {
  public:
    explicit ScriptedImpl(ScriptedNetwork* n) : net_(n) {}
    void attach(Emit emit) override {
        // The base class gets a copy first; moving the callback out before this call would hand
        // the base an empty one.
        ExtensionImpl::attach(emit);
        net_->emit = std::move(emit);
    }
    rt::Json call(const std::string& function, const std::vector<rt::Json>&) override {
        // The first test matches part of a name, so prefixed variants count too, while the other
        // two need the exact name. The answer is read at call time, so a test may change it
        // between calls.
        const bool readyQuery = function.find("IsInterstitialReady") != std::string::npos ||
                                function == "isInterstitialReady" || function == "isVideoAvailable";
        if (readyQuery) return net_->ready;
        if (function == "isSupported") return net_->supported;
        if (function.find("MoreAppReady") != std::string::npos) return false;
        // Other functions answer null; tests check them through the registry's call record
        // instead.
        return nullptr;
    }

  private:
    ScriptedNetwork* net_;
};

}  // namespace

void AdsTest::SetUp() {
    support::HeadlessTest::SetUp();
    rt::setLogToStderr(false);
    auto& reg = rt::ExtensionRegistry::instance();
    reg.setEnabled(true);
    for (const char* id : {ADMOB_ID, INMOBI_ID, CHARTBOOST_ID, BAIDU_ID, ADCOLONY_ID}) {
        // A std::map never moves its entries, so this pointer stays valid while later ids are
        // added.
        ScriptedNetwork* n = &nets_[id];
        reg.add(id, [n] { return std::make_unique<ScriptedImpl>(n); });
    }
    reg.clearCalls();
    rt::clearRecentLog();
    rt::device().language = "en";
    model::LibConsts::SHARED_OBJECT_NAME = "Ironhold2_kqm_so";
    // The lambda shares ownership of the queue, so it stays usable even if a manager holds it
    // longer than the fixture lives.
    auto draws = draws_;
    auto source = [draws] {
        // An exhausted queue yields 0.0: after drawSequence({0.7}) the draws are 0.7, 0.0, 0.0 and
        // so on.
        if (draws->empty()) return 0.0;
        double d = draws->front();
        draws->pop_front();
        return d;
    };
    ads::AdIosUtil::getInstance().setRandomSource(source);
    ads::AdIosUtil_video::getInstance().setRandomSource(source);
}

void AdsTest::TearDown() {
    ane::Admob::resetForTest();
    ane::Inmobi::resetForTest();
    ane::Chartboost::resetForTest();
    ane::BaiduAd::resetForTest();
    support::HeadlessTest::TearDown();
    app::resetGlobals();
    auto& reg = rt::ExtensionRegistry::instance();
    // The factories hold pointers into nets_, which goes with the fixture, so none may stay
    // registered.
    for (const char* id : {ADMOB_ID, INMOBI_ID, CHARTBOOST_ID, BAIDU_ID, ADCOLONY_ID}) reg.remove(id);
    reg.clearCalls();
}

std::vector<std::vector<rt::Json>> AdsTest::calls(const std::string& id, const std::string& function) const {
    std::vector<std::vector<rt::Json>> out;
    for (const auto& c : rt::ExtensionRegistry::instance().calls())
        if (c.extensionId == id && c.function == function) out.push_back(c.args);
    return out;
}

std::shared_ptr<ads::AdManifest> AdsTest::manifest(const rt::Json& members) {
    auto m = std::make_shared<ads::AdManifest>();
    m->applyJson(members);
    return m;
}

void AdsTest::startManagers(const std::shared_ptr<ads::AdManifest>& m) {
    model::LibConsts::manifest = m;
    ads::AdIosUtil::getInstance().init(m);
    ads::AdIosUtil_video::getInstance().init(m);
}

// Replaces draws left over from earlier, in the same queue the installed source reads.
void AdsTest::drawSequence(std::vector<double> fractions) { draws_->assign(fractions.begin(), fractions.end()); }

bool AdsTest::logged(const std::string& text) { return rt::logContains(text); }

LoopbackServer::LoopbackServer() {
    dir_ = support::makeTempDir("ironhold-manifests");
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    // Request lines go to stderr: to /dev/null, never to a pipe nobody reads.
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    // Port 0 lets the system pick a free port, and -u stops Python from buffering the line that
    // names it.
    std::vector<std::string> args = {"python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", dir_};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, "python3", &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    // With the parent's write end still open, the read below would never see end of file if the
    // child died early.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return;
    }
    pid_ = pid;
    // "Serving HTTP on 127.0.0.1 port 40123 (http://127.0.0.1:40123/) ..."
    std::string text;
    char buf[256];
    const std::regex portRe("port ([0-9]+)");
    std::smatch m;
    // End of file or a read error ends the loop with port_ still 0, which running() reports as
    // false.
    while (!std::regex_search(text, m, portRe)) {
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    // The read end stays open while the server runs, so that a late line cannot break it.
    outFd_ = out[0];
    if (std::regex_search(text, m, portRe)) port_ = std::stoi(m[1].str());
}

LoopbackServer::~LoopbackServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        // Reaps the child so that no zombie is left, and makes sure it has ended before its folder
        // is removed.
        waitpid(pid_, &status, 0);
    }
    if (outFd_ >= 0) close(outFd_);
    support::removeTree(dir_);
}

// Makes each parent folder in turn: "a/b/c.json" creates a, then a/b, then writes the file. A
// folder that already exists only makes mkdir fail, and the loop goes on.
void LoopbackServer::put(const std::string& relPath, const std::string& text) {
    std::string path = dir_;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = relPath.find('/', start);
        if (slash == std::string::npos) break;
        path = dir_ + "/" + relPath.substr(0, slash);
        mkdir(path.c_str(), 0755);
        start = slash + 1;
    }
    std::ofstream(dir_ + "/" + relPath, std::ios::binary) << text;
}

}  // namespace adstest
