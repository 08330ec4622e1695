#pragma once
// Knob locks: knobs `B1` to `B4` turned by the tap areas `C1` to `C4` (the area's number names
// its knob). Solved, they record two flags and send the game on to the open gate.
#include "scenes/SceneClip.h"

namespace scenes {

struct KnobLockRule {
    const char* first;      // saved when the knobs show the code
    const char* second;     // saved on frame 2
    bool onwardFromOpen;    // frame 3 sends the game on as well
    bool armWhenOpen;       // the areas stay live whatever frame the lock starts on
};

class KnobLock : public SceneClip {
  public:
    explicit KnobLock(KnobLockRule rule);
    void clickFun3(const std::string& area);
    void clickFun();
    void removeList();
    static const int kCode[4];

  private:
    void armAreas();
    KnobLockRule rule_;
};

class jjkkjjkjkjkjk_379 : public KnobLock { public: jjkkjjkjkjkjk_379(); };
class dds_371 : public KnobLock { public: dds_371(); };

// The gate lock seen from the cell door: the same knobs, no input.
class jjkkjjkjkjkjkcopy_329 : public SceneClip { public: jjkkjjkjkjkjkcopy_329(); };

}  // namespace scenes
