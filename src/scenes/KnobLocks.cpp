/*
 * A tap on an area turns the knob of the same number and runs the check at once. A solved lock
 * saves its first flag and goes to frame 2, which saves the second flag and changes the view. On
 * later visits frame 1 resumes from whichever flag was reached.
 */
#include "scenes/KnobLocks.h"

namespace scenes {

const int KnobLock::kCode[4] = {3, 6, 8, 5};

KnobLock::KnobLock(KnobLockRule rule) : rule_(std::move(rule)) {
    script(1, [this] {
        stop();
        if (flag(rule_.second)) gotoAndStop(3);
        else if (flag(rule_.first)) gotoAndStop(2);
        // currentFrame is read after the jumps above, so a lock resumed on frame 2 or 3 stays
        // unarmed unless armWhenOpen is set.
        if (rule_.armWhenOpen || currentFrame() == 1) armAreas();
    });
    script(2, [this] {
        stop();
        saveFlag(rule_.second);
        gotoView("zoom30");
    });
    script(3, [this] {
        stop();
        if (rule_.onwardFromOpen) gotoView("zoom30");
    });
}

void KnobLock::armAreas() {
    for (int i = 1; i <= 4; ++i)
        onTap("C" + std::to_string(i), [this](const std::string& a) { clickFun3(a); });
}

void KnobLock::clickFun3(const std::string& area) {
    // The digits after the first letter pick the knob: "C3" turns "B3".
    if (auto knob = part("B" + area.substr(1))) advance(*knob);
    clickFun();
}

void KnobLock::clickFun() {
    for (int i = 0; i < 4; ++i) {
        auto knob = part("B" + std::to_string(i + 1));
        if (!knob || knob->currentFrame() != kCode[i]) return;
    }
    // The right code alone does not open the lock; the knobs stay live, and the next tap checks
    // again.
    if (!flag("D1_opened")) return;
    saveFlag(rule_.first);
    removeList();
    gotoAndStop(2);
}

void KnobLock::removeList() {
    for (int i = 1; i <= 4; ++i) stopTaps("C" + std::to_string(i));
}

jjkkjjkjkjkjk_379::jjkkjjkjkjkjk_379() : KnobLock({"Ghit1", "Ghit2", true, false}) {}
dds_371::dds_371() : KnobLock({"all_Changed", "puzzlesolved2", false, true}) {}

jjkkjjkjkjkjkcopy_329::jjkkjjkjkjkjkcopy_329() {
    script(1, [this] {
        stop();
        if (flag("Ghit2")) gotoAndStop(3);
        else if (flag("Ghit1")) gotoAndStop(2);
    });
    // Records the second flag as the real lock does, but leaves the view alone.
    script(2, [this] {
        stop();
        saveFlag("Ghit2");
    });
    script(3, [this] { stop(); });
}

}  // namespace scenes
