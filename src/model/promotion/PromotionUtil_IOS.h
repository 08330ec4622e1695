#pragma once
// The promotion bar: a row of the studio's other apps, loaded from the promotion list on the
// promotion server (once per run, not cached); each logo opens that app's store page. Once the
// list has loaded, the bar follows the title: shown at the top centre there, hidden elsewhere.
#include <memory>
#include <string>
#include <vector>

#include "model/promotion/PromotionAppItem.h"
#include "rt/Display.h"
#include "rt/Http.h"
#include "rt/Json.h"
#include "rt/Time.h"

namespace model {

class PromotionUtil_IOS : public std::enable_shared_from_this<PromotionUtil_IOS> {
  public:
    static constexpr double NO_Y = -999;
    static constexpr double TOP_Y = 10;
    static constexpr double BACKDROP_EXTRA_HEIGHT = 26;
    static constexpr double BACKDROP_RAISE = 5;
    static constexpr double BACKDROP_CORNER = 10;
    // How often the bar checks whether the title is showing.
    static constexpr double FOLLOW_TITLE_MS = 200;

    PromotionUtil_IOS();
    ~PromotionUtil_IOS();

    // Requests the list for this platform; items are made when it arrives.
    void initialize();
    void show_topCenter(double y = NO_Y);
    void show_bottomCenter();
    void hide();

    // The list's address for this platform.
    static std::string listAddress();

    bool loadJsonComplete = false;
    rt::Json appObjList = rt::Json::array();
    std::vector<std::shared_ptr<PromotionAppItem>> appItemList;

    const std::shared_ptr<rt::Sprite>& bar() const { return bar_; }
    const std::shared_ptr<rt::Shape>& backdrop() const { return backdrop_; }
    bool shown() const { return bar_->parent() != nullptr; }

  private:
    void onList();
    void onLogoLoaded(PromotionAppItem& item);
    void makeBackdrop();
    void putOnTop();
    void followTitle();

    std::shared_ptr<rt::UrlLoader> loader_;
    std::shared_ptr<rt::Sprite> bar_;
    std::shared_ptr<rt::Shape> backdrop_;
    std::shared_ptr<rt::Timer> follow_;
};

}  // namespace model
