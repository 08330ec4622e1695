// Offering an object to take: the shared pickup of every clip that shows one.
#include "ads/AdIosUtil.h"
#include "ads/ManifestUtil_IOS.h"
#include "app/Delay.h"
#include "app/GameApp.h"
#include "game/Symbol2_1.h"
#include "scenes/SceneClip.h"

namespace scenes {

// Call it when the frame holding the object is shown: a missing object ends it quietly, and one
// already taken is hidden with its companion.
void SceneClip::armPickup(const PickupOffer& offer, const std::string& object) {
    auto oc = getChildByName(object);
    if (!oc) return;
    auto companion = offer.companion ? getChildByName("C") : nullptr;
    // takeFun1 has no parameters and reads this member; other objects carry their own copy in the
    // tap handler, so two offers can coexist.
    if (object == "oc") offer_ = offer;
    if (flag(offer.flag)) {
        oc->setVisible(false);
        if (companion) companion->setVisible(false);
        return;
    }
    if (object == "oc") onTap(object, [this](const std::string&) { takeFun1(); });
    else onTap(object, [this, offer](const std::string& name) { take(offer, name); });
}

void SceneClip::takeFun1() { take(offer_, "oc"); }

void SceneClip::take(const PickupOffer& offer, const std::string& object) {
    auto oc = getChildByName(object);
    // A hidden object counts as taken, so a repeated call gives nothing twice.
    if (!oc || !oc->visible()) return;
    playEffect("itemcollect");
    // The flag is not saved here but handed to the game with the item.
    if (auto* g = game()) g->clickFunction(offer.item, offer.flag);
    oc->setVisible(false);
    if (offer.companion)
        if (auto c = getChildByName("C")) c->setVisible(false);
    stopTaps(object);
    switch (offer.extra) {
        case PickupExtra::None:
            break;
        case PickupExtra::Interstitial:
            // Captures nothing from the clip, so it may fire after the clip is gone.
            app::Delay::doIt(1000, [] { ads::AdIosUtil::getInstance().showInterstitialAd(); });
            break;
        case PickupExtra::Promotion:
            if (auto* root = app::gameApp(); root && root->manifest) root->manifest->tryPromotion_gameing(true);
            break;
    }
}

}  // namespace scenes
