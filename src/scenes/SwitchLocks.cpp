/*
 * Runs a switch lock as three frames whose scripts skip ahead when the flags are already set, so a
 * solved lock opens again without taps. Each tap moves one switch through clickFun2, and
 * clickFun21 then compares all twelve with kCode.
 */
#include "scenes/SwitchLocks.h"

namespace scenes {

// The frame each switch must show, by index: kCode[0] is 2, so `N1` must be on frame 2, and `N2`
// on frame 1.
const int TwelveSwitchLock::kCode[12] = {2, 1, 2, 1, 1, 2, 1, 2, 2, 2, 2, 2};

namespace {
std::string switchName(int i) { return "N" + std::to_string(i + 1); }
}  // namespace

TwelveSwitchLock::TwelveSwitchLock(bool leadsToDoor) : leadsToDoor_(leadsToDoor) {
    script(1, [this] {
        stop();
        if (flag("i22_Hit")) gotoAndStop(2);
    });
    script(2, [this] {
        stop();
        if (flag("num12_Corrected")) {
            gotoAndStop(3);
            return;
        }
        for (int i = 0; i < 12; ++i) onTap(switchName(i), [this](const std::string& s) { clickFun2(s); });
    });
    script(3, [this] {
        stop();
        dropItem(24);
        if (leadsToDoor_ && flag("L1_Move") && flag("num12_Corrected")) gotoView("zoom28");
    });
}

void TwelveSwitchLock::clickFun2(const std::string& sw) {
    if (auto s = part(sw)) advance(*s);
    clickFun21();
}

void TwelveSwitchLock::clickFun21() {
    for (int i = 0; i < 12; ++i) {
        auto s = part(switchName(i));
        if (!s || s->currentFrame() != kCode[i]) return;
    }
    if (!flag("D_Seen")) return;
    // Saved before the delay, so the lock stays solved even if the player leaves within the 300
    // ms.
    saveFlag("num12_Corrected");
    for (int i = 0; i < 12; ++i) stopTaps(switchName(i));
    after(300, [this] { gotoAndStop(3); });
}

}  // namespace scenes
