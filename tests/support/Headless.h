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

// Press and release at the object's centre; false (nothing pressed) when a player could not
// tap it now (rt::reachable says why).
bool tap(const rt::DisplayObject& obj, std::string* why = nullptr);
void tapAt(double x, double y);
// Press on `from` (which must be reachable), move to a stage point, release there.
bool drag(const rt::DisplayObject& from, rt::Point to, std::string* why = nullptr);
// A made folder under the system's temp folder; removeTree deletes a folder and its contents.
std::string makeTempDir(const std::string& prefix = "ironhold-test");
void removeTree(const std::string& dir);

}  // namespace support
