/*
 * Runs the board as frame scripts, with saved flags choosing the stage to enter. SFunc() moves on
 * to "end1" once all four holder flags are set, and ccfun() feeds switch taps to order_ until the
 * sequence is complete.
 */
#include "scenes/CoinBoard.h"

namespace scenes {

Symbol80_148::Symbol80_148() {
    script(1, [this] {
        stop();
        if (flag("i17_Hit")) gotoAndStop("end");
    });
    script(2, [] { blockInput(); });
    script(25, [] { unblockInput(); });
    script(26, [this] { stop(); });
    script(27, [this] {
        stop();
        // Each entry to this stage starts the sequence afresh, so a half-finished one is not
        // carried over.
        order_.reset(4);
        if (flag("puzzlesolved1")) {
            gotoAndStop(39);
            return;
        }
        for (int i = 1; i <= 4; ++i) onTap("S" + std::to_string(i), [this](const std::string& s) { ccfun(s); });
    });
    script(28, [] { blockInput(); });
    script(38, [] { unblockInput(); });
    script(39, [this] {
        stop();
        saveFlag("D_Opened");
        armPickup({16, "rod_taken"});
    });
}

void Symbol80_148::SFunc() {
    if (allFlags({"i6_Hit", "i7_Hit", "i8_Hit", "i9_Hit"})) gotoAndStop("end1");
}

void Symbol80_148::ccfun(const std::string& name) {
    OrderRule::Press p = order_.press(name);
    if (p == OrderRule::Press::Wrong) {
        // One wrong press puts all four switches back to frame 1, including those already right.
        for (int i = 1; i <= 4; ++i)
            if (auto s = part("S" + std::to_string(i))) s->gotoAndStop(1);
        return;
    }
    if (auto s = part(name)) s->gotoAndStop(2);
    if (p == OrderRule::Press::Complete) {
        // Taps end before the 300 ms pause, so no further press can disturb the solved board.
        for (int i = 1; i <= 4; ++i) stopTaps("S" + std::to_string(i));
        saveFlag("puzzlesolved1");
        after(300, [this] { gotoAndPlay("ss"); });
    }
}

}  // namespace scenes
