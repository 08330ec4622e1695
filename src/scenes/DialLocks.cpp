/*
 * Implements dial locks once, driven by a rule; the classes below add little more than their data.
 * A tap advances one dial and then tests the whole combination. A match saves the solved flag and
 * plays from frame 2 to the open frame, where items are dropped and pickups armed. On later visits
 * the flag leads straight to the open frame.
 */
#include "scenes/DialLocks.h"

namespace scenes {

DialLock::DialLock(DialLockRule rule) : rule_(std::move(rule)) {
    script(1, [this] {
        stop();
        if (flag(rule_.solved)) {
            gotoAndStop(rule_.openFrame);
            return;
        }
        for (size_t i = 0; i < rule_.code.size(); ++i)
            onTap(dialName(i), [this](const std::string& d) { clickFun2(d); });
    });
    script(2, [] { blockInput(); });
    // Input returns one frame before the open one: an open frame of 20 unblocks at 19.
    script(rule_.openFrame - 1, [] { unblockInput(); });
    script(rule_.openFrame, [this] {
        stop();
        for (int item : rule_.drops) dropItem(item);
        for (const auto& [object, offer] : rule_.offers) armPickup(offer, object);
    });
}

void DialLock::clickFun2(const std::string& dial) {
    if (auto d = part(dial)) advance(*d);
    clickFun21();
}

void DialLock::clickFun21() {
    // The code lists the frame each dial must stand on, in dial order: {3, 2, 5, 4} needs the
    // first dial on frame 3. A dial that is not found counts as wrong.
    for (size_t i = 0; i < rule_.code.size(); ++i) {
        auto d = part(dialName(i));
        if (!d || d->currentFrame() != rule_.code[i]) return;
    }
    // A non-empty extra names a flag that must also be set; right dials alone then leave the lock
    // shut until this check runs again.
    if (*rule_.extra && !flag(rule_.extra)) return;
    // Saved before the opening plays, so the lock counts as solved even if the animation is cut
    // short.
    saveFlag(rule_.solved);
    for (size_t i = 0; i < rule_.code.size(); ++i) stopTaps(dialName(i));
    after(300, [this] { gotoAndPlay(2); });
}

Symbol2copy10_84::Symbol2copy10_84()
    : DialLock({{3, 6, 6, 9, 4, 10, 10, 7}, "", "num1_Corrected", 20, {},
                {{"oc", {7, "coin_taken2", false, PickupExtra::Interstitial}}}}) {}

SDSD_109::SDSD_109()
    : DialLock({{1, 5, 8, 2, 3, 4, 6, 7}, "", "num2_Corrected", 16, {}, {{"oc", {10, "key_taken1"}}}}) {}

Symbol3copy_166::Symbol3copy_166()
    : DialLock({{3, 2, 5, 4}, "W_Seen", "num3_Corrected", 17, {14},
                {{"oc", {25, "piece_taken2", false, PickupExtra::Promotion}}}}) {}

DFDFD_99::DFDFD_99()
    : DialLock({{6, 1, 7, 2, 8, 3, 4, 5}, "i13_Hit", "num4_Corrected", 20, {},
                {{"oc", {9, "coin_taken4"}}, {"oc1", {17, "ky_taken4"}}}}) {}

// Index 1 relies on "oc1" being second in the offers above; reordering them would take the wrong
// item.
void DFDFD_99::takeFun() { take(rule().offers[1].second, "oc1"); }

Symbol12_309::Symbol12_309() : DialLock({{4, 1, 2, 2, 3}, "i20_Hit", "num6_Corrected", 20, {}, {}}) {}

Symbol87_291::Symbol87_291()
    : DialLock({{3, 4, 1, 2}, "M2_Move", "num7_Corrected", 16, {23},
                {{"oc", {24, "paper_taken2", true, PickupExtra::Interstitial}}}}) {}

}  // namespace scenes
