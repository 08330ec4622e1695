#pragma once
// Reaction clips: frame 1 waits until the item-use code plays the clip from frame 2 (input
// blocked), the unblock frame gives input back, and the last frame acts. A clip whose use flag
// is already set goes straight to its last frame, so the action is done again on every visit.
#include "scenes/SceneClip.h"

namespace scenes {

class ReactionClip : public SceneClip {
  public:
    ReactionClip(std::string useFlag, int unblockFrame, int lastFrame);

  protected:
    // The last frame's action.
    virtual void onDone() {}
};

class sdd_87 : public ReactionClip { public: sdd_87() : ReactionClip("i5_Hit", 34, 35) {} protected: void onDone() override; };
class SA_104 : public ReactionClip { public: SA_104() : ReactionClip("i10_Hit", 34, 35) {} protected: void onDone() override; };
class XCXCXCX_354 : public ReactionClip { public: XCXCXCX_354() : ReactionClip("i26_Hit", 5, 6) {} protected: void onDone() override; };
class Symbol16_402 : public ReactionClip { public: Symbol16_402() : ReactionClip("i18_Hit", 37, 38) {} protected: void onDone() override; };
class Symbol11_142 : public ReactionClip { public: Symbol11_142() : ReactionClip("i16_Hit", 39, 40) {} protected: void onDone() override; };
class Symbol82_289 : public ReactionClip { public: Symbol82_289() : ReactionClip("i20_Hit", 29, 30) {} };
// The fuse socket: once the fuse is in, the switch panel that holds it shows its switches.
class Symbol17_304 : public ReactionClip { public: Symbol17_304() : ReactionClip("i22_Hit", 14, 15) {} protected: void onDone() override; };

// Two-state pictures (no animation, no input block).
class Symbol62copy_177 : public SceneClip { public: Symbol62copy_177(); };
// The niche: frame 2 once the match is in, frame 3 (the candle) once its match box moved.
class Symbol68_396 : public SceneClip { public: Symbol68_396(); };
class fgfgfgfgfgfgfgfgfgfgfgfgfgfgfgfg_132 : public SceneClip { public: fgfgfgfgfgfgfgfgfgfgfgfgfgfgfgfg_132(); };
class Symbol70_71 : public SceneClip { public: Symbol70_71(); };

// The bolted cabinet: the wrench on the bolts `f` opens it to "end"; the key on the inner lock
// `f1` plays the second opening from "ss"; the last frame offers the wire.
class FGF_121 : public SceneClip { public: FGF_121(); };

}  // namespace scenes
