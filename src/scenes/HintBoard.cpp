/*
 * Waits on frame 1 until SFunc finds all four holder flags saved, then moves to frame 2, whose
 * script arms the buttons.
 */
#include "scenes/HintBoard.h"

#include <algorithm>

namespace scenes {

const std::vector<int>& xxcxc_32::lampsOf(int button) {
    static const std::vector<int> lamps[5] = {{}, {1, 2}, {3, 4, 5}, {6}, {7, 8}};
    // A number outside 1 to 4 gets entry 0, the empty list, instead of reading past the array.
    return lamps[(button >= 1 && button <= 4) ? button : 0];
}

xxcxc_32::xxcxc_32() {
    script(1, [this] { stop(); });
    script(2, [this] {
        stop();
        onTap("S1", [this](const std::string&) { S1Func(); });
        onTap("S2", [this](const std::string&) { S2Func(); });
        onTap("S3", [this](const std::string&) { S3Func(); });
        onTap("S4", [this](const std::string&) { S4Func(); });
    });
}

void xxcxc_32::SFunc() {
    if (allFlags({"i1_Hit", "i2_Hit", "i3_Hit", "i4_Hit"})) gotoAndStop(2);
}

void xxcxc_32::press(int button) {
    saveFlag("S" + std::to_string(button) + "_Seen");
    const std::vector<int>& lit = lampsOf(button);
    // All eight lamps are set, so the previous choice goes out: S2 after S1 returns D1 and D2 to
    // frame 1.
    for (int k = 1; k <= 8; ++k) {
        auto lamp = part("D" + std::to_string(k));
        if (!lamp) continue;
        bool on = std::find(lit.begin(), lit.end(), k) != lit.end();
        lamp->gotoAndStop(on ? 2 : 1);
    }
}

}  // namespace scenes
