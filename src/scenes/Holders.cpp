/*
 * The played and the skipped path both end on frame 15, so a board revisited with saved flags is
 * checked again.
 */
#include "scenes/Holders.h"

namespace scenes {

HolderClip::HolderClip(std::string useFlag) {
    script(1, [this, useFlag] {
        stop();
        if (flag(useFlag)) gotoAndStop(15);
    });
    script(2, [] { blockInput(); });
    script(14, [] { unblockInput(); });
    script(15, [this] {
        stop();
        if (auto* board = rt::as<HolderBoard>(parent())) board->SFunc();
    });
}

}  // namespace scenes
