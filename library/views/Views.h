#pragma once
// The views of the prison: what stands on each labelled frame of the game clip.
// registerViews() (library/Library.h) registers every scene clip's symbol; appendViewChildren
// puts the views' hotspots, targets and clips onto the game clip's timeline.
#include "rt/Library.h"

namespace library {

// Adds the children of every view (hotspots, targets A/B, scene clips, the title's and the
// about view's link buttons and interface clips) to the game clip's symbol. Each view is found
// by its frame label in gameClip.labels, so call it after the labels are set. The children are
// inserted at the front of gameClip.children, beneath whatever the game clip already places
// (background first is the caller's business: put it in the clip's own art), so the screen
// furniture (inventory, pause and sound panels, buttons) always stays on top.
void appendViewChildren(rt::SymbolDef& gameClip);

}  // namespace library
