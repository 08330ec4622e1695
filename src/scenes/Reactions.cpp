/*
 * Clips that change once an item has been used on them, as told by a saved flag. ReactionClip
 * holds the common timeline: input is blocked from frame 2 to unblockFrame, and the last frame
 * calls onDone, where each class offers an item, drops one or moves its holder. The clips below it
 * have timelines of their own.
 */
#include "scenes/Reactions.h"

namespace scenes {

ReactionClip::ReactionClip(std::string useFlag, int unblockFrame, int lastFrame) {
    script(1, [this, useFlag, lastFrame] {
        stop();
        if (flag(useFlag)) gotoAndStop(lastFrame);
    });
    script(2, [] { blockInput(); });
    script(unblockFrame, [] { unblockInput(); });
    script(lastFrame, [this] {
        stop();
        // Called from a frame script, not from the constructor, where a virtual call would not yet
        // reach the derived class.
        onDone();
    });
}

void sdd_87::onDone() { armPickup({6, "coin_taken1", false, PickupExtra::Interstitial}); }
void SA_104::onDone() { armPickup({11, "W_taken", true}); }
void XCXCXCX_354::onDone() { armPickup({8, "coin_taken3"}); }
void Symbol16_402::onDone() { armPickup({20, "wet_Cloth"}); }
// Also runs when a later visit jumps straight to the last frame.
void Symbol11_142::onDone() { dropItem(25); }

void Symbol17_304::onDone() {
    if (auto* holder = rt::as<rt::MovieClip>(parent())) holder->gotoAndStop(2);
}

Symbol62copy_177::Symbol62copy_177() {
    script(1, [this] {
        stop();
        if (flag("i12_Hit")) gotoAndStop(2);
    });
    script(2, [this] { stop(); });
}

Symbol68_396::Symbol68_396() {
    script(1, [this] {
        stop();
        if (flag("i15_Hit")) gotoAndStop(2);
    });
    script(2, [this] { stop(); });
    // No script of this class leads to frame 3; it has to be set from outside.
    script(3, [this] {
        stop();
        armPickup({26, "candle_taken"});
    });
}

fgfgfgfgfgfgfgfgfgfgfgfgfgfgfgfg_132::fgfgfgfgfgfgfgfgfgfgfgfgfgfgfgfg_132() {
    script(1, [this] {
        stop();
        if (flag("i15_Hit")) gotoAndStop(2);
    });
    script(2, [this] { stop(); });
    script(3, [this] {
        stop();
        // Shows the state only: the object is hidden once taken, but no pickup is armed.
        if (flag("candle_taken"))
            if (auto oc = getChildByName("oc")) oc->setVisible(false);
    });
}

Symbol70_71::Symbol70_71() {
    script(1, [this] {
        stop();
        if (flag("i26_Hit")) gotoAndStop(3);
    });
    script(3, [this] {
        stop();
        if (flag("coin_taken3"))
            if (auto oc = getChildByName("oc")) oc->setVisible(false);
    });
}

// Two reactions on one timeline, each with input blocked while it plays: the first rests on frame
// 31, the second on 70.
FGF_121::FGF_121() {
    script(1, [this] {
        stop();
        if (flag("i11_Hit")) gotoAndStop("end");
    });
    script(2, [] { blockInput(); });
    script(30, [] { unblockInput(); });
    script(31, [this] {
        stop();
        // With the second item already used, the clip skips the second animation and goes to its
        // last frame.
        if (flag("i13_Hit")) gotoAndStop(totalFrames());
    });
    script(32, [] { blockInput(); });
    script(69, [] { unblockInput(); });
    script(70, [this] {
        stop();
        armPickup({14, "wire_taken"});
    });
}

}  // namespace scenes
