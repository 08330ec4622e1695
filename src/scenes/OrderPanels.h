#pragma once
// Order panels: numbered switches pressed in the order of their numbers. A right press lights
// the switch; a wrong one puts every switch back and empties the entered order.
#include <string>

#include "scenes/SceneClip.h"

namespace scenes {

// The entered order against the target order ("S1S2S3..."), both names joined without
// separators. A press is right only when the entered names are the start of the target name
// for name: "S1" after "S9" is wrong although "...S9S1" begins "...S9S10".
class OrderRule {
  public:
    enum class Press { Wrong, Right, Complete };
    void reset(int switches);
    Press press(const std::string& name);
    const std::string& entered() const { return entered_; }
    const std::string& target() const { return target_; }

  private:
    std::string target_, entered_;
};

// The twenty-four-switch panel `S1` to `S24` with its cover picture `B`.
class Symbol6copy10_178 : public SceneClip {
  public:
    Symbol6copy10_178();
    void ccfun(const std::string& name);
    const OrderRule& order() const { return order_; }

  private:
    OrderRule order_;
};

}  // namespace scenes
