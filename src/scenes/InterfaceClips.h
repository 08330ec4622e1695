#pragma once
// Interface clips of the art: language pictures, cursor-only areas, the pass-through vignette
// and the information panel.
#include "scenes/SceneClip.h"

namespace scenes {

// Shows the frame of the chosen language.
class LanguagePicture : public SceneClip { public: LanguagePicture(); };
class Symbol5copy18_249 : public LanguagePicture {};
class gregerg_18 : public LanguagePicture {};

// Cursor-only areas: the hand cursor and nothing else; the game's navigation reads their name.
class Symbol50_144 : public SceneClip { public: Symbol50_144(); };
class _124141copy_235 : public SceneClip { public: _124141copy_235(); };

// The vignette over the play views: takes no pointer input, so taps reach what lies beneath.
class sprite1023_431 : public SceneClip { public: sprite1023_431(); };

// The information panel: `infrm_btn` opens it (frame 2), `cl_btn` closes it.
class Symbol7copy16_238 : public SceneClip { public: Symbol7copy16_238(); void infrm_fun(); void cls_fun(); };

// Parts that rest on their first frame until their owner moves them (dials, switches, lamps).
class StillPart : public SceneClip { public: StillPart(); };

}  // namespace scenes
