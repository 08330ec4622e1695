#pragma once
// Holders: reaction clips of 15 frames on a holder board; their last frame tells the board
// (SFunc), which moves on once all four of its holders are filled.
#include "scenes/SceneClip.h"

namespace scenes {

class HolderBoard : public SceneClip {
  public:
    RT_KIND(HolderBoard, SceneClip)
    virtual void SFunc() = 0;
};

class HolderClip : public SceneClip {
  public:
    explicit HolderClip(std::string useFlag);
};

class Symbol9_38 : public HolderClip { public: Symbol9_38() : HolderClip("i1_Hit") {} };
class Symbol8_36 : public HolderClip { public: Symbol8_36() : HolderClip("i2_Hit") {} };
class Symbol10_40 : public HolderClip { public: Symbol10_40() : HolderClip("i3_Hit") {} };
class Symbol7_34 : public HolderClip { public: Symbol7_34() : HolderClip("i4_Hit") {} };
class Symbol12_154 : public HolderClip { public: Symbol12_154() : HolderClip("i6_Hit") {} };
class Symbol13_155 : public HolderClip { public: Symbol13_155() : HolderClip("i7_Hit") {} };
class Symbol15copy_157 : public HolderClip { public: Symbol15copy_157() : HolderClip("i8_Hit") {} };
class Symbol14copy_156 : public HolderClip { public: Symbol14copy_156() : HolderClip("i9_Hit") {} };

}  // namespace scenes
