#pragma once
// Drawing the display tree: the stage and the overlay into a canvas, with the layers kept for
// cacheAsBitmap subtrees and cacheOwnArt art (rt/Display.h).
#include "rt/Canvas.h"

namespace rt {

// Renders the stage and the overlay into a canvas of pixelWidth by pixelHeight, the stage
// (kStageWidth by kStageHeight) stretched exactly in both directions.
void renderStage(Canvas& c, int pixelWidth, int pixelHeight);
// Forgets every layer the renderer keeps (cached art is drawn again on the next render).
void renderCacheClear();

}  // namespace rt
