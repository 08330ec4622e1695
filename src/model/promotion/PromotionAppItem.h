#pragma once
// One app of the promotion bar: its logo (downloaded, scaled to 64 by 64, tappable: opens the
// app's store page) and its caption. Sends "logoLoaded" when the logo has arrived.
#include <memory>
#include <string>

#include "rt/Display.h"
#include "rt/Http.h"
#include "rt/Json.h"

namespace model {

class PromotionAppItem : public rt::Sprite {
  public:
    static constexpr const char* LOGO_LOADED = "logoLoaded";

    // Reads one list entry and starts loading its logo.
    void init(const rt::Json& entry);
    // The id an entry gives ("" without one), and whether it can stand in logo and store
    // addresses as it is: letters, digits, '_' and '.' only, as in a package or store id.
    static std::string idOf(const rt::Json& entry);
    static bool isUsableId(const std::string& id);
    // Puts the logo into the item; the first time also the caption and the click handler.
    void show();

    int index = 1;
    std::string id;
    std::string appName;
    std::string logoUrl;
    bool loaded = false;

    const std::shared_ptr<rt::Sprite>& holder() const { return holder_; }
    const std::shared_ptr<rt::TextField>& caption() const { return caption_; }

  private:
    void onLogo();
    std::shared_ptr<rt::ImageLoader> loader_;
    std::shared_ptr<rt::Sprite> holder_;
    std::shared_ptr<rt::TextField> caption_;
    bool shownOnce_ = false;
};

}  // namespace model
