#pragma once
// Drawing the display tree: the stage and the overlay into a canvas, with the layers kept for
// cacheAsBitmap subtrees and cacheOwnArt art (rt/Display.h).
#include <vector>

#include "rt/Canvas.h"
#include "rt/Damage.h"

namespace rt {

// Renders the stage and the overlay into a canvas of pixelWidth by pixelHeight, the stage
// (kStageWidth by kStageHeight) stretched exactly in both directions.
void renderStage(Canvas& c, int pixelWidth, int pixelHeight);

// A rectangle of device pixels.
struct PixelBox {
    int x, y, w, h;
};
// The device pixels a partial frame redraws: each damaged stage rectangle widened to whole
// pixels of a pixelWidth by pixelHeight canvas, empty ones left out.
std::vector<PixelBox> damageBoxes(const Damage& d, int pixelWidth, int pixelHeight);
// Like renderStage, but only inside the boxes: drawing is clipped to them, and whatever lies
// wholly outside them (its bounds grown by the tracker's padding) is not drawn at all. The rest
// of the canvas keeps the picture it held.
void renderStageIn(Canvas& c, int pixelWidth, int pixelHeight, const std::vector<PixelBox>& boxes);
// Forgets every layer the renderer keeps (cached art is drawn again on the next render).
void renderCacheClear();

}  // namespace rt
