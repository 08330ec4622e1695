#pragma once
// The twelve-switch lock: covered until the fuse is in (frame 1), the panel of switches `N1`
// to `N12` (frame 2) and open (frame 3). Same rules as the dial locks, no opening animation.
#include "scenes/SceneClip.h"

namespace scenes {

class TwelveSwitchLock : public SceneClip {
  public:
    explicit TwelveSwitchLock(bool leadsToDoor);
    void clickFun2(const std::string& sw);
    void clickFun21();
    static const int kCode[12];

  private:
    bool leadsToDoor_;
};

// On the control panel: once open, with the lever pulled, the game goes on to the cell door.
class Symbol100_366 : public TwelveSwitchLock { public: Symbol100_366() : TwelveSwitchLock(true) {} };
// The same switches inside the fuse box.
class Symbol100copy_302 : public TwelveSwitchLock { public: Symbol100copy_302() : TwelveSwitchLock(false) {} };

}  // namespace scenes
