/*
 * Runs each test on its own runtime and host: SetUp builds the host and starts the runtime on it,
 * TearDown shuts both down again, and restart swaps the host in the middle of a test. The tap and
 * drag helpers send pointer events to the stage of the current runtime, so they need one that is
 * started.
 */
#include "support/Headless.h"

#include <cstdlib>
#include <filesystem>

#include "rt/GlobalReset.h"
#include "rt/Inspect.h"
#include "rt/Log.h"
#include "rt/Stage.h"

namespace support {
namespace {
std::function<void()>& resetHook() {
    static std::function<void()> h;
    return h;
}
}  // namespace

void HeadlessTest::setResetHook(std::function<void()> hook) { resetHook() = std::move(hook); }

void HeadlessTest::SetUp() {
    rt::setLogToStderr(std::getenv("IRONHOLD_TEST_LOG") != nullptr);
    rt::clearRecentLog();
    host_ = std::make_unique<platform::headless::HeadlessHost>(hostOptions);
    rt::Runtime::get().start(*host_, runtimeOptions);
}

void HeadlessTest::TearDown() {
    // The runtime was started on *host_, so it goes down first and the host is freed only after
    // the resets of globals.
    rt::Runtime::get().shutdown();
    if (resetHook())
        resetHook()();
    else
        rt::GlobalReset::runAll();
    host_.reset();
    if (!tempDir_.empty()) removeTree(tempDir_);
    tempDir_.clear();
}

const std::string& HeadlessTest::tempDir() {
    if (tempDir_.empty()) tempDir_ = makeTempDir();
    return tempDir_;
}

void HeadlessTest::restart(platform::headless::HeadlessOptions opts) {
    rt::Runtime::get().shutdown();
    host_ = std::make_unique<platform::headless::HeadlessHost>(std::move(opts));
    rt::Runtime::get().start(*host_, runtimeOptions);
}

bool tap(const rt::DisplayObject& obj, std::string* why) {
    if (!rt::reachable(obj, why)) return false;
    rt::Point p = rt::centreOf(obj);
    tapAt(p.x, p.y);
    return true;
}

void tapAt(double x, double y) {
    auto& s = rt::Runtime::get().stage();
    s.pointerDown({x, y});
    s.pointerUp({x, y});
}

bool drag(const rt::DisplayObject& from, rt::Point to, std::string* why) {
    if (!rt::reachable(from, why)) return false;
    auto& s = rt::Runtime::get().stage();
    rt::Point p = rt::centreOf(from);
    s.pointerDown(p);
    // A stop halfway makes the drag two moves: from (10, 10) to (30, 50) it passes (20, 30).
    s.pointerMove({(p.x + to.x) / 2, (p.y + to.y) / 2});
    s.pointerMove(to);
    s.pointerUp(to);
    return true;
}

std::string makeTempDir(const std::string& prefix) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the made name over the X's in place; on failure the answer is an empty
    // string, which tempDir() takes as not made yet.
    if (!mkdtemp(tmpl.data())) return {};
    return tmpl;
}

void removeTree(const std::string& dir) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace support
