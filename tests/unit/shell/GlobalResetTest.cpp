// app::resetGlobals runs the reset each owner of globals registers in its own file: one piece
// of state of every owner is changed, then all must be back after one call.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdAdcolony.h"
#include "ads/AdIosUtil.h"
#include "ads/AdIosUtil_video.h"
#include "ads/ManifestUtil_IOS.h"
#include "ane/ad/Admob.h"
#include "ane/ad/Chartboost.h"
#include "ane/ad/Inmobi.h"
#include "ane/baidu/BaiduAd.h"
#include "ane/dialog/NativeAlert.h"
#include "ane/dialog/PendingDialog.h"
#include "ane/rate/RatePromptExtension.h"
#include "ane/share/ShareExtension.h"
#include "app/Launch.h"
#include "controller/manager/KeyboardManager.h"
#include "debug/Debug.h"
#include "debug/MovieMonitor.h"
#include "events/Dispatcher.h"
#include "events/VexEvent.h"
#include "game/Data.h"
#include "model/BuildConfig.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "model/ane/GameFlurry.h"
#include "model/ane/MyFlurry.h"
#include "platform/extensions/StandIns.h"
#include "rt/Device.h"
#include "support/Headless.h"
#include "utils/Mobile.h"
#include "utils/RateUtil_dovo_ane.h"
#include "utils/ShareUtil.h"

