#pragma once
// A headless runtime with every stand-in extension registered and an empty call record. Native
// calls are read back from the registry, so a test checks the protocol itself.
#include <string>
#include <vector>

#include "app/Launch.h"
#include "platform/extensions/StandIns.h"
#include "rt/Device.h"
#include "rt/Extension.h"
#include "support/Headless.h"

namespace anetest {

struct AneTest : support::HeadlessTest {
    void SetUp() override {
        // Named here so the system's reset is linked in and runs after every test.
        setResetHook(&app::resetGlobals);
        support::HeadlessTest::SetUp();
        useStandIns(platform::extensions::AdMode::Fill);
    }
    void TearDown() override {
        rt::ExtensionRegistry::instance().clear();
        support::HeadlessTest::TearDown();
    }

    void useStandIns(platform::extensions::AdMode mode, const std::string& dataDir = "") {
        platform::extensions::registerStandIns(mode, dataDir);
        rt::ExtensionRegistry::instance().clearCalls();
    }

    // The calls made to one extension, as "function" names in order.
    static std::vector<std::string> functions(const std::string& extensionId) {
        std::vector<std::string> out;
        for (const rt::ExtensionCall& c : rt::ExtensionRegistry::instance().calls())
            if (c.extensionId == extensionId) out.push_back(c.function);
        return out;
    }
    // The calls to one function of one extension.
    static std::vector<rt::ExtensionCall> callsTo(const std::string& extensionId, const std::string& function) {
        std::vector<rt::ExtensionCall> out;
        for (const rt::ExtensionCall& c : rt::ExtensionRegistry::instance().calls())
            if (c.extensionId == extensionId && c.function == function) out.push_back(c);
        return out;
    }
    static void useIos(const std::string& osText) {
        rt::device().manufacturer = "iOS";
        rt::device().version = "IOS 1.0.0";
        rt::device().os = osText;
    }
};

}  // namespace anetest
