/*
 * Loads the promotion list, builds an item for each accepted entry and puts the row on or off the
 * screen. Control arrives through callbacks: the list's completion leads to onList(), each logo's
 * arrival to onLogoLoaded(), and a repeating timer to followTitle(). Being shown means nothing
 * more than bar_ having a parent. The object must be owned by a shared_ptr before initialize(),
 * since the load handlers do nothing when weak_from_this() is empty.
 */
#include "model/promotion/PromotionUtil_IOS.h"

#include "ads/ManifestUtil_IOS.h"
#include "app/Log.h"
#include "app/Root.h"
#include "game/Symbol2_1.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "model/promotion/PromotionConst.h"
#include "rt/Canvas.h"
#include "rt/Runtime.h"

namespace model {

namespace {
// Distance from one logo's left edge to the next: 64 + 6 = 70.
constexpr double kPitch = PromotionConst::APP_ITEM_WIDTH + PromotionConst::APP_ITEM_GAP_X;
}

PromotionUtil_IOS::PromotionUtil_IOS() : bar_(std::make_shared<rt::Sprite>()) { bar_->setName("promotionBar"); }

// The bar is left where it is: its container may already be gone (a shut-down runtime), and
// the handlers of the bar's items hold this object only weakly.
PromotionUtil_IOS::~PromotionUtil_IOS() {
    // The timer's handler uses a plain this pointer, so the timer must not fire once the object is
    // gone.
    if (follow_) follow_->stop();
}

std::string PromotionUtil_IOS::listAddress() {
    const std::string& base = ads::ManifestUtil_IOS::promotionBaseUrl();
    if (LibConsts::isIOS) return base + "ios/promotion/" + GameURLs::APPLE_APP_ID + ".json";
    return base + "android/promotion/" + GameURLs::PLAY_APP_ID + ".json";
}

void PromotionUtil_IOS::initialize() {
    appObjList = rt::Json::array();
    appItemList.clear();
    bar_->removeAllChildren();
    loader_ = rt::UrlLoader::create();
    // The request may finish after this object has been destroyed; the weak pointer lets the
    // handler find that out before it touches this.
    std::weak_ptr<PromotionUtil_IOS> self = weak_from_this();
    loader_->addEventListener(rt::ev::Complete, [this, self](rt::Event&) {
        if (!self.expired()) onList();
    });
    auto fail = [](rt::Event& e) { app::Log::traced("promotion list failed:", e.text); };
    loader_->addEventListener(rt::ev::IoError, fail);
    loader_->addEventListener(rt::ev::SecurityError, fail);
    loader_->load(listAddress());
}

void PromotionUtil_IOS::onList() {
    std::string error;
    auto doc = rt::parseJson(loader_->data(), &error);
    if (!doc) {
        app::Log::traced("updatePromoManifest error", error);
        return;
    }
    if (!doc->is_object() || !doc->contains("apps")) {
        app::Log::traced("updatePromoManifest error", "the list has no \"apps\"");
        return;
    }
    const rt::Json& apps = (*doc)["apps"];
    if (!apps.is_array()) {
        app::Log::traced("updatePromoManifest error", "\"apps\" is no list");
        return;
    }
    // Set only after the list has passed its checks. Both show methods return early without it, so
    // a failed or malformed list leaves the bar hidden.
    loadJsonComplete = true;
    // A copy is kept because the parsed document ends with this function, while makeBackdrop()
    // needs the entry count later.
    appObjList = apps;
    std::weak_ptr<PromotionUtil_IOS> self = weak_from_this();
    for (const rt::Json& entry : appObjList) {
        // An id that no package id can be would change the logo and store addresses it goes
        // into (an '&' adds parameters, a '#' cuts the address): that entry stays off the bar.
        const std::string id = PromotionAppItem::idOf(entry);
        if (!PromotionAppItem::isUsableId(id)) {
            app::Log::traced("promotion entry left out: its id is no package id:", rt::Json(id).dump(-1, ' ', false, rt::Json::error_handler_t::replace));
            continue;
        }
        auto item = std::make_shared<PromotionAppItem>();
        // Capturing the shared pointer in the item's own listener would make the item keep itself
        // alive, so the handler gets a plain pointer.
        PromotionAppItem* raw = item.get();
        item->addEventListener(PromotionAppItem::LOGO_LOADED, [this, self, raw](rt::Event&) {
            if (!self.expired()) onLogoLoaded(*raw);
        });
        // The listener is attached first because init() starts the download that leads to the
        // event.
        item->init(entry);
        appItemList.push_back(item);
    }
    // Once loaded, the bar stands on the title and leaves it when play starts.
    follow_ = rt::Timer::create(FOLLOW_TITLE_MS);
    follow_->addEventListener(rt::ev::Timer, [this](rt::Event&) { followTitle(); });
    follow_->start();
    // Checks at once instead of waiting for the first tick, 200 ms later.
    followTitle();
}

// The place comes from the entry's index, not from the order of arrival: index 1 stands at x 0 and
// index 3 at 140, however late its logo loads.
void PromotionUtil_IOS::onLogoLoaded(PromotionAppItem& item) {
    // In reals: an index from the server may stand at either end of the 32-bit range.
    item.setPosition((static_cast<double>(item.index) - 1) * kPitch, 0);
    item.show();
    // The list is searched for the shared pointer that addChild takes; an item that initialize()
    // has since dropped from the list is not added.
    for (const auto& it : appItemList)
        if (it.get() == &item) bar_->addChild(it);
}

// The width counts the whole list, including entries kept off the bar. Five entries give 350,
// which on an 800 wide stage puts the bar at x 225.
void PromotionUtil_IOS::makeBackdrop() {
    const double w = static_cast<double>(appObjList.size()) * kPitch;
    const double h = PromotionConst::APP_ITEM_HEIGHT + BACKDROP_EXTRA_HEIGHT;
    backdrop_ = std::make_shared<rt::Shape>();
    backdrop_->setName("backdrop");
    backdrop_->setPainter(
        [w, h](rt::Canvas& c) {
            c.setFill(rt::Color::rgb(0x000000, 0.25));
            c.beginPath();
            c.roundRect(0, 0, w, h, BACKDROP_CORNER);
            c.fill();
        },
        rt::Rect{0, 0, w, h});
    // With a height of 64 + 26 = 90 the backdrop spans -5 to 85, enclosing the logos and the
    // captions that start at 66.
    backdrop_->setY(-BACKDROP_RAISE);
    // Logos may already be on the bar, so the backdrop goes in at index 0 to lie behind them.
    bar_->addChildAt(backdrop_, 0);
    bar_->setX((LibConsts::WIDTH_FLA - w) / 2);
}

// The root is preferred as container and the stage is the fallback; with neither available the bar
// stays unattached.
void PromotionUtil_IOS::putOnTop() {
    if (LibConsts::root)
        LibConsts::root->addChild(bar_);
    else if (rt::Runtime::get().started())
        rt::Runtime::get().stage().addChild(bar_);
}

void PromotionUtil_IOS::show_topCenter(double y) {
    if (!loadJsonComplete) return;
    // Built at the first showing, because its size depends on the loaded list, and reused
    // afterwards.
    if (!backdrop_) makeBackdrop();
    bar_->setY(y == NO_Y ? TOP_Y : y);
    putOnTop();
}

void PromotionUtil_IOS::show_bottomCenter() {
    if (!loadJsonComplete) return;
    if (!backdrop_) {
        makeBackdrop();
        // On a 480 high stage this gives 480 - 90 = 390.
        bar_->setY(LibConsts::HEIGHT_FLA - (PromotionConst::APP_ITEM_HEIGHT + BACKDROP_EXTRA_HEIGHT));
    }
    putOnTop();
}

void PromotionUtil_IOS::hide() {
    // Only the parent lets go; bar_ still owns the sprite and its items, so it can be shown again.
    if (auto* p = bar_->parent()) p->removeChild(bar_.get());
}

void PromotionUtil_IOS::followTitle() {
    game::Symbol2_1* clip = game::gameClip();
    if (!clip) return;  // no game on screen (nothing to follow)
    // While the splash is up, the clip's frame does not count as the title, even if it is already
    // "start".
    const bool splashUp = LibConsts::root && LibConsts::root->splash;
    const bool onTitle = !splashUp && clip->currentFrame() == clip->frameOfLabel("start");
    // Acting only when the state differs avoids attaching the bar anew at each tick. It also means
    // a bar shown away from the title is removed at the next tick.
    if (onTitle && !shown())
        show_topCenter();
    else if (!onTitle && shown())
        hide();
}

}  // namespace model
