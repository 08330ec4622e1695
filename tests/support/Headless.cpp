#include "support/Headless.h"

#include <cstdlib>
#include <filesystem>

#include "rt/GlobalReset.h"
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

rt::Point centreOf(const rt::DisplayObject& obj) {
    rt::Rect b = obj.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

bool reachable(const rt::DisplayObject& obj, std::string* why) {
    auto& r = rt::Runtime::get();
    bool onScreen = obj.stage() == &r.stage() || r.overlay().contains(&obj);
    if (!onScreen) {
        if (why) *why = "not on the stage";
        return false;
    }
    if (!obj.visibleOnStage()) {
        if (why) *why = "hidden";
        return false;
    }
    rt::DisplayObject* t = r.stage().pointerTarget(centreOf(obj));
    auto* asContainer = dynamic_cast<const rt::Container*>(&obj);
    auto* targetContainer = dynamic_cast<rt::Container*>(t);
    if (t == &obj || (asContainer && asContainer->contains(t)) || (targetContainer && targetContainer->contains(&obj)))
        return true;
    if (why) *why = "covered by " + (t ? (t->name().empty() ? "an object of symbol \"" + t->symbolName() + "\"" : "\"" + t->name() + "\"") : std::string("the bare stage"));
    return false;
}

bool tap(const rt::DisplayObject& obj, std::string* why) {
    if (!reachable(obj, why)) return false;
    rt::Point p = centreOf(obj);
    tapAt(p.x, p.y);
    return true;
}

void tapAt(double x, double y) {
    auto& s = rt::Runtime::get().stage();
    s.pointerDown({x, y});
    s.pointerUp({x, y});
}

bool drag(const rt::DisplayObject& from, rt::Point to) {
    if (!reachable(from)) return false;
    auto& s = rt::Runtime::get().stage();
    rt::Point p = centreOf(from);
    s.pointerDown(p);
    s.pointerMove({(p.x + to.x) / 2, (p.y + to.y) / 2});
    s.pointerMove(to);
    s.pointerUp(to);
    return true;
}

std::string makeTempDir(const std::string& prefix) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) return {};
    return tmpl;
}

void removeTree(const std::string& dir) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace support
