/*
 * Both clips decide on frame 1: one arms its stored offer, the other hides if its flag is saved.
 */
#include "scenes/PickupClips.h"

namespace scenes {

FreePickup::FreePickup(PickupOffer offer) : given_(std::move(offer)) {
    script(1, [this] {
        stop();
        armPickup(given_);
    });
}

MirrorClip::MirrorClip(const char* flagName) {
    script(1, [this, flagName] {
        stop();
        if (flag(flagName)) setVisible(false);
    });
}

}  // namespace scenes
