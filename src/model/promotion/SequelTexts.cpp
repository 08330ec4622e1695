/*
 * Builds each prompt text in five languages and lets inLanguage choose one. The argument order,
 * English, Simplified Chinese, Traditional Chinese, Russian, Italian, is the same in each call and
 * must stay so, or players would see another language.
 */
#include "model/promotion/SequelTexts.h"

#include "model/LibConsts.h"
#include "utils/ShareUtil.h"

namespace model {

std::string SequelTexts::title() {
    return utils::ShareUtil::inLanguage("Next " + LibConsts::APP_NAME_EN, LibConsts::APP_NAME_CN + "\t续集",
                                        LibConsts::APP_NAME_TW + "\t續集", "новый " + LibConsts::APP_NAME_RU,
                                        "Next " + LibConsts::APP_NAME_IT);
}

std::string SequelTexts::message() {
    // Returns a std::string, so the literals before it can be joined with +.
    auto quoted = [](const std::string& name) { return "<<" + name + ">>"; };
    return utils::ShareUtil::inLanguage(
        "Continue to challenge the second part! " + quoted(LibConsts::APP_NAME_EN),
        "来继续挑战第二部吧! " + quoted(LibConsts::APP_NAME_CN), "來繼續挑戰第二部吧! " + quoted(LibConsts::APP_NAME_TW),
        "Чтобы продолжать оспаривать вторую часть этого! " + quoted(LibConsts::APP_NAME_RU),
        "Per continuare a sfidare la seconda parte! " + quoted(LibConsts::APP_NAME_IT));
}

std::string SequelTexts::gameingTitle() {
    // Unlike title(), the English and Chinese texts here carry no app name.
    return utils::ShareUtil::inLanguage("Try Our New Game !", "来继续挑战第二部吧! ", "來繼續挑戰第二部吧! ",
                                        "новый " + LibConsts::APP_NAME_RU, "Next " + LibConsts::APP_NAME_IT);
}

}  // namespace model
