#include "model/promotion/PromotionAppItem.h"

#include "app/Log.h"
#include "model/BuildConfig.h"
#include "model/LibConsts.h"
#include "model/promotion/PromotionConst.h"
#include "utils/DeviceUtil.h"
#include "utils/LocationUtil.h"
#include "utils/ShareUtil.h"

namespace model {

namespace {

// "index" as an integer: a number, or a text holding one; anything else keeps the default.
int indexOf(const rt::Json& v, int fallback) {
    if (v.is_number()) {
        const double d = v.get<double>();  // one no integer can hold (1e300) keeps the default
        return d >= -2147483648.0 && d <= 2147483647.0 ? static_cast<int>(d) : fallback;
    }
    if (v.is_string()) {
        try {
            return std::stoi(v.get<std::string>());
        } catch (...) {
            return fallback;
        }
    }
    return fallback;
}

std::string textOf(const rt::Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    return v.is_null() ? std::string() : v.dump();
}

}  // namespace

void PromotionAppItem::init(const rt::Json& entry) {
    if (entry.is_object()) {
        if (entry.contains("index")) index = indexOf(entry["index"], index);
        if (entry.contains("id")) id = textOf(entry["id"]);
        const char* nameKey = utils::LocationUtil::isLocatedInChina() ? "name_cn" : "name_en";
        if (entry.contains(nameKey)) appName = textOf(entry[nameKey]);
    }
    const bool ipad = LibConsts::isIOS && utils::DeviceUtil::isIpad();
    logoUrl = BuildConfig::text("promotion.base_url") + "logo/" + id + (ipad ? "/114.png" : "/72.png");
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
    if (!img || img->width <= 0 || img->height <= 0) {
        app::Log::traced("promotion logo is no picture", logoUrl);
        return;
    }
    auto bitmap = std::make_shared<rt::Bitmap>(img);
    bitmap->setScaleX(PromotionConst::APP_ITEM_WIDTH / img->width);
    bitmap->setScaleY(PromotionConst::APP_ITEM_HEIGHT / img->height);
    holder_ = std::make_shared<rt::Sprite>();
    holder_->setName("logo");
    holder_->buttonMode = true;
    holder_->mouseChildren = false;
    holder_->addChild(bitmap);
    loaded = true;
    rt::Event e(LOGO_LOADED);
    dispatchEvent(e);
}

void PromotionAppItem::show() {
    if (!holder_) return;
    if (holder_->parent() != this) addChild(holder_);
    if (shownOnce_) return;
    shownOnce_ = true;
    caption_ = std::make_shared<rt::TextField>();
    rt::TextFormat f;
    f.size = 11;
    f.color = 0xFFFFFF;
    f.align = rt::TextAlign::Center;
    caption_->setFormat(f);
    caption_->selectable = false;
    caption_->mouseEnabled = false;
    caption_->multiline = false;
    caption_->setSize(PromotionConst::APP_ITEM_WIDTH + PromotionConst::APP_ITEM_GAP_X / 2, f.size * 1.2);
    caption_->setY(PromotionConst::APP_ITEM_HEIGHT + 2);
    caption_->setText(appName);
    addChild(caption_);
    holder_->addEventListener(rt::ev::Click, [this](rt::Event&) { utils::ShareUtil::gotoMarket(id); });
}

}  // namespace model
