#pragma once
// The fixture of every unit test that needs a runtime: a fresh runtime on a headless host with
// stores in memory and a virtual clock, shut down (and the system's globals dropped) after each
// test. Plus helpers that press the way a finger does: through real hit testing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/headless/HeadlessHost.h"
#include "rt/Runtime.h"

namespace support {

struct HeadlessTest : ::testing::Test {
    // Runs in every TearDown after the runtime shut down, in place of the resets of globals
    // registered by what the test links (rt/GlobalReset.h), which run when no hook is set.
    static void setResetHook(std::function<void()> hook);

    void SetUp() override;
    void TearDown() override;

    platform::headless::HeadlessHost& host() { return *host_; }
    rt::Stage& stage() { return rt::Runtime::get().stage(); }
    void advance(double ms) { host_->advance(ms); }
    // A fresh folder for this test (made on first use, removed in TearDown).
    const std::string& tempDir();
    // Starts again on a new host (e.g. with a data folder); the old runtime is shut down.
    void restart(platform::headless::HeadlessOptions opts);

  protected:
    // Options of the host SetUp builds; change them in a derived fixture's constructor.
    platform::headless::HeadlessOptions hostOptions;
    rt::RuntimeOptions runtimeOptions;

  private:
    std::unique_ptr<platform::headless::HeadlessHost> host_;
    std::string tempDir_;
};

// The centre of an object's bounds on the stage.
rt::Point centreOf(const rt::DisplayObject& obj);
// Whether a press at the object's centre would reach it (it or something inside it is the
// target, or it sits inside the target button). On false, *why says what is in the way.
bool reachable(const rt::DisplayObject& obj, std::string* why = nullptr);
// Press and release at the object's centre; false (nothing pressed) when it is not reachable.
bool tap(const rt::DisplayObject& obj, std::string* why = nullptr);
void tapAt(double x, double y);
// Press on `from`, move to the centre of `to` (or a stage point), release there.
bool drag(const rt::DisplayObject& from, rt::Point to);
// A made folder under the system's temp folder; removeTree deletes a folder and its contents.
std::string makeTempDir(const std::string& prefix = "ironhold-test");
void removeTree(const std::string& dir);

}  // namespace support