namespace {

using Fresh = std::function<bool()>;

// Changes one piece of an owner's state and returns the check that it is back to its start.
struct Owner {
    // Shown in the failure messages, to tell which owner did not take the change or was not reset.
    const char* name;
    // Makes the change at once and returns a check to be run later, after the reset.
    std::function<Fresh()> change;
};

// A singleton held through a shared pointer: fresh once the instance held now is gone.
template <class T>
Fresh instanceDropped() {
    // Held weakly, because a shared pointer kept here would itself keep the instance alive and the
    // check could never succeed. It also fails if anything else still holds the old instance after
    // the reset.
    std::weak_ptr<T> held = T::getInstance();
    return [held] { return held.expired(); };
}

class GlobalResetTest : public support::HeadlessTest {
  protected:
    void SetUp() override {
        support::HeadlessTest::SetUp();
        platform::extensions::registerStandIns(platform::extensions::AdMode::Fill);
    }
    void TearDown() override {
        rt::ExtensionRegistry::instance().clear();
        support::HeadlessTest::TearDown();
    }
};

// Works in three steps: every owner is changed and its check kept, resetGlobals runs once, then
// all the checks run. To cover a new owner of globals, add an entry whose check is false after the
// change and true after the reset.
TEST_F(GlobalResetTest, OneCallBringsBackTheStateOfEveryOwner) {
    using model::LibConsts;
    // Adds a listener; fresh when the dispatcher found anew has none for the type.
    auto listens = [](rt::EventDispatcher& (*dispatcher)(), const std::string& type) {
        dispatcher().addEventListener(type, [](rt::Event&) {});
        // Captures the function and not the dispatcher it returned, so the check asks for the
        // dispatcher again and holds no reference to one the reset may have replaced.
        return Fresh([dispatcher, type] { return !dispatcher().hasEventListener(type); });
    };
    const std::vector<Owner> owners = {
        {"LibConsts", [] { LibConsts::isDebug = true; return Fresh([] { return !LibConsts::isDebug; }); }},
        {"BuildConfig",
         [] {
             // The key is made up for this test, so it has no value unless the test sets it.
             model::BuildConfig::set("reset_probe", 1);
             return Fresh([] { return model::BuildConfig::value("reset_probe").is_null(); });
         }},
        {"Dispatcher",
         [&] { return listens(&events::Dispatcher::eventDispatcher, events::VexEvent::LOAD_MANIFEST_AD_OK); }},
        {"KeyboardManager",
         [] {
             controller::KeyboardManager::getInstance().monitor = std::make_shared<debug::MovieMonitor>();
             return Fresh([] { return controller::KeyboardManager::getInstance().monitor == nullptr; });
         }},
        {"Mobile",
         [this] {
             // 800 by 480 is landscape, so the answer is true once init has run. After the reset
             // it must be false again, as it is without init.
             rt::device().screenWidth = 800;
             rt::device().screenHeight = 480;
             utils::Mobile::init(&stage());
             return Fresh([] { return !utils::Mobile::isLandscapeMode(); });
         }},
        {"Debug", [] { debug::Debug::DEBUG = true; return Fresh([] { return !debug::Debug::DEBUG; }); }},
        {"ManifestUtil_IOS",
         [] {
             ads::ManifestUtil_IOS::is_already_show_banner_at_first = true;
             return Fresh([] { return !ads::ManifestUtil_IOS::is_already_show_banner_at_first; });
         }},
        {"ManifestUtil_IOS promotion",
         [] {
             // A second flag of the same class with an entry of its own, so a reset that misses
             // just one of the two is reported by name.
             ads::ManifestUtil_IOS::isAlreadyShowPromotion_gameing = true;
             return Fresh([] { return !ads::ManifestUtil_IOS::isAlreadyShowPromotion_gameing; });
         }},
        {"AdIosUtil",
         [] {
             // This flag starts as true, so here the change is to switch it off and the check
             // expects it on again.
             ads::AdIosUtil::is_can_show_banner = false;
             return Fresh([] { return ads::AdIosUtil::is_can_show_banner; });
         }},
        {"AdIosUtil_video",
         [] {
             ads::AdIosUtil_video::is_can_show_banner = false;
             return Fresh([] { return ads::AdIosUtil_video::is_can_show_banner; });
         }},
        // Also reset by AdIosUtil_video's reset.
        {"AdAdcolony", [&] { return listens(&ads::AdAdcolony::eventDispatcher, "reset_probe"); }},
        {"GameFlurry",
         [] { model::GameFlurry::inited = true; return Fresh([] { return !model::GameFlurry::inited; }); }},
        // Also reset by GameFlurry's reset.
        {"MyFlurry",
         [] {
             // The implementation is null until initialize has run, which makes it a sign of the
             // reset.
             model::MyFlurry::getInstance().initialize();
             return Fresh([] { return model::MyFlurry::getInstance().implementation() == nullptr; });
         }},
        {"Admob", [] { return instanceDropped<ane::Admob>(); }},
        {"Inmobi", [] { return instanceDropped<ane::Inmobi>(); }},
        {"Chartboost", [] { return instanceDropped<ane::Chartboost>(); }},
        {"BaiduAd", [] { return instanceDropped<ane::BaiduAd>(); }},
        {"RatePromptExtension", [] { return instanceDropped<ane::RatePromptExtension>(); }},
        {"ShareExtension", [] { return instanceDropped<ane::ShareExtension>(); }},
        {"pending dialogs",
         [] {
             // Nobody answers the dialog, so it stays pending and is counted until the reset drops
             // it.
             ane::NativeAlert::show("message", "title", {"OK"}, [](int) {});
             return Fresh([] { return ane::pendingDialogCount() == 0; });
         }},
        // Its listener id is private; the Dispatcher's reset drops the same listener.
        {"ShareUtil",
         [] {
             utils::ShareUtil::init();
             // Looks for the listener itself, which init adds to the shared dispatcher under
             // "yesShare".
             return Fresh([] { return !events::Dispatcher::eventDispatcher().hasEventListener("yesShare"); });
         }},
        {"GameURLs",
         [] {
             model::GameURLs::APPLE_APP_ID = "reset_probe";
             return Fresh([] { return model::GameURLs::APPLE_APP_ID.empty(); });
         }},
        {"RateUtil_dovo_ane",
         [] {
             utils::RateUtil_dovo_ane::isAlreadyShow = true;
             return Fresh([] { return !utils::RateUtil_dovo_ane::isAlreadyShow; });
         }},
        {"Data", [] { game::Data::langvar = 3; return Fresh([] { return game::Data::langvar == 0; }); }},
    };

    std::vector<Fresh> checks;
    for (const Owner& o : owners) {
        checks.push_back(o.change());
        // The check must fail right after the change. Otherwise it would also pass after a reset
        // that did nothing, and the entry would prove nothing.
        ASSERT_FALSE(checks.back()()) << o.name << ": the change did not take";
    }
    app::resetGlobals();
    // checks[i] belongs to owners[i], as both are filled in the same order. EXPECT goes on after a
    // failure, so one run names every owner that was not reset.
    for (size_t i = 0; i < owners.size(); ++i) EXPECT_TRUE(checks[i]()) << owners[i].name << " was not reset";
}

}  // namespace
