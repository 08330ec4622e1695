#pragma once
// Sizes of the promotion bar's entries, in units of the 800 by 480 stage.
namespace model {

struct PromotionConst {
    static constexpr double APP_ITEM_WIDTH = 64;
    static constexpr double APP_ITEM_HEIGHT = 64;
    static constexpr double APP_ITEM_GAP_X = 6;
};

}  // namespace model
