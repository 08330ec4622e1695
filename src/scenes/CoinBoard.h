#pragma once
// The coin board: key 17 opens it (frames 2 to 25) to "end", where the four coin holders take
// the coins in any order; filled, it shows the order stage "end1" (switches `S1` to `S4` in
// order), then opens its compartment from "ss" and offers the rod on frame 39.
#include "scenes/Holders.h"
#include "scenes/OrderPanels.h"

namespace scenes {

class Symbol80_148 : public HolderBoard {
  public:
    Symbol80_148();
    void SFunc() override;
    void ccfun(const std::string& name);
    const OrderRule& order() const { return order_; }

  private:
    OrderRule order_;
};

}  // namespace scenes
