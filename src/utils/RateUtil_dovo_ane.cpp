/*
 * Sets up the rating prompt and decides when it may be shown. init picks the texts by language,
 * hands them to the extension and keeps them in the static strings, which show passes on again, so
 * init has to run before show. The two flags live only as long as the process: one lets a single
 * launch be reported per run, the other lets show succeed once per run.
 */
#include "utils/RateUtil_dovo_ane.h"

#include "ane/rate/RatePromptExtension.h"
#include "app/Log.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "app/RegisterReset.h"
#include "utils/ShareUtil.h"

namespace utils {

using model::LibConsts;

std::string RateUtil_dovo_ane::messageTitle;
std::string RateUtil_dovo_ane::message;
std::string RateUtil_dovo_ane::rateButtonLabel;
std::string RateUtil_dovo_ane::remindButtonLabel;
std::string RateUtil_dovo_ane::cancelButtonLabel;
bool RateUtil_dovo_ane::isAlreadyShow = false;
bool RateUtil_dovo_ane::isAlreadyOnLaunch = false;

void RateUtil_dovo_ane::init() {
    // The message and the three labels, by ShareUtil's language order (English for the rest).
    static const char* const texts[][4] = {
        {"Like our game? Give us a 5 star review!", "Rate Now", "Ask Me Later", "Don't ask again"},
        {"喜欢我们的游戏吗？请给我们一个五星评价。", "评价", "以后再说", "取消"},
        {"喜歡我們的遊戲嗎？請給我們一個五星評價。", "評價", "以後再說", "取消"},
        {"Как нашей игре? Дайте нам 5-звездочный отзыв!", "скорость", "Напомнить позже", "отменить"},
        {"Ti piace il nostro gioco? Dacci un giudizio a 5 stelle!", "tasso", "Ricorda in seguito", "cancellare"},
    };
    // The slot is used as an index without a check, so languageSlot must stay within the five
    // rows, 0 to 4, and a new language needs its row at the matching place.
    const char* const* row = texts[ShareUtil::languageSlot()];
    messageTitle = ShareUtil::appName();
    message = row[0];
    rateButtonLabel = row[1];
    remindButtonLabel = row[2];
    cancelButtonLabel = row[3];
    ane::RatePromptExtension::getInstance()->create(model::GameURLs::APPLE_APP_ID, messageTitle, message,
                                                    rateButtonLabel, remindButtonLabel, cancelButtonLabel, 5, 0, 0);
}

void RateUtil_dovo_ane::onAppActivate() {
    // Later activations in the same run, such as a return from the background, are not counted as
    // launches.
    if (!isAlreadyOnLaunch) ane::RatePromptExtension::getInstance()->reportLaunch();
    isAlreadyOnLaunch = true;
}

// Returns true only when this call asked the extension for the prompt.
bool RateUtil_dovo_ane::show() {
    app::Log::traced("Rate Show");
    auto ext = ane::RatePromptExtension::getInstance();
    // Without the extension nothing can be shown, so the answer is false.
    if (ext->isSupported() && !isAlreadyShow && !ext->isRatedCurrentVersion()) {
        ext->showRatingPrompt(messageTitle, message, rateButtonLabel, remindButtonLabel, cancelButtonLabel);
        // Set only on this path, so a call that was refused does not use up the one showing of the
        // run.
        isAlreadyShow = true;
        return true;
    }
    return false;
}

// Clears both flags along with the texts, so after a reset the next activation reports a launch
// again, and init must run before show has texts to pass.
void RateUtil_dovo_ane::resetForTest() {
    messageTitle.clear();
    message.clear();
    rateButtonLabel.clear();
    remindButtonLabel.clear();
    cancelButtonLabel.clear();
    isAlreadyShow = false;
    isAlreadyOnLaunch = false;
}

namespace {
IRONHOLD_REGISTER_RESET(&RateUtil_dovo_ane::resetForTest)
}  // namespace

}  // namespace utils
