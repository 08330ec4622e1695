#pragma once
// Movers: objects the player taps aside. The move is saved before the picture changes; the
// hotspot `mc` is armed after the clip has jumped to its recorded state, so a moved object whose
// frame still holds the hotspot can be tapped again and replays its move.
#include "scenes/SceneClip.h"

namespace scenes {

// The match box in the niche: moved, it sends its holder to frame 3 (the candle).
class Match_Box_133 : public SceneClip { public: Match_Box_133(); void movefun1(); };
// The mattress corner: lifted, it shows key 13.
class Symbol106_169 : public SceneClip { public: Symbol106_169(); void movefun1(); };
// Two loose bricks, `mc` then `mc1`.
class Symbol8copy4_320 : public SceneClip { public: Symbol8copy4_320(); void movefun1(); void movefun(); };
// The lever: pulled with the switch lock open, it sends the game to the cell door.
class XXZXcopy_364 : public SceneClip { public: XXZXcopy_364(); void movefun1(); };
// The cable lamp on the control panel shows the lever's state.
class Wire_Puzzlecopy_294 : public SceneClip { public: Wire_Puzzlecopy_294(); };

}  // namespace scenes
