/*
 * Objects shifted by a tap, each with a flag per move. Frame 1 jumps to the recorded state when
 * its flag is set; otherwise a tap saves the flag and moves the clip there. The resting frame's
 * script then does the follow-up for both paths: moving the holder, offering a key or changing the
 * view.
 */
#include "scenes/Movers.h"

namespace scenes {

Match_Box_133::Match_Box_133() {
    script(1, [this] {
        stop();
        if (flag("M_Move")) gotoAndStop(51);
        onTap("mc", [this](const std::string&) { movefun1(); });
    });
    script(2, [] { blockInput(); });
    script(50, [] { unblockInput(); });
    script(51, [this] {
        stop();
        // Runs after the animation and after the jump from frame 1, so the holder follows on each
        // visit. A parent that is no MovieClip is left alone.
        if (auto* holder = rt::as<rt::MovieClip>(parent())) holder->gotoAndStop(3);
    });
}

void Match_Box_133::movefun1() {
    saveFlag("M_Move");
    gotoAndPlay(2);
}

Symbol106_169::Symbol106_169() {
    script(1, [this] {
        stop();
        if (flag("W_Move")) gotoAndStop(4);
        onTap("mc", [this](const std::string&) { movefun1(); });
    });
    script(2, [] { blockInput(); });
    script(3, [] { unblockInput(); });
    script(4, [this] {
        stop();
        armPickup({13, "key_taken2"});
    });
}

void Symbol106_169::movefun1() {
    saveFlag("W_Move");
    gotoAndPlay(2);
}

Symbol8copy4_320::Symbol8copy4_320() {
    script(1, [this] {
        stop();
        if (flag("M1_Move")) gotoAndStop(2);
        onTap("mc", [this](const std::string&) { movefun1(); });
    });
    script(2, [this] {
        stop();
        // Reached by the tap or by the jump from frame 1; with both flags saved the clip runs
        // through 1 and 2 to 3.
        if (flag("M2_Move")) gotoAndStop(3);
        onTap("mc1", [this](const std::string&) { movefun(); });
    });
    script(3, [this] { stop(); });
}

void Symbol8copy4_320::movefun1() {
    saveFlag("M1_Move");
    gotoAndStop(2);
}

void Symbol8copy4_320::movefun() {
    saveFlag("M2_Move");
    gotoAndStop(3);
}

XXZXcopy_364::XXZXcopy_364() {
    script(1, [this] {
        stop();
        if (flag("L1_Move")) gotoAndStop(2);
        onTap("mc", [this](const std::string&) { movefun1(); });
    });
    script(2, [this] {
        stop();
        // Without num12_Corrected the lever just stays pulled; the test is repeated when frame 2
        // is entered again.
        if (flag("L1_Move") && flag("num12_Corrected")) gotoView("zoom28");
    });
    script(3, [this] { stop(); });
}

void XXZXcopy_364::movefun1() {
    // Must come before the jump, because the script of frame 2 reads this flag.
    saveFlag("L1_Move");
    gotoAndStop(2);
}

Wire_Puzzlecopy_294::Wire_Puzzlecopy_294() {
    script(1, [this] {
        stop();
        if (flag("L1_Move")) gotoAndStop(2);
    });
    script(2, [this] { stop(); });
}

}  // namespace scenes
