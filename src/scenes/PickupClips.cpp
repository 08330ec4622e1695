#include "scenes/PickupClips.h"

namespace scenes {

FreePickup::FreePickup(PickupSpec spec) : spec_(std::move(spec)) {
    script(1, [this] {
        stop();
        armPickup(spec_);
    });
}

MirrorClip::MirrorClip(std::string flagName) {
    script(1, [this, flagName] {
        stop();
        if (flag(flagName)) setVisible(false);
    });
}

}  // namespace scenes
