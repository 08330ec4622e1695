#pragma once
// Clips that open by themselves once their conditions hold, the two conditional ways, the last
// door with the exit, and the clip that carries the player back to the door wall.
#include "scenes/SceneClip.h"

namespace scenes {

// The box on the high shelf: plays open on the first visit (no stop on frame 1), offers key 5.
class Symbol6_194 : public SceneClip { public: Symbol6_194(); };
// The cell door: opens by itself once the lever is pulled and the switch lock is open.
class Zzzasx_279 : public SceneClip { public: Zzzasx_279(); };
// The high shelf: reachable once the chair stands below it.
class Symbol88copy3_197 : public SceneClip { public: Symbol88copy3_197(); void Func(); };
// The fuse box door: leads into the fuse box while the switch lock is unsolved.
class Symbol88copy4_348 : public SceneClip { public: Symbol88copy4_348(); void Func(); };
// The corridor gate: opens once the gate lock is solved; its exit `mc` starts the escape.
class ddscopy_343 : public SceneClip { public: ddscopy_343(); void movefun1(); };
// After the exit: carries the player to the door wall (leaves input blocked for the ending).
class Symbol28copy4_395 : public SceneClip { public: Symbol28copy4_395(); };

}  // namespace scenes
