/*
 * Each clip picks its state on frame 1 from saved flags. The three openings that save a flag jump
 * to their resting frame if it is already set. They block input on frame 2, release it one frame
 * before the rest, and save the flag only on arrival there, so later visits skip the animation.
 */
#include "scenes/Doors.h"

namespace scenes {

Symbol6_194::Symbol6_194() {
    script(1, [this] {
        if (flag("opened")) gotoAndStop(15);
    });
    script(2, [] { blockInput(); });
    script(14, [] { unblockInput(); });
    script(15, [this] {
        stop();
        saveFlag("opened");
        armPickup({5, "key_taken"});
    });
}

Zzzasx_279::Zzzasx_279() {
    script(1, [this] {
        stop();
        // The opened flag is tested first: with the other two flags still set, testing those first
        // would replay the opening at each visit.
        if (flag("D1_opened")) gotoAndStop(25);
        else if (flag("L1_Move") && flag("num12_Corrected")) gotoAndPlay(2);
    });
    script(2, [] { blockInput(); });
    script(24, [] { unblockInput(); });
    script(25, [this] {
        stop();
        saveFlag("D1_opened");
    });
}

Symbol88copy3_197::Symbol88copy3_197() {
    script(1, [this] {
        stop();
        onTapSelf([this] { Func(); });
    });
}

void Symbol88copy3_197::Func() {
    // Read at the tap, not when the handler is armed, so a flag saved in between counts.
    if (flag("i12_Hit")) gotoView("zoom12");
}

Symbol88copy4_348::Symbol88copy4_348() {
    script(1, [this] {
        stop();
        onTapSelf([this] { Func(); });
    });
}

void Symbol88copy4_348::Func() {
    if (!flag("num12_Corrected")) gotoView("zoom27");
}

ddscopy_343::ddscopy_343() {
    script(1, [this] {
        stop();
        if (flag("D2_opened")) gotoAndStop("end");
        else if (flag("Ghit2")) gotoAndPlay(2);
    });
    script(2, [] { blockInput(); });
    script(18, [] { unblockInput(); });
    script(19, [this] {
        stop();
        saveFlag("D2_opened");
        // With the exit already taken, the gate goes straight on to main2 and `mc` is never armed.
        if (flag("D4_move")) {
            if (auto b = part("B")) b->gotoAndStop(2);
            gotoView("main2");
            return;
        }
        onTap("mc", [this](const std::string&) { movefun1(); });
    });
    script(20, [this] { stop(); });
}

void ddscopy_343::movefun1() {
    saveFlag("D4_move");
    if (auto b = part("B")) b->gotoAndStop(2);
    gotoView("main2");
}

Symbol28copy4_395::Symbol28copy4_395() {
    script(1, [this] {
        stop();
        if (flag("D4_move")) gotoAndPlay(2);
    });
    script(2, [] { blockInput(); });
    script(16, [] { gotoView("main2"); });
    script(17, [this] { stop(); });
}

}  // namespace scenes
