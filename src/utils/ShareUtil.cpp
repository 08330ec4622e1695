/*
 * Opens store, walkthrough and social pages, and runs the prompts that lead to them. Addresses are
 * chosen from the platform, the location, the target store and the manifest, while texts follow
 * the device language through languageSlot(). Sharing from a prompt is indirect: yesShare()
 * dispatches a delayed "yesShare" event, and the listener set up by init() answers it with
 * share_1(), so init() must run first. The rated flag in the statistics record is shared state:
 * sharing, viewing the walkthrough or accepting the rate prompt sets it, and walkthrough() then
 * stops asking.
 */
#include "utils/ShareUtil.h"

#include <memory>

#include "ads/ManifestUtil_IOS.h"
#include "ads/model/AdManifest.h"
#include "ane/dialog/TwoButtonAlert.h"
#include "app/Delay.h"
#include "app/Log.h"
#include "events/Dispatcher.h"
#include "events/VexEvent.h"
#include "model/BuildConfig.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "model/ane/MyStatistics.h"
#include "model/promotion/SequelTexts.h"
#include "rt/App.h"
#include "rt/Text.h"
#include "app/RegisterReset.h"
#include "utils/LocationUtil.h"
#include "utils/MyShare.h"

namespace utils {

using model::GameURLs;
using model::LibConsts;

namespace {

// Zero means that no listener is subscribed; init() and resetForTest() both test for it before
// removing one.
rt::ListenerId yesShareListener = 0;

// The manifest record, or the record defaults while none is loaded.
const ads::AdManifest& manifest() {
    // The manifest is looked up on each call, so a prompt callback that runs later reads the one
    // loaded at that moment. The reference is into the shared record, so don't keep it across a
    // manifest change.
    if (LibConsts::manifest) return *LibConsts::manifest;
    static const ads::AdManifest defaults;
    return defaults;
}

void open(const std::string& url) { rt::openUrl(url); }

bool isStore(const char* store) { return LibConsts::targetAppStore == store; }

// Persisted flags of the statistics record; each write is saved by the record.
void setRated() {
    // Without a statistics record the flag is dropped, and rated() goes on answering false.
    if (LibConsts::statistics) LibConsts::statistics->isRated(true);
}

bool rated() { return LibConsts::statistics && LibConsts::statistics->isRated(); }

// A share prompt: first the no label (nothing), then the yes label (yesShare).
void sharePrompt(const std::string& title, const std::string& message, const std::string& yes, const std::string& no) {
    ane::TwoButtonAlert::show(title, message, no, nullptr, yes, [] { ShareUtil::yesShare(); });
}

}  // namespace

// The result indexes the five-entry tables in inLanguage() and appName(), so their order must
// match these numbers. Tags are compared whole: "zh-TW" gives 2, while "zh" or "ru-RU" gives 0 and
// reads English.
int ShareUtil::languageSlot() {
    const std::string lang = LocationUtil::language();
    if (lang == "zh-CN") return 1;
    if (lang == "zh-TW") return 2;
    if (lang == "ru") return 3;
    if (lang == "it") return 4;
    return 0;
}

std::string ShareUtil::inLanguage(const std::string& en, const std::string& cn, const std::string& tw,
                                  const std::string& ru, const std::string& it) {
    // Pointers to the arguments avoid copying all five strings; just the chosen one is copied into
    // the result.
    const std::string* texts[] = {&en, &cn, &tw, &ru, &it};
    return *texts[languageSlot()];
}

std::string ShareUtil::inLanguage(const char* en, const char* cn, const char* tw, const char* ru, const char* it) {
    const char* texts[] = {en, cn, tw, ru, it};
    return texts[languageSlot()];
}

const std::string& ShareUtil::appName() {
    const std::string* names[] = {&LibConsts::APP_NAME_EN, &LibConsts::APP_NAME_CN, &LibConsts::APP_NAME_TW,
                                  &LibConsts::APP_NAME_RU, &LibConsts::APP_NAME_IT};
    return *names[languageSlot()];
}

void ShareUtil::init() {
    GameURLs::applyBuildConfig();
    rt::EventDispatcher& d = events::Dispatcher::eventDispatcher();
    // Dropping the earlier subscription keeps a repeated init() from opening the share dialog
    // twice for one event.
    if (yesShareListener) d.removeEventListener("yesShare", yesShareListener);
    yesShareListener = d.addEventListener("yesShare", [](rt::Event&) { share_1(); });
}

void ShareUtil::gotoMarket(const std::string& appId) {
    std::string url;
    if (LibConsts::isIOS) {
        url = GameURLs::getIosAppStoreMarketUrl(appId);
    } else if (LocationUtil::isLocatedInChina()) {
        // In China the appId is ignored and the manifest's address is used whatever the target
        // store is, because this test comes before the store tests. iOS is decided earlier still
        // and does use the appId.
        url = manifest().sequel_app;
    } else if (isStore(LibConsts::TARGET_APP_STORE_AMAZON)) {
        url = GameURLs::getAmazonAppStoreProductUrl(appId);
    } else if (isStore(LibConsts::TARGET_APP_STORE_SAMSUNG)) {
        url = GameURLs::getSamsungAppStoreReviewUrl(appId);
    } else {
        url = GameURLs::getGooglePlayProductUrl(appId);
    }
    // An empty address, such as an unset sequel_app, ends the call with nothing opened and nothing
    // traced.
    if (url.empty()) return;
    open(url);
    app::Log::traced("gotoMarket", url);
}

void ShareUtil::MOREGAMES() {
    // A promotion set for the country overrides all the manifest's more-games settings. A value
    // starting with "air." is taken as an app id and goes through gotoMarket(), which picks the
    // store; any other value is opened as a complete address.
    const std::string& byCountry = ads::ManifestUtil_IOS::cur_promotion_app_by_country;
    if (!byCountry.empty()) {
        if (rt::startsWith(byCountry, "air."))
            gotoMarket(byCountry);
        else
            open(byCountry);
        return;
    }
    const ads::AdManifest& m = manifest();
    const bool apple = isStore(LibConsts::TARGET_APP_STORE_APPLE), google = isStore(LibConsts::TARGET_APP_STORE_GOOGLE);
    // Tested first so that on Google the all-apps flag wins over is_moregame_target_one. On Apple
    // the flag has no effect, and is_moregame_target_one alone chooses between the two addresses.
    if (m.is_moregame_linkto_all_apps && google) {
        open(m.url_allgame);
    } else if (apple || google) {
        open(m.is_moregame_target_one ? m.url_moregame : m.url_allgame);
    } else if (isStore(LibConsts::TARGET_APP_STORE_AMAZON)) {
        open(GameURLs::getAmazonAppStoreProductUrl(m.url_moregame_amazon));
    } else if (isStore(LibConsts::TARGET_APP_STORE_SAMSUNG)) {
        open(GameURLs::getSamsungAppStoreReviewUrl(m.url_moregame_samsung));
    } else {
        open(GameURLs::getGooglePlayProductUrl(GameURLs::PLAY_APP_ID));
    }
}

void ShareUtil::ALL_GAMES() { open(manifest().url_allgame); }

void ShareUtil::rate() {
    // With the flag off no review page is opened on any platform; the player lands on the
    // more-games target instead.
    if (!manifest().is_enable_illegal_rate) {
        MOREGAMES();
        return;
    }
    if (LibConsts::isIOS) {
        open(GameURLs::getIosAppStoreReviewUrl());
    } else if (isStore(LibConsts::TARGET_APP_STORE_AMAZON)) {
        open(GameURLs::getAmazonAppStoreProductUrl(GameURLs::PLAY_APP_ID));
    } else if (isStore(LibConsts::TARGET_APP_STORE_SAMSUNG)) {
        open(GameURLs::getSamsungAppStoreReviewUrl(GameURLs::PLAY_APP_ID));
    } else {
        open(GameURLs::getGooglePlayReviewUrl());
    }
}

void ShareUtil::walkthrough() {
    // Someone already marked as rated goes straight to the walkthrough, and so does everyone when
    // the manifest switches rating off, since the prompt would then have no review page to lead
    // to.
    if (rated() || !manifest().is_enable_illegal_rate) {
        showWalkthrough();
        return;
    }
    const std::string message = inLanguage("Give us 5 star rate, you will get walkthrough!",
                                           "给我们一个五星评价, 你将得到 通关秘籍!", "给我们一个五星评价, 你將得到 通关秘籍!",
                                           "Дайте нам 5 играют главные роли тариф, вы получите ответ!",
                                           "Dacci tasso di 5 stelle, si otterrà risposta!");
    // "No" has no callback, so nothing is recorded and the prompt returns next time. "Yes" opens
    // the review page and sets the flags but not the walkthrough itself; the next walkthrough()
    // call finds rated() true and opens it.
    ane::TwoButtonAlert::show("Rate", message, "No", nullptr, "Yes", [] {
        rate();
        if (LibConsts::statistics) {
            LibConsts::statistics->isRated(true);
            LibConsts::statistics->isAlreadyClickRatePromt(true);
        }
    });
}

void ShareUtil::showWalkthrough() {
    open(manifest().walkthrough);
    // Viewing the walkthrough marks the game as rated, so if the manifest later enables rating,
    // walkthrough() still won't prompt.
    setRated();
}

void ShareUtil::walkthrough_ignore_rate() {
    // Title, message, yes and no: English, zh-CN, zh-TW; the other languages read English.
    static const char* const texts[][4] = {
        {"Walkthrough", "Do you want see the walkthrough video now?", "YES", "NO"},
        {"通关秘籍", "您想现在观看 通关秘籍 视频吗?", "是", "不"},
        {"通關秘籍", "您想現在觀看 通關秘籍 視頻嗎?", "是", "不"},
    };
    const int slot = languageSlot();
    // The table has three rows, so slots above 2 must fall back to row 0: Italian is slot 4 and
    // reads the English row, zh-TW is slot 2 and reads its own.
    const char* const* t = texts[slot <= 2 ? slot : 0];
    // The yes label and its callback come first here, whereas the other prompts pass the no label
    // first.
    ane::TwoButtonAlert::show(t[0], t[1], t[2], [] { showWalkthrough_ignore_rate(); }, t[3], nullptr);
}

// Unlike showWalkthrough(), this leaves the rated flag alone.
void ShareUtil::showWalkthrough_ignore_rate() { open(manifest().walkthrough); }

std::string ShareUtil::shareMessage() {
    const std::string platform = LibConsts::isIOS ? "ios" : "android";
    const std::string lead = inLanguage("Try to beat my Highscore in: ", "小伙伴们, 快来挑战我的战绩吧: ",
                                        "小伙伴們, 快來挑戰我的戰績吧: ", "Попробуй побить мой рекорд: ",
                                        "Prova a battere il mio punteggio più alto in: ");
    // With English on Android and the name "X" this gives "Try to beat my Highscore in: #X# for
    // android @", and the link follows after a space.
    std::string message = lead + "#" + appName() + "#" + " for " + platform + " @";
    std::string link;
    if (LibConsts::isIOS)
        link = GameURLs::getIosAppStoreProductUrl();
    else if (LocationUtil::isLocatedInChina())
        link = manifest().app_link;
    else if (isStore(LibConsts::TARGET_APP_STORE_AMAZON))
        link = GameURLs::getAmazonAppStoreProductUrl(GameURLs::PLAY_APP_ID);
    else
        link = GameURLs::getGooglePlayProductUrl(GameURLs::PLAY_APP_ID);
    return message + " " + link;
}

void ShareUtil::share_1() { MyShare::getInstance().shareText(appName(), shareMessage(), "Share"); }

// The text is not used; just the address of the game's own page is passed on.
void ShareUtil::shareOnFacebook(const std::string&) {
    open(model::BuildConfig::text("share.facebook") + "?u=" + GameURLs::getOwnPageUrl());
}

void ShareUtil::shareOnTwitter(const std::string& text) {
    open(model::BuildConfig::text("share.twitter") + "?text=" + text + "&url=" + GameURLs::getOwnPageUrl());
}

void ShareUtil::shareOnWeibo(const std::string& text) {
    std::string url = model::BuildConfig::text("share.weibo") + "?appkey=&url=" + GameURLs::getOwnPageUrl();
    // The title parameter is left out altogether for an empty text.
    if (!text.empty()) url += "&title=" + text;
    open(url);
}

void ShareUtil::share(const std::string& text) {
    if (LocationUtil::isLocatedInChina())
        shareOnWeibo(text);
    else
        shareOnFacebook(text);
}

void ShareUtil::shareToGetReward() {
    // The count from the manifest only fills in the message; accepting the prompt runs the same
    // yesShare() as the other share prompts. Because the texts are joined with a std::string, all
    // five are built before one is chosen.
    const std::string hints = std::to_string(manifest().hints_share);
    const std::string message = inLanguage("Share the game to your friends, you will get " + hints + " hint!",
                                           "分享此游戏给你的朋友, 你将得到 " + hints + " 个  提示!",
                                           "分享此遊戲給你的朋友, 你將得到" + hints + " 個 提示!",
                                           "Поделиться этой игрой с друзьями, вы получите " + hints + " намек!",
                                           "Condividi questo gioco ai tuoi amici, otterrete " + hints + " suggerimento!");
    sharePrompt("Share", message, "Yes", "No");
}

void ShareUtil::share_only() {
    const std::string message =
        inLanguage("Share the game to your friends!", "分享此游戏给你的朋友!", "分享此遊戲給你的朋友!",
                   "Поделиться этой игрой с друзьями!", "Condividi questo gioco ai tuoi amici!");
    sharePrompt("Share", message, "Yes", "No");
}

void ShareUtil::askForHelp() {
    const std::string title =
        inLanguage("Ask For Help", "寻求帮助", "尋求幫助", "обратитесь за помощью", "Cercate aiuto");
    const std::string message = inLanguage(
        "Tell your friends this game to ask for help!", "将这个游戏告诉您的小伙伴们吧, 看小伙伴们能不能帮你解决这些难题哦.",
        "將這個遊戲告訴您的小伙伴們吧, 看小伙伴們能不能幫你解決這些難題哦.",
        "Расскажите своим друзьям, эту игру, чтобы попросить о помощи!", "Dì ai tuoi amici questo gioco per chiedere aiuto!");
    const std::string yes = inLanguage("Yes", "求助小伙伴", "求助小伙伴", "Yes", "Yes");
    const std::string no = inLanguage("No", "自食其力", "自食其力", "No", "No");
    sharePrompt(title, message, yes, no);
}

void ShareUtil::yesShare() {
    // The event is sent after the delay, but the rated flag below is set at once, whether or not
    // the player completes the share. With no init() beforehand, nothing in here answers the
    // event.
    app::Delay::doIt(1000, [] {
        rt::Event e("yesShare");
        events::Dispatcher::eventDispatcher().dispatchEvent(e);
    });
    setRated();
}

void ShareUtil::delayToGiveShareReward() { app::Delay::doIt(6000, [] { giveShareReward(); }); }

void ShareUtil::giveShareReward() {
    // Rewarding is left to whoever listens for SHARE_COMPLETE; no hint count is changed here.
    rt::Event e = events::VexEvent::make(events::VexEvent::SHARE_COMPLETE);
    events::Dispatcher::eventDispatcher().dispatchEvent(e);
}

bool ShareUtil::trySequel() {
    if (LibConsts::statistics && LibConsts::statistics->isAlreadyTrySequel()) return false;
    ane::TwoButtonAlert::show(model::SequelTexts::title(), model::SequelTexts::message(), "No", nullptr, "Yes", [] {
        // Just "Yes" records the attempt, so after "No" a later call prompts again. The return
        // value says that the prompt was shown, not how it was answered.
        gotoMarket(manifest().sequel_app);
        if (LibConsts::statistics) LibConsts::statistics->isAlreadyTrySequel(true);
    });
    return true;
}

void ShareUtil::resetForTest() {
    if (yesShareListener) events::Dispatcher::eventDispatcher().removeEventListener("yesShare", yesShareListener);
    // Zeroing the id makes a second reset harmless and lets init() subscribe afresh.
    yesShareListener = 0;
}

namespace {
IRONHOLD_REGISTER_RESET(&ShareUtil::resetForTest)
}  // namespace

}  // namespace utils
