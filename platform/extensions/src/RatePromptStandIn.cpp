/*
 * Keeps the launch count and the player's choice in a shared object and asks through a runtime
 * dialog. Texts and threshold live only in memory, so createRatePrompt has to run in each session
 * before appLaunched can prompt. The answer handler writes the flags that later launches check.
 */
#include "RatePromptStandIn.h"

#include "CallArgs.h"
#include "rt/App.h"
#include "rt/Device.h"
#include "rt/Dialogs.h"
#include "rt/Log.h"
#include "rt/Store.h"

namespace platform::extensions {
namespace {

std::shared_ptr<rt::SharedObject> store() { return rt::SharedObject::getLocal(RatePromptStandIn::STORE_NAME); }

bool storedFlag(const char* key) {
    const rt::Json v = store()->get(key);
    return v.is_boolean() && v.get<bool>();
}

bool onlyDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Reads five texts in a row: createRatePrompt starts at 1, after the store id, which leaves index
// 6 for the threshold.
RatePromptStandIn::Texts textsAt(const std::vector<rt::Json>& args, std::size_t first) {
    RatePromptStandIn::Texts t;
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = textAt(args, first + i);
    return t;
}

}  // namespace

void RatePromptStandIn::ask(const Texts& t) {
    rt::DialogSpec dialog;
    dialog.title = t[0];
    dialog.message = t[1];
    // The labels are texts 2 to 4, so the answers 0, 1 and 2 mean rate, later and never.
    dialog.buttons.assign(t.begin() + 2, t.end());
    const std::string appId = appStoreId_;
    dialog.onAnswer = [appId](int index, const std::string&) {
        auto so = store();
        if (index == 0) {
            so->set("rated", true);
            // The store page of the game; an App Store id is digits only, anything else is
            // not turned into an address.
            if (rt::device().manufacturer.find("iOS") != std::string::npos && onlyDigits(appId))
                rt::openUrl("itms-apps://itunes.apple.com/app/id" + appId);
            else
                rt::logLine("rate prompt: the store page of this game would open here");
        } else if (index == 1) {
            // With a threshold of 5, the fifth launch from now asks again.
            so->set("launches", 0);
        } else {
            so->set("neverAsk", true);
        }
    };
    rt::Dialogs::show(std::move(dialog));
}

rt::Json RatePromptStandIn::call(const std::string& fn, const std::vector<rt::Json>& args) {
    if (fn == "createRatePrompt") {
        appStoreId_ = textAt(args, 0);
        texts_ = textsAt(args, 1);
        usesUntilPrompt_ = args.size() > 6 && args[6].is_number_integer() ? args[6].get<int>() : 5;
        created_ = true;
    } else if (fn == "appLaunched") {
        auto so = store();
        const rt::Json n = so->get("launches");
        const int launches = (n.is_number_integer() ? n.get<int>() : 0) + 1;
        // Counted even when no prompt was created. As the test below is "at least", a prompt left
        // unanswered comes back at the next launch.
        so->set("launches", launches);
        if (created_ && !storedFlag("rated") && !storedFlag("neverAsk") && launches >= usesUntilPrompt_)
            ask(texts_);
    } else if (fn == "ratedCurrentVersion") {
        return storedFlag("rated");
    } else if (fn == "showRatingPrompt") {
        // Asks at once, whatever the count and the stored flags say, with the texts of this call.
        ask(textsAt(args, 0));
    } else {
        rt::logLine("rate prompt: unknown function " + fn);
    }
    return nullptr;
}

}  // namespace platform::extensions
