#pragma once
// Close-up pictures of single objects of the bunk wall and the door wall: the pillow on the
// mattress, the niche in the stone, the poster with its torn corner, the bolted steel cabinet.
// The backdrops are drawn into the close-up's view; the clip pictures are called by the clips'
// painters with the clip's box (stage space) and its frame, so layout stays in the clip rows.
#include "rt/Canvas.h"

namespace library::art {

// The bunk's pillow: stuffed cotton ticking with its seam, puffed edges, folds and a soft
// shadow on the mattress under it (BeddingCloseUps.cpp).
void pillow(rt::Canvas& c, const rt::Rect& r);
// The pillow close-up: the mattress of the bunk seen near, the pillow pushed back against the
// head of the frame and the hollow it left (BeddingCloseUps.cpp).
void pillowCloseUp(rt::Canvas& c);

// The stone round the niche: its rough-hewn lintel, jambs and sill, soot and dust about it
// (NicheCloseUps.cpp). `opening` is the niche clip's box.
void nicheSurround(rt::Canvas& c, const rt::Rect& opening);
// The recess itself in its states: 1 dark, 2 the match laid by the box, 3 the candle lit.
void nicheRecess(rt::Canvas& c, const rt::Rect& r, int frame);

// The wall behind the poster: stains, soot and the marks of an older sheet (PosterCloseUps.cpp).
// `sheet` is the poster clip's box.
void posterWall(rt::Canvas& c, const rt::Rect& sheet);
// The poster sheet, pinned and taped, its lower right corner torn away.
void posterSheet(rt::Canvas& c, const rt::Rect& r);
// The loose torn corner that lies over that gap (and hides what is tucked behind it).
void posterFlap(rt::Canvas& c, const rt::Rect& r);

// The stone where the cabinet is bolted on: its shadow and the rust run down from it
// (CabinetCloseUps.cpp). `box` is the cabinet clip's box.
void cabinetMount(rt::Canvas& c, const rt::Rect& box);
// The riveted steel cabinet: bolted shut (frames 1 to 30, unbolting from 2), locked (31), its
// door swinging open from 32 to `frames` on the code painted inside.
void steelCabinet(rt::Canvas& c, const rt::Rect& r, int frame, int frames);
// The four hex bolts that hold it shut, and the inner lock plate.
void cabinetBolts(rt::Canvas& c, const rt::Rect& r);
void cabinetLock(rt::Canvas& c, const rt::Rect& r);

}  // namespace library::art
