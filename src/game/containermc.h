#pragma once
// An inventory slot: frame N shows item N; strName holds the id of the item it shows ("i19").
// In the column of the inventory panel only the part inside the panel's window (the first 280
// units of the panel) is drawn and can be pressed, except while the slot is being dragged.
#include <string>

#include "rt/MovieClip.h"

namespace game {

class containermc : public rt::MovieClip {
  public:
    RT_KIND(containermc, rt::MovieClip)
    static constexpr double kWindowHeight = 280;

    containermc();
    std::string strName;

    void drawSelf(rt::Canvas& c) const override;
    bool hitSelf(rt::Point local) const override;

  private:
    // The window in this slot's own space; false when the slot is not in a panel's column.
    bool window(rt::Rect& out) const;
};

}  // namespace game
