// Objects the player moves aside, the lever, the doors that open by themselves, the two
// conditional ways and the clips of the escape.
// Their pictures: the doors and the gate that swing, what the player
// moves aside, the lever and the ending.
#include <cmath>
#include <iterator>

#include "library/clips/Painters.h"
#include "library/art/Extent.h"
#include "library/art/ObjectArt.h"
#include "library/art/ViewPictures.h"
#include "library/kit/Details.h"
#include "library/kit/Kit.h"
#include "library/kit/Shapes.h"
#include "library/kit/Words.h"
#include "library/clips/ClipTable.h"
#include "library/views/Hotspots.h"
#include "library/clips/Parts.h"
#include "rt/MovieClip.h"

namespace library::views {

using namespace library::kit;

namespace {
// The parts of the ending and the frame from which they stand in it.
constexpr const char* kEscapeNight = "EscapeNight";
constexpr const char* kEscapeVeil = "EscapeVeil";
constexpr int kNightFrom = 24;

constexpr ClipSpec kClips[] = {
    {"Match_Box_133", 51, {0, 0, 130, 80}, "match box"},
    {"Symbol106_169", 4, {0, 0, 240, 120}, "mattress corner"},
    // Two loose pieces of the wall: a brick (`mc`) and a block of bricks (`mc1`). What lies
    // behind them (item 4, the niche lock) stands beneath this clip in the view; a piece that is
    // out leaves its place open, so only the pieces still in take taps.
    {"Symbol8copy4_320", 3, {0, 0, 520, 280}, "loose bricks"},
    {"XXZXcopy_364", 3, {0, 0, 130, 220}, "lever"},
    {"Wire_Puzzlecopy_294", 2, {0, 0, 140, 60}, "cable lamp"},
    {"Symbol6_194", 15, {0, 0, 220, 150}, "box"},
    // The cell door; open, its doorway leads down the corridor to the gate lock.
    {"Zzzasx_279", 25, {0, 0, 300, 400}, "cell door"},
    {"Symbol88copy3_197", 1, {0, 0, 180, 50}, "high shelf", Look::Art, true},
    {"Symbol88copy4_348", 1, {0, 0, 130, 110}, "fuse box", Look::Art, true},
    {"ddscopy_343", 20, {0, 0, 340, 400}, "corridor gate"},
    {"Symbol28copy4_395", 17, {0, 0, 160, 90}, "corridor"},
    // The ending: a white flash of the open air (its own art, a plain fill drawn directly),
    // then the night outside, painted once into its layer, coming out of the white as the veil
    // over it clears. One picture over the stage: taps land on the ending itself.
    {"sdkccopy3_313", 55, {0, 0, 800, 480}, "free!", Look::Overlay, false, false, true},
    {kEscapeNight, 1, {0, 0, 800, 480}, "the night outside"},
    {kEscapeVeil, 1, {0, 0, 800, 480}, "", Look::Overlay},
};

constexpr LabelSpec kLabels[] = {{"ddscopy_343", "end", 19}};

// Item symbols (itemSymbol) are written out: "SceneItemN".
constexpr PartSpec kParts[] = {
    moveSpotPart("Match_Box_133", "mc", 1, 51, 4, 12, 86, 60),
    moveSpotPart("Symbol106_169", "mc", 1, 4, 0, 0, 240, 120),
    {"Symbol106_169", "oc", "SceneItem13", 4, 4, 160, 44},
    moveSpotPart("Symbol8copy4_320", "mc", 1, 1, kLooseBrick.x, kLooseBrick.y, kLooseBrick.width, kLooseBrick.height),
    moveSpotPart("Symbol8copy4_320", "mc1", 2, 2, kLooseBlock.x, kLooseBlock.y, kLooseBlock.width, kLooseBlock.height),
    moveSpotPart("XXZXcopy_364", "mc", 1, 2, 10, 4, 116, 212),
    {"Symbol6_194", "oc", "SceneItem5", 15, 15, 83, 60},
    {"ddscopy_343", "B", kBackdrop, 1, 20, 120, 40},
    moveSpotPart("ddscopy_343", "mc", 19, 19, 132, 240, 76, 64),
    {"sdkccopy3_313", "night", kEscapeNight, kNightFrom, 55, 0, 0},
    {"sdkccopy3_313", "veil", kEscapeVeil, kNightFrom, 55, 0, 0},
};
}  // namespace

void registerMoverSymbols() {
    std::vector<ClipRow> clips = clipRows(kClips, std::size(kClips), kParts, std::size(kParts), kLabels, std::size(kLabels));
    rowOf(clips, "Symbol8copy4_320").hit = [](int frame, rt::Point p) {
        return (frame < 2 && kLooseBrick.contains(p)) || (frame < 3 && kLooseBlock.contains(p));
    };
    ClipRow& door = rowOf(clips, "Zzzasx_279");
    door.extra = {hotspot("zoom75", kHotspot, rectOutline(60, 60, 180, 300), "corridor", 25, 25)};
    // As it swings the leaf sweeps less than its box and margin: frames are redrawn that much.
    door.extent = [box = door.box, frames = door.frames](int frame) {
        return art::cellDoorExtent(box, ease(progress(frame, 1, frames)));
    };
    // Its leaf hides the backdrop: that is not drawn beneath it.
    door.opaque = [box = door.box, frames = door.frames](int frame) {
        return art::cellDoorSolid(box, ease(progress(frame, 1, frames)));
    };
    addClips(clips);
}

}  // namespace library::views

