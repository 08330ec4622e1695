/*
 * Two macros turn table rows into clip classes, each passing its row to a shared base. A pickup
 * and its mirror are tied only by using the same flag text, as Symbol4_350 and Symbol65copy_59 do
 * with "P_taken1".
 */
#pragma once
// Free-standing pickups (their object `oc` on frame 1) and the mirror pictures that hide once
// their object is taken.
#include "scenes/SceneClip.h"

namespace scenes {

class FreePickup : public SceneClip {
  public:
    explicit FreePickup(PickupOffer offer);
  private:
    // Kept as a member because the frame script reads it after the constructor has returned.
    PickupOffer given_;
};

class MirrorClip : public SceneClip {
  public:
    // The script keeps the pointer, not a copy, so the text must outlive the clip; string literals
    // do.
    explicit MirrorClip(const char* flagName);
};

// The arguments fill the offer in order: item, flag, companion, extra. Those left out keep their
// defaults.
#define IRONHOLD_PICKUP(Name, ...) \
    class Name : public FreePickup { public: Name() : FreePickup(PickupOffer{__VA_ARGS__}) {} };
IRONHOLD_PICKUP(Symbol4_350, 1, "P_taken1")
IRONHOLD_PICKUP(jhi_91, 2, "P_taken2", true)
IRONHOLD_PICKUP(Symbol18_351, 3, "P_taken3")
IRONHOLD_PICKUP(Symbol20_352, 4, "P_taken4")
IRONHOLD_PICKUP(Symbol62_145, 12, "chair_taken")
IRONHOLD_PICKUP(Symbol119_397, 15, "match_taken")
IRONHOLD_PICKUP(Symbol59_359, 18, "cloth_taken")
IRONHOLD_PICKUP(Symbol71_360, 19, "water_taken")
IRONHOLD_PICKUP(Symbol74_312, 22, "fuse_taken", false, PickupExtra::Interstitial)
IRONHOLD_PICKUP(Symbol86_362, 23, "mobile_taken")
#undef IRONHOLD_PICKUP

#define IRONHOLD_MIRROR(Name, Flag) \
    class Name : public MirrorClip { public: Name() : MirrorClip(Flag) {} };
IRONHOLD_MIRROR(Symbol65copy_59, "P_taken1")
IRONHOLD_MIRROR(Symbol64copy_97, "P_taken3")
IRONHOLD_MIRROR(Symbol66copy_131, "P_taken4")
IRONHOLD_MIRROR(Symbol140_164, "match_taken")
IRONHOLD_MIRROR(sadcdscopy_290, "cloth_taken")
IRONHOLD_MIRROR(Symbol146copy_328, "water_taken")
IRONHOLD_MIRROR(Symbol148_319, "mobile_taken")
#undef IRONHOLD_MIRROR

}  // namespace scenes
