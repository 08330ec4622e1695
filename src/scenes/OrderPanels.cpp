/*
 * OrderRule judges each press by comparing text, and the panel turns the verdict into switch
 * frames. The entered order lives in memory only and is emptied whenever frame 1 runs; just the
 * solved flag is saved.
 */
#include "scenes/OrderPanels.h"

namespace scenes {

void OrderRule::reset(int switches) {
    target_.clear();
    for (int i = 1; i <= switches; ++i) target_ += "S" + std::to_string(i);
    entered_.clear();
}

OrderRule::Press OrderRule::press(const std::string& name) {
    entered_ += name;
    bool start = target_.compare(0, entered_.size(), entered_) == 0 && entered_.size() <= target_.size();
    // The entered text must end where a name of the target ends.
    bool onBoundary = entered_.size() == target_.size() || (start && target_[entered_.size()] == 'S');
    // A matching start is not enough: after S19, pressing S2 gives "...S19S2", but the target goes
    // on with '0', so the press is wrong.
    if (!start || !onBoundary) {
        // The wrong press is dropped too: even if it was S1, S1 must be pressed again to start.
        entered_.clear();
        return Press::Wrong;
    }
    return entered_ == target_ ? Press::Complete : Press::Right;
}

Symbol6copy10_178::Symbol6copy10_178() {
    script(1, [this] {
        stop();
        order_.reset(24);
        if (flag("puzzlesolved5")) {
            gotoAndStop(2);
            return;
        }
        for (int i = 1; i <= 24; ++i) onTap("S" + std::to_string(i), [this](const std::string& s) { ccfun(s); });
    });
    script(2, [this] { stop(); });
}

void Symbol6copy10_178::ccfun(const std::string& name) {
    OrderRule::Press p = order_.press(name);
    if (p == OrderRule::Press::Wrong) {
        for (int i = 1; i <= 24; ++i)
            if (auto s = part("S" + std::to_string(i))) s->gotoAndStop(1);
        return;
    }
    int n = std::atoi(name.c_str() + 1);
    if (n == 1) {
        if (auto b = getChildByName("B")) b->setVisible(false);
    } else if (auto lower = part("S" + std::to_string(n - 1))) {
        // Only the latest switch shows frame 2; the one before it moves on to frame 3.
        lower->gotoAndStop(3);
    }
    if (auto s = part(name)) s->gotoAndStop(2);
    if (p == OrderRule::Press::Complete) {
        // Taps end before the 300 ms wait: one more press would count as wrong and put the
        // switches back.
        for (int i = 1; i <= 24; ++i) stopTaps("S" + std::to_string(i));
        saveFlag("puzzlesolved5");
        after(300, [this] { gotoAndStop(2); });
    }
}

}  // namespace scenes
