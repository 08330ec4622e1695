#pragma once
// A headless runtime with every stand-in extension, the settings of a Google Play build, the
// default manifest record and fresh player counters. Addresses opened are read back from the
// runtime's opener; dialogs are answered through the runtime's dialogs.
#include <memory>
#include <string>
#include <vector>

#include "ads/model/AdManifest.h"
#include "app/Launch.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "model/ane/MyStatistics.h"
#include "platform/extensions/StandIns.h"
#include "rt/App.h"
#include "rt/Device.h"
#include "rt/Dialogs.h"
#include "rt/Extension.h"
#include "support/Headless.h"

namespace engagetest {

inline constexpr const char* PACKAGE = "air.com.cellblockstudio.ironhold2";
inline constexpr const char* GOOGLE_DETAILS = "https://play.google.com/store/apps/details?id=";

struct EngageTest : support::HeadlessTest {
    void SetUp() override {
        setResetHook(&app::resetGlobals);
        support::HeadlessTest::SetUp();
        platform::extensions::registerStandIns(platform::extensions::AdMode::Fill, "");
        rt::ExtensionRegistry::instance().clearCalls();
        using model::LibConsts;
        LibConsts::SHARED_OBJECT_NAME = "Ironhold2_kqm_so";
        LibConsts::targetAppStore = LibConsts::TARGET_APP_STORE_GOOGLE;
        LibConsts::APP_NAME_EN = "Ironhold EN";
        LibConsts::APP_NAME_CN = "铁牢CN";
        LibConsts::APP_NAME_TW = "鐵牢TW";
        LibConsts::APP_NAME_RU = "Ironhold RU";
        LibConsts::APP_NAME_IT = "Ironhold IT";
        LibConsts::WIDTH_FLA = 800;
        LibConsts::HEIGHT_FLA = 480;
        model::GameURLs::PLAY_APP_ID = PACKAGE;
        LibConsts::manifest = std::make_shared<ads::AdManifest>();
        LibConsts::statistics = std::make_shared<model::MyStatistics>();
        LibConsts::statistics->initialize();
        rt::clearOpenedUrls();
    }
    void TearDown() override {
        rt::ExtensionRegistry::instance().clear();
        support::HeadlessTest::TearDown();
    }

    static ads::AdManifest& manifest() { return *model::LibConsts::manifest; }
    static model::MyStatistics& stats() { return *model::LibConsts::statistics; }
    static void language(const std::string& code) { rt::device().language = code; }
    static std::vector<std::string> opened() { return rt::openedUrls(); }
    // The open dialog's title, message and buttons; fails the test when none is open.
    static const rt::DialogSpec& dialog() {
        const rt::DialogSpec* d = rt::Dialogs::current();
        if (!d) throw std::runtime_error("no dialog is open");
        return *d;
    }
    void press(const std::string& label) {
        ASSERT_TRUE(rt::Dialogs::press(label)) << label;
        advance(50);
    }
    static std::vector<rt::ExtensionCall> callsTo(const std::string& extensionId) {
        std::vector<rt::ExtensionCall> out;
        for (const rt::ExtensionCall& c : rt::ExtensionRegistry::instance().calls())
            if (c.extensionId == extensionId) out.push_back(c);
        return out;
    }
};

}  // namespace engagetest
