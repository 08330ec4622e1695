// The sequel offers of the manifest loader: the start prompt and the in-game prompt, with the
// manifest's switches that make "No" ask again or open the store page all the same.
#include <memory>

#include "ads/ManifestUtil_IOS.h"
#include "ane/dialog/TwoButtonAlert.h"
#include "app/Delay.h"
#include "app/Log.h"
#include "model/LibConsts.h"
#include "model/promotion/SequelTexts.h"
#include "app/RegisterReset.h"
#include "utils/ShareUtil.h"

namespace ads {

bool ManifestUtil_IOS::isAlreadyShowPromotion = false;
bool ManifestUtil_IOS::isAlreadyShowPromotion_gameing = false;

namespace {

constexpr int kReaskMs = 500;

const AdManifest& record() {
    if (model::LibConsts::manifest) return *model::LibConsts::manifest;
    static const AdManifest defaults;
    return defaults;
}

// The per-country app when one is set for the device language, else the given fallback.
std::string target(const std::string& fallback) {
    const std::string& byCountry = ManifestUtil_IOS::cur_promotion_app_by_country;
    return byCountry.empty() ? fallback : byCountry;
}

}  // namespace

void ManifestUtil_IOS::resetPromotionForTest() {
    isAlreadyShowPromotion = false;
    isAlreadyShowPromotion_gameing = false;
}

namespace {
IRONHOLD_REGISTER_RESET(&ManifestUtil_IOS::resetPromotionForTest)
}  // namespace

rt::Function<void()> ManifestUtil_IOS::later(Step step) {
    std::weak_ptr<ManifestUtil_IOS> self = weak_from_this();
    return [self, step] {
        if (auto s = self.lock()) (s.get()->*step)();
    };
}

void ManifestUtil_IOS::offerSequel(const std::string& title, Step no, Step yes) {
    ane::TwoButtonAlert::show(title, model::SequelTexts::message(), "No", later(no), "Yes", later(yes));
}

// "No" asks again after a moment when the offer is forced, or opens the store page all the
// same when both answers lead there.
void ManifestUtil_IOS::afterNo(bool forced, bool both, Step again, Step yes) {
    if (forced) app::Delay::doIt(kReaskMs, later(again));
    else if (both) (this->*yes)();
}

void ManifestUtil_IOS::tryPromotion(bool force) {
    if (!force && isAlreadyShowPromotion) return;
    app::Log::traced("tryPromotion");
    isAlreadyShowPromotion = true;
    offerSequel(model::SequelTexts::title(), &ManifestUtil_IOS::notSequel, &ManifestUtil_IOS::yesSequel);
}

void ManifestUtil_IOS::yesSequel() { utils::ShareUtil::gotoMarket(target(record().promotion_app)); }

void ManifestUtil_IOS::notSequel() {
    const AdManifest& m = record();
    afterNo(m.is_show_promotion_on_start && m.is_force_user_promotion,
            m.is_show_promotion_on_start && m.is_yes_no_both_promotion, &ManifestUtil_IOS::tryPromotionByNot,
            &ManifestUtil_IOS::yesSequel);
}

void ManifestUtil_IOS::tryPromotionByNot() { tryPromotion(true); }

void ManifestUtil_IOS::tryPromotion_gameing(bool force) {
    if (!record().is_show_promotion_on_gameing) return;
    if (!force && isAlreadyShowPromotion_gameing) return;
    app::Log::traced("tryPromotion_gameing");
    isAlreadyShowPromotion_gameing = true;
    offerSequel(model::SequelTexts::gameingTitle(), &ManifestUtil_IOS::notSequel_gameing,
                &ManifestUtil_IOS::yesSequel_gameing);
}

void ManifestUtil_IOS::yesSequel_gameing() { utils::ShareUtil::gotoMarket(target(record().promotion_app_gameing)); }

void ManifestUtil_IOS::notSequel_gameing() {
    const AdManifest& m = record();
    afterNo(m.is_show_promotion_on_gameing && m.is_force_user_promotion_gameing,
            m.is_show_promotion_on_gameing && m.is_yes_no_both_promotion_gameing,
            &ManifestUtil_IOS::tryPromotionByNot_gameing, &ManifestUtil_IOS::yesSequel_gameing);
}

void ManifestUtil_IOS::tryPromotionByNot_gameing() { tryPromotion_gameing(true); }

}  // namespace ads