namespace library::art {

using namespace library::kit;

namespace {

// The cell door (library/art/DoorArt.cpp) swinging inwards on its right hinge; open, the way on
// down the corridor lies in the doorway.
void door(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    if (f.frame == f.frames) {
        // Open: lamplight falls through the doorway from the corridor, the way on.
        Piece p(c, "zoom75");
        rt::Rect way{r.x + 60, r.y + 60, 180, 300};
        // An oval glow filling the way, fading to nothing at its rim (no edges on the corridor).
        c.save();
        c.translate(way.x + way.width / 2, way.y + way.height / 2);
        c.scale(1, way.height / way.width);
        rt::Gradient glow = radial(0, 0, way.width / 2, {{pal::kWarm, 0, 32}, {pal::kWarm, 60, 18}, {pal::kWarm, 100, 0}});
        c.beginPath();
        c.ellipse(0, 0, way.width / 2, way.width / 2);
        fillPath(c, glow);
        c.restore();
        // The corridor's lamp hanging just beyond the door, and its light on the flags.
        double lx = way.x + way.width / 2;
        line(c, lx, way.y, lx, way.y + 18, 0x15171a, 1, 2.5);
        fillRound(c, lx - 9, way.y + 16, 18, 6, 2, pal::kIronDark);
        fillCircle(c, lx, way.y + 28, 7, radial(lx - 2, way.y + 26, 8, 0xfff2c0, pal::kWarm));
        for (double dx : {-6.0, 0.0, 6.0}) line(c, lx + dx * 0.6, way.y + 21, lx + dx, way.y + 34, 0x15171a, 0.8, 1.2);
        c.beginPath();
        c.moveTo(way.x + 10, way.bottom());
        c.lineTo(way.right() - 10, way.bottom());
        c.lineTo(way.right() - 50, way.bottom() - 70);
        c.lineTo(way.x + 50, way.bottom() - 70);
        c.closePath();
        rt::Gradient pool = vertical(way.bottom() - 70, way.bottom(), {{pal::kWarm, 0, 4}, {pal::kWarm, 55, 20}, {pal::kWarm, 100, 0}});
        fillPath(c, pool);
        for (int k = 0; k < 2; ++k) {
            double cy = way.bottom() - 24 - k * 26;
            c.beginPath();
            c.moveTo(way.x + 60, cy + 12);
            c.lineTo(way.x + 90, cy - 8);
            c.lineTo(way.x + 120, cy + 12);
            c.setLineCap(rt::LineCap::Round);
            c.setLineJoin(rt::LineJoin::Round);
            strokePath(c, pal::kWarm, 0.9 - 0.3 * k, 7);
        }
    }
    art::cellDoor(c, r, ease(f.t(1, f.frames)));
}

void gate(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    // The corridor's end: an archway with the night outside, the gate sliding up into the wall.
    fillV(c, r, 0x15171a, 0x0a0b0d, 20);
    double open = ease(f.t(1, 19));
    rt::Rect arch{r.x + 30, r.y + 30, r.width - 60, r.height - 40};
    fillV(c, arch, 0x1b2a44, 0x0e1626, 40);
    stoneFloor(c, {arch.x, arch.bottom() - 60, arch.width, 60});
    double lift = open * (arch.height - 30);
    clipRect(c, r.x, r.y, r.width, r.height);
    rt::Rect bars_{arch.x, arch.y - lift, arch.width, arch.height};
    bars(c, bars_, 7, 12);
    for (double y : {bars_.y + 40, bars_.y + arch.height / 2, bars_.bottom() - 30})
        fillV(c, bars_.x, y, bars_.width, 10, pal::kIronLight, pal::kIronDark);
    c.restore();
    strokeRound(c, arch, 40, 0x000000, 0.7, 8);
    if (f.frame >= 19) {
        // The way out, under the raised gate: the exit `mc`.
        Piece p(c, "mc");
        double cx = r.x + 170, cy = r.y + 280;
        for (int k = 0; k < 2; ++k) {
            c.beginPath();
            c.moveTo(cx - 30, cy + 14 - k * 22);
            c.lineTo(cx, cy - 8 - k * 22);
            c.lineTo(cx + 30, cy + 14 - k * 22);
            c.setLineCap(rt::LineCap::Round);
            c.setLineJoin(rt::LineJoin::Round);
            strokePath(c, pal::kWarm, 0.9 - 0.3 * k, 7);
        }
    }
}

void corridor(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    // The floor of the corridor seen through the hatch beside the cell door: the same corridor
    // the view paints around it (the hatch's opening and the corridor's end, in this clip's
    // space), brighter as the player walks out.
    clipRect(c, r.x, r.y, r.width, r.height);
    art::corridorView(c, {r.x - 2, r.y - 260, 166, 356}, {r.x + 64, r.y - 84, 34, 70});
    fillRect(c, r, radial(r.x + 80, r.y - 90, 200, 0x000000, 0, 0.5));
    c.restore();
    double t = f.t(1, 16);
    if (t > 0) fillRect(c, r, 0xfff3cf, 0.8 * t);
}

void ending(rt::Canvas& c, const ClipFrame& f) {
    // The white flash of the open air over the door wall; from its peak on, the night covers it.
    if (f.frame <= 1 || f.frame >= views::kNightFrom) return;
    fillRect(c, f.box, 0xfff6dc, f.t(2, views::kNightFrom - 1));
}

void escapeNight(rt::Canvas& c, const ClipFrame& f) {
    // The night's searchlight and hills run past the stage; nothing beyond it is ever seen.
    clipRect(c, f.box.x, f.box.y, f.box.width, f.box.height);
    art::nightOutside(c);
    art::escapedTitle(c, deviceLanguage());
    c.restore();
}

void escapeVeil(rt::Canvas& c, const ClipFrame& f) {
    // The white over the night follows the ending's frame (its parent's): it clears evenly from
    // the flash's peak to the ending's last frame.
    auto* clip = rt::as<rt::MovieClip>(f.self.parent());
    // Outside an ending (never on the stage) it stands at its peak.
    double a = clip ? 1 - progress(clip->currentFrame(), views::kNightFrom - 1, clip->totalFrames()) : 1;
    if (a > 0) fillRect(c, f.box, 0xfff6dc, a);
}

void mattress(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    double lift = f.t(1, f.frames);
    // The slats under the corner, and the corner folding back; all of it answers as `mc`.
    Piece p(c, "mc");
    fillRect(c, r, 0x000000, 0.5);
    for (double x = r.x + 10; x < r.right(); x += 30) {
        fillRect(c, x, r.y + 10, 16, r.height - 20, vertical(r.y, r.bottom(), pal::kWood, pal::kWoodDark));
        woodGrain(c, {x, r.y + 10, 16, r.height - 20}, int(x), true, 0.2);
    }
    double h = r.height * (1 - 0.75 * lift);
    // The corner is a patch sewn into the cover, its stitches come loose along one side.
    rt::Rect flap{r.x, r.y, r.width, h};
    art::mattressCover(c, flap, 14, 106, false);
    clipRect(c, flap.x, flap.y, flap.width, flap.height);
    c.beginPath();
    c.roundRect(r.x + 6, r.y + 6, r.width - 12, r.height - 12, 10);
    c.setStroke(col(0x3a382f, 0.7));
    c.setLineWidth(2);
    c.setLineDash({7, 5});
    c.stroke();
    c.setLineDash({});
    c.restore();
    strokeRound(c, flap, 14, 0x000000, 0.3, 1.5);
    if (lift > 0) {
        fillRound(c, {r.x, r.y + h - 10, r.width, 16}, 8, vertical(r.y + h - 10, r.y + h + 6, 0x5a584e, 0x2e2d27));
        gleam(c, r.x + 12, r.y + h - 9, r.right() - 12, r.y + h - 9, 0.15, 1.5);
    }
}

void bricks(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    // Only the loose pieces still in the wall (library/art/BrickArt.cpp): the wall around them
    // and the holes they leave are the close-up's own. The brick comes out first, then the block.
    auto piece = [&](const rt::Rect& local, const char* name, int seed) {
        Piece p(c, name);
        art::looseBricks(c, {r.x + local.x, r.y + local.y, local.width, local.height}, seed);
    };
    if (f.frame < 2) piece(kLooseBrick, "mc", 41);
    if (f.frame < 3) piece(kLooseBlock, "mc1", 43);
}

void lever(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    Piece p(c, "mc");  // the whole lever, handle and shaft, answers a tap
    ironPlate(c, {r.x + 40, r.y + 10, 80, r.height - 20}, 8, true);
    fillRound(c, r.x + 72, r.y + 40, 16, r.height - 80, 6, 0x050506);
    bool down = f.frame >= 2;
    double cy = r.y + r.height / 2, hy = down ? r.bottom() - 40 : r.y + 40;
    line(c, r.x + 80, cy, r.x + 80, hy, pal::kIronLight, 1, 10);
    fillRound(c, {r.x + 50, hy - 12, 60, 24}, 10, vertical(hy - 12, hy + 12, 0xd05a3a, 0x7a2a18));
    text(c, down ? "\u25bc" : "\u25b2", r.x + 20, r.y + r.height / 2 - 10, 18, down ? 0x6fe07a : pal::kWarm, Align::Center, true);
}

void cableLamp(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    bool on = f.frame >= 2;
    line(c, r.x, r.y + r.height / 2, r.right() - 40, r.y + r.height / 2, 0x111111, 1, 5);
    double lx = r.right() - 24, ly = r.y + r.height / 2;
    if (on) fillCircle(c, lx, ly, 26, radial(lx, ly, 26, pal::kWarm, 0.7, 0));
    fillCircle(c, lx, ly, 13, on ? rt::Paint(radial(lx - 3, ly - 3, 14, 0xfff2c0, pal::kWarm)) : rt::Paint(col(0x2a2c30)));
    strokeRound(c, lx - 13, ly - 13, 26, 26, 13, 0x000000, 0.7, 2);
}

void springBox(rt::Canvas& c, const ClipFrame& f) {
    lidBox(c, f, true, false);
    art::shelfBox(c, f.box, ease(f.t(1, f.frames)));
}

void highShelf(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    shadow(c, {r.x, r.bottom() - 12, r.width, 12}, 2, 8, 4, 0.6);
    fillRect(c, r.x, r.bottom() - 12, r.width, 12, vertical(0, 1, pal::kWoodLight, pal::kWoodDark));
    fillRound(c, {r.x + 60, r.y + 6, 64, r.height - 18}, 3, vertical(r.y, r.bottom(), pal::kWoodLight, pal::kWood));
    strokeRound(c, r.x + 60, r.y + 6, 64, r.height - 18, 3, pal::kWoodDark, 1, 1.5);
}

void fuseDoor(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    shadow(c, r, 4, 10, 4);
    ironPlate(c, r, 6, true);
    rust(c, r, 81, 0.4);
    polygon(c,
            {{r.x + r.width / 2 - 22, r.y + 20},
             {r.x + r.width / 2 + 22, r.y + 20},
             {r.x + r.width / 2, r.y + 58}},
            0xd8a21e);
    text(c, "\u26a1", r.x + r.width / 2, r.y + 24, 20, pal::kInk, Align::Center, true);
    fillRound(c, r.right() - 24, r.y + r.height / 2, 10, 26, 3, pal::kIronDark);
}

void matchBox(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    Piece p(c, "mc");
    double slide = ease(f.t(1, f.frames)) * 12;
    rt::Rect drawer{r.x + 6 + slide, r.y + 18, 78, 48};
    fillV(c, drawer, 0xd8c9a0, 0xa08c5e);
    for (int i = 0; i < 5 && slide > 10; ++i) fillCircle(c, drawer.x + 10 + i * 6, drawer.y + 10 + (i % 2) * 6, 3, 0xc0392b);
    rt::Rect sleeve{r.x + 6, r.y + 14, 82, 56};
    fillV(c, sleeve, 0x3d5a78, 0x22364a, 3);
    fillRect(c, sleeve.x, sleeve.y + 22, sleeve.width, 12, 0xd8a21e);
    strokeRound(c, sleeve, 3, 0x000000, 0.6, 1.5);
}

}  // namespace

void addMoverPainters(const PainterTable& add) {
    add("Zzzasx_279", door);
    add("ddscopy_343", gate);
    add("Symbol28copy4_395", corridor);
    add("sdkccopy3_313", ending);
    add(views::kEscapeNight, escapeNight);
    add(views::kEscapeVeil, escapeVeil);
    add("Symbol106_169", mattress);
    add("Symbol8copy4_320", bricks);
    add("XXZXcopy_364", lever);
    add("Wire_Puzzlecopy_294", cableLamp);
    add("Symbol6_194", springBox);
    add("Symbol88copy3_197", highShelf);
    add("Symbol88copy4_348", fuseDoor);
    add("Match_Box_133", matchBox);
}

}  // namespace library::art
