#pragma once
// Dial locks: dials `N1`... that advance when tapped (no wrap-around); the code, together with
// the lock's extra condition, opens the lock 300 ms after the tap that completes it. Being
// solved is saved; the dial positions are not (every visit starts at position 1).
#include <utility>
#include <vector>

#include "scenes/SceneClip.h"

namespace scenes {

struct DialLockRule {
    std::vector<int> code;      // frame each dial must show
    const char* extra;          // flag that must also be true ("" for none)
    const char* solved;         // flag saved when the lock opens
    int openFrame = 0;          // last frame; the opening runs from 2 to openFrame - 1
    std::vector<int> drops;     // items dropped from the inventory on the open frame
    std::vector<std::pair<const char*, PickupOffer>> offers;  // object name, what it gives
};

class DialLock : public SceneClip {
  public:
    explicit DialLock(DialLockRule rule);
    // Tap on a dial: advances it, then checks.
    void clickFun2(const std::string& dial);
    // The check; opens the lock when the code and the extra condition hold.
    void clickFun21();
    const DialLockRule& rule() const { return rule_; }

  private:
    std::string dialName(size_t i) const { return "N" + std::to_string(i + 1); }
    DialLockRule rule_;
};

class Symbol2copy10_84 : public DialLock { public: Symbol2copy10_84(); };
class SDSD_109 : public DialLock { public: SDSD_109(); };
class Symbol3copy_166 : public DialLock { public: Symbol3copy_166(); };
// The safe offers two objects: `oc` through takeFun1 and `oc1` through takeFun.
class DFDFD_99 : public DialLock { public: DFDFD_99(); void takeFun(); };
class Symbol12_309 : public DialLock { public: Symbol12_309(); };
class Symbol87_291 : public DialLock { public: Symbol87_291(); };

}  // namespace scenes
