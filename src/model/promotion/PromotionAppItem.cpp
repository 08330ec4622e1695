/*
 * Turns one list entry into a tappable logo with a caption. init() reads the fields and starts the
 * download; onLogo() then builds the scaled picture and announces it, and show() puts it into the
 * item. Until a valid picture has arrived there is no holder, so show() does nothing. A failed
 * download is only traced and leaves the item unloaded.
 */
#include "model/promotion/PromotionAppItem.h"

#include <algorithm>
#include <climits>

#include "ads/ManifestUtil_IOS.h"
#include "ads/model/AdManifest.h"
#include "app/Log.h"
#include "model/LibConsts.h"
#include "model/promotion/PromotionConst.h"
#include "rt/Format.h"
#include "rt/Runtime.h"
#include "utils/DeviceUtil.h"
#include "utils/LocationUtil.h"
#include "utils/ShareUtil.h"

namespace model {

namespace {

// Lower limit for a shrunken caption; a name that would need a smaller size stays at 7 and may be
// wider than its box.
constexpr double kSmallestCaption = 7;

// "index" as an integer: a number, or a text holding one; anything else keeps the default.
// Numbers follow the manifest's rules (truncated toward zero, wrapped to 32 bits).
int indexOf(const rt::Json& v, int fallback) {
    if (v.is_number()) return ads::AdManifest::toInteger(v);
    if (v.is_string()) {
        const char* text = v.get_ref<const std::string&>().c_str();
        const char* end = text;
        bool overflow = false;
        const long long n = rt::parseInteger(text, &end, &overflow);
        // No digits were read, so the text holds no number and the default stays.
        if (end == text) return fallback;
        // A text outside the int range, such as "2147483648", takes the same conversion as a JSON
        // number, so both spellings follow one rule.
        if (overflow || n < INT_MIN || n > INT_MAX) return ads::AdManifest::toInteger(v);
        return static_cast<int>(n);
    }
    return fallback;
}

// Lets an id be written as 123 or "123" with the same result; null gives an empty text, and other
// types give their JSON form, such as "true".
std::string textOf(const rt::Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return rt::integerText(v.get<long long>());
    return v.is_null() ? std::string() : v.dump();
}

}  // namespace

std::string PromotionAppItem::idOf(const rt::Json& entry) {
    return entry.is_object() && entry.contains("id") ? textOf(entry["id"]) : std::string();
}

// Explicit ranges keep the test independent of the locale and refuse each byte of a non-ASCII
// letter. An empty id passes, since the loop meets no character to refuse.
bool PromotionAppItem::isUsableId(const std::string& id) {
    for (char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '.';
        if (!ok) return false;
    }
    return true;
}

void PromotionAppItem::init(const rt::Json& entry) {
    if (entry.is_object()) {
        // Passing the field as its own fallback keeps the default of 1 when the value is unusable.
        if (entry.contains("index")) index = indexOf(entry["index"], index);
        if (entry.contains("id")) id = textOf(entry["id"]);
        const char* nameKey = utils::LocationUtil::isLocatedInChina() ? "name_cn" : "name_en";
        if (entry.contains(nameKey)) appName = textOf(entry[nameKey]);
    }
    const bool ipad = LibConsts::isIOS && utils::DeviceUtil::isIpad();
    // The id becomes a folder name: "a.b" gives the base address followed by "logo/a.b/72.png", or
    // "/114.png" at the end on an iPad.
    logoUrl = ads::ManifestUtil_IOS::promotionBaseUrl() + "logo/" + id + (ipad ? "/114.png" : "/72.png");
    loader_ = rt::ImageLoader::create();
    loader_->addEventListener(rt::ev::Complete, [this](rt::Event&) { onLogo(); });
    auto fail = [this](rt::Event& e) {
        app::Log::traced("promotion logo failed", logoUrl, e.text);
    };
    loader_->addEventListener(rt::ev::IoError, fail);
    loader_->addEventListener(rt::ev::SecurityError, fail);
    loader_->load(logoUrl);
}

void PromotionAppItem::onLogo() {
    std::shared_ptr<rt::Image> img = loader_ ? loader_->image() : nullptr;
    // Besides catching a missing picture, this keeps the scale divisions below from dividing by
    // zero.
    if (!img || img->width <= 0 || img->height <= 0) {
        app::Log::traced("promotion logo is no picture", logoUrl);
        return;
    }
    auto bitmap = std::make_shared<rt::Bitmap>(img);
    // Each axis is scaled on its own: a 128 by 64 picture gets 0.5 and 1, so it fills the 64 by 64
    // square without keeping its proportions.
    bitmap->setScaleX(PromotionConst::APP_ITEM_WIDTH / img->width);
    bitmap->setScaleY(PromotionConst::APP_ITEM_HEIGHT / img->height);
    holder_ = std::make_shared<rt::Sprite>();
    holder_->setName("logo");
    holder_->buttonMode = true;
    holder_->mouseChildren = false;
    holder_->addChild(bitmap);
    // State is complete before the event goes out, because a listener may call show() from inside
    // the dispatch, as PromotionUtil_IOS does.
    loaded = true;
    rt::Event e(LOGO_LOADED);
    dispatchEvent(e);
}

void PromotionAppItem::show() {
    if (!holder_) return;
    if (holder_->parent() != this) addChild(holder_);
    // A second pass would add another caption and another click handler, so one tap would open the
    // store twice.
    if (shownOnce_) return;
    shownOnce_ = true;
    caption_ = std::make_shared<rt::TextField>();
    rt::TextFormat f;
    f.size = 11;
    f.color = 0xFFFFFF;
    f.align = rt::TextAlign::Center;
    caption_->selectable = false;
    caption_->mouseEnabled = false;
    caption_->multiline = false;
    // A name wider than the item gets a smaller size, so it shows whole and stays clear of its
    // neighbours' names (the field keeps 2 units of margin each side).
    const double box = PromotionConst::APP_ITEM_WIDTH + PromotionConst::APP_ITEM_GAP_X / 2;
    // Measuring needs the running host; without it the caption keeps size 11.
    if (rt::Runtime::get().started()) {
        double w = rt::Runtime::get().host().measureText(appName, rt::Font{f.font, f.size, f.bold, false});
        // The box is 64 + 6 / 2 = 67, which leaves 63 for text. A name 84 wide at size 11 gets 11
        // * 63 / 84 = 8.25; one 126 wide would get 5.5 and is held at 7.
        if (w > box - 4) f.size = std::max(kSmallestCaption, f.size * (box - 4) / w);
    }
    caption_->setFormat(f);
    caption_->setSize(box, f.size * 1.2);
    caption_->setY(PromotionConst::APP_ITEM_HEIGHT + 2);
    caption_->setText(appName);
    addChild(caption_);
    holder_->addEventListener(rt::ev::Click, [this](rt::Event&) { utils::ShareUtil::gotoMarket(id); });
}

}  // namespace model
