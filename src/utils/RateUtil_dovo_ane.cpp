#include "utils/RateUtil_dovo_ane.h"

#include "ane/rate/RatePromptExtension.h"
#include "app/Log.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "app/RegisterReset.h"
#include "utils/LocationUtil.h"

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
    const std::string lang = LocationUtil::language();
    rateButtonLabel = "Rate Now";
    remindButtonLabel = "Ask Me Later";
    cancelButtonLabel = "Don't ask again";
    if (lang == "zh-CN") {
        messageTitle = LibConsts::APP_NAME_CN;
        message = "喜欢我们的游戏吗？请给我们一个五星评价。";
        rateButtonLabel = "评价";
        remindButtonLabel = "以后再说";
        cancelButtonLabel = "取消";
    } else if (lang == "zh-TW") {
        messageTitle = LibConsts::APP_NAME_TW;
        message = "喜歡我們的遊戲嗎？請給我們一個五星評價。";
        rateButtonLabel = "評價";
        remindButtonLabel = "以後再說";
        cancelButtonLabel = "取消";
    } else if (lang == "ru") {
        messageTitle = LibConsts::APP_NAME_RU;
        message = "Как нашей игре? Дайте нам 5-звездочный отзыв!";
        rateButtonLabel = "скорость";
        remindButtonLabel = "Напомнить позже";
        cancelButtonLabel = "отменить";
    } else if (lang == "it") {
        messageTitle = LibConsts::APP_NAME_IT;
        message = "Ti piace il nostro gioco? Dacci un giudizio a 5 stelle!";
        rateButtonLabel = "tasso";
        remindButtonLabel = "Ricorda in seguito";
        cancelButtonLabel = "cancellare";
    } else {
        messageTitle = LibConsts::APP_NAME_EN;
        message = "Like our game? Give us a 5 star review!";
    }
    ane::RatePromptExtension::getInstance()->create(model::GameURLs::APPLE_APP_ID, messageTitle, message,
                                                    rateButtonLabel, remindButtonLabel, cancelButtonLabel, 5, 0, 0);
}

void RateUtil_dovo_ane::onAppActivate() {
    if (!isAlreadyOnLaunch) ane::RatePromptExtension::getInstance()->reportLaunch();
    isAlreadyOnLaunch = true;
}

bool RateUtil_dovo_ane::show() {
    app::Log::traced("Rate Show");
    auto ext = ane::RatePromptExtension::getInstance();
    // Without the extension nothing can be shown, so the answer is false.
    if (ext->isSupported() && !isAlreadyShow && !ext->isRatedCurrentVersion()) {
        ext->showRatingPrompt(messageTitle, message, rateButtonLabel, remindButtonLabel, cancelButtonLabel);
        isAlreadyShow = true;
        return true;
    }
    return false;
}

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
