// Code locks: eight-, five- and four-dial locks, the twelve-switch panels and the knob locks.
// Dials stand on the closed frame; the open frame shows what lay behind the lock.
// Their pictures: the dial locks with a door that swings open, the
// twelve-switch panels and the knob locks.
#include <cmath>
#include <iterator>

#include "library/art/ViewPictures.h"
#include "library/clips/ClipTable.h"
#include "library/clips/Painters.h"
#include "library/clips/Parts.h"
#include "library/items/ItemArt.h"
#include "library/kit/Details.h"
#include "library/kit/Kit.h"
#include "library/views/Hints.h"

namespace library::views {
namespace {

// A run of parts: `count` parts named name1..nameN, dx apart from x; count 0: one part `name`.
struct PartRun {
    const char* owner;
    const char* name;
    const char* symbol;
    int first, last;
    double x, y;
    int count = 0;
    double dx = 0;
};

// Dial locks are as wide as their dials (60 each, 40 of rim); dials stand on the closed frame.
constexpr ClipSpec kLocks[] = {
    {"Symbol2copy10_84", 20, {0, 0, 520, 240}, "locker lock"},
    {"SDSD_109", 16, {0, 0, 520, 240}, "drawer lock"},
    {"Symbol3copy_166", 17, {0, 0, 280, 240}, "window box"},
    {"DFDFD_99", 20, {0, 0, 520, 240}, "safe"},
    {"Symbol12_309", 20, {0, 0, 340, 240}, "sink cabinet lock"},
    {"Symbol87_291", 16, {0, 0, 280, 240}, "niche lock"},
    {"Symbol100_366", 3, {0, 0, 560, 220}, "switch panel"},
    {"Symbol100copy_302", 3, {0, 0, 560, 220}, "switch panel"},
    {"jjkkjjkjkjkjk_379", 3, {0, 0, 400, 200}, "gate lock"},
    {"jjkkjjkjkjkjkcopy_329", 3, {0, 0, 400, 200}, "gate lock"},
    {"dds_371", 3, {0, 0, 400, 200}, "post box"},
};

// Item symbols (itemSymbol) are written out: "SceneItemN".
constexpr PartRun kParts[] = {
    {"Symbol2copy10_84", "N", kDial10, 1, 1, 27, 120, 8, 60},
    {"Symbol2copy10_84", "oc", "SceneItem7", 20, 20, 233, 100},
    {"SDSD_109", "N", kDial9, 1, 1, 27, 120, 8, 60},
    {"SDSD_109", "oc", "SceneItem10", 16, 16, 233, 100},
    {"Symbol3copy_166", "N", kDial9, 1, 1, 27, 120, 4, 60},
    {"Symbol3copy_166", "oc", "SceneItem25", 17, 17, 40, 150},
    {"DFDFD_99", "N", kDial9, 1, 1, 27, 120, 8, 60},
    {"DFDFD_99", "oc", "SceneItem9", 20, 20, 160, 100},
    {"DFDFD_99", "oc1", "SceneItem17", 20, 20, 320, 100},
    {"Symbol12_309", "N", kDial9, 1, 1, 27, 120, 5, 60},
    {"Symbol87_291", "N", kDial9, 1, 1, 27, 120, 4, 60},
    {"Symbol87_291", "oc", "SceneItem24", 16, 16, 60, 100},
    {"Symbol87_291", "C", kTie, 16, 16, 60, 100},
    {"Symbol100_366", "cover", kCover, 1, 1, 0, 0},
    {"Symbol100_366", "N", kToggle, 2, 3, 18, 110, 12, 45},
    // The fuse socket is inside the fuse box: in the control panel's view it sits behind the
    // fuse box door (Symbol88copy4_348, drawn over this panel), out of sight.
    {"Symbol100_366", "socket", "Symbol17_304", 1, 3, 155, -117},
    {"Symbol100copy_302", "cover", kCover, 1, 1, 0, 0},
    {"Symbol100copy_302", "N", kToggle, 2, 3, 18, 110, 12, 45},
    {"jjkkjjkjkjkjk_379", "B", kKnob, 1, 3, 28, 50, 4, 94},
    {"jjkkjjkjkjkjk_379", "C", kTapArea, 1, 1, 28, 130, 4, 94},
    {"jjkkjjkjkjkjkcopy_329", "B", kKnob, 1, 3, 28, 50, 4, 94},
    {"jjkkjjkjkjkjkcopy_329", "C", kTapArea, 1, 1, 28, 130, 4, 94},
    {"dds_371", "B", kKnob, 1, 3, 28, 50, 4, 94},
    {"dds_371", "C", kTapArea, 1, 1, 28, 130, 4, 94},
};

}  // namespace

void registerLockSymbols() {
    std::vector<ClipRow> locks = clipRows(kLocks, std::size(kLocks), nullptr, 0);
    for (const PartRun& r : kParts) {
        std::vector<Part>& parts = rowOf(locks, r.owner).parts;
        if (r.count == 0) parts.push_back({r.name, r.symbol, r.first, r.last, r.x, r.y});
        for (int i = 1; i <= r.count; ++i)
            parts.push_back({r.name + std::to_string(i), r.symbol, r.first, r.last, r.x + (i - 1) * r.dx, r.y});
    }
    addClips(locks);
}

}  // namespace library::views

namespace library::art {

using namespace library::kit;

namespace {

enum class Body { Steel, Wood, Safe, Brick };

// Paint limited to an area: the lamp's glow inside the cavity, rust on the door it eats.
template <class Draw>
void within(rt::Canvas& c, const rt::Rect& area, double radius, Draw draw) {
    c.save();
    c.beginPath();
    c.roundRect(area.x, area.y, area.width, area.height, radius);
    c.clip();
    draw();
    c.restore();
}

// The front of a dial lock, swinging open on its left hinge as the frames run; the inside is
// painted by `inside` once the door has moved.
template <class Inside>
void dialLock(rt::Canvas& c, const ClipFrame& f, Body body, int dials, Inside inside) {
    const rt::Rect& r = f.box;
    // The cavity behind the door.
    fillRound(c, r, 8, 0x000000, 0.45);
    rt::Rect cavity{r.x + 10, r.y + 10, r.width - 20, r.height - 20};
    double open = ease(f.t(1, f.frames));
    if (open > 0) {
        fillV(c, cavity, 0x0d0e10, 0x202328, 6);
        within(c, cavity, 6, [&] { warmLight(c, cavity.x + cavity.width * 0.6, cavity.y + 20, cavity.width * 0.5, 0.12); });
        inside(c, cavity, f.frame == f.frames);
    }
    // The door: full width when closed, narrowing towards the hinge as it swings.
    double w = r.width * (1 - 0.86 * open);
    rt::Rect door{r.x, r.y, w, r.height};
    c.save();
    switch (body) {
        case Body::Steel:
            fillH(c, door, 0x66717c, 0x3a424a, 6);
            for (int i = 0; i < 4 && open < 0.2; ++i)
                line(c, door.x + 30, door.y + 24 + i * 9, door.right() - 30, door.y + 24 + i * 9, 0x000000, 0.5, 3);
            within(c, door, 6, [&] { rust(c, door, 13, 0.35); });
            break;
        case Body::Wood:
            planks(c, door, true, 34);
            woodGrain(c, door, int(r.width), true, 0.14);
            strokeRound(c, door, 4, pal::kWoodDark, 1, 4);
            bevel(c, {door.x + 3, door.y + 3, door.width - 6, door.height - 6}, 2, 0.14, 0.4);
            break;
        case Body::Safe:
            ironPlate(c, door, 10, open < 0.2);
            if (open < 0.2) {
                // The handle wheel.
                double hx = door.right() - 50, hy = door.y + 60;
                c.beginPath();
                c.arc(hx, hy, 26, 0, 6.2832);
                strokePath(c, pal::kIronLight, 1, 5);
                for (int k = 0; k < 3; ++k) {
                    double a = k * 3.14159 / 3;
                    line(c, hx - std::cos(a) * 26, hy - std::sin(a) * 26, hx + std::cos(a) * 26, hy + std::sin(a) * 26,
                         pal::kIronLight, 1, 4);
                }
            }
            break;
        case Body::Brick:
            ironPlate(c, door, 4, true);
            within(c, door, 4, [&] { rust(c, door, 19, 0.8); });
            break;
    }
    if (open < 0.2) {
        // The dial window every dial sits in, numbered from the left.
        rt::Rect strip{r.x + 18, r.y + 110, dials * 60.0 + 4, 74};
        fillRound(c, strip, 8, 0x0b0c0e);
        strokeRound(c, strip, 8, 0xffffff, 0.15, 1.5);
    } else {
        // The edge of the swung door.
        fillRect(c, door.right() - 6, door.y, 6, door.height, 0x000000, 0.5);
    }
    c.restore();
}

void none(rt::Canvas&, const rt::Rect&, bool) {}

// The twelve switches behind the fuse: their numbers, and the lamp that shows they are right.
void twelveSwitches(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    ironPlate(c, r, 8, true);
    fillRound(c, r.x + 10, r.y + 96, r.width - 20, 80, 6, 0x0d0e10);
    for (int i = 0; i < 12; ++i) text(c, std::to_string(i + 1), r.x + 36 + i * 45, r.y + 176, 14, pal::kChalk, Align::Center, true);
    bool solved = f.frame >= 3;
    double lx = r.right() - 40, ly = r.y + 40;
    if (solved) fillCircle(c, lx, ly, 22, radial(lx, ly, 22, 0x7cff8a, 0.6, 0));
    fillCircle(c, lx, ly, 10, solved ? 0x6fe07a : 0x1d2a1f);
    strokeRound(c, lx - 10, ly - 10, 20, 20, 10, 0x000000, 0.7, 2);
    text(c, "\u26a1", r.x + 40, r.y + 22, 30, f.frame >= 2 ? pal::kWarm : 0x555a60, Align::Center, true);
    // The fuse box's own panel: its socket, where the cover showed it empty, now holds the fuse.
    if (f.self.symbolName() == "Symbol100copy_302" && f.frame >= 2) fuseSlot(c, {r.x + 200, r.y + 14, 160, 76}, true);
}

// A knob lock: four knobs numbered I to IV, and a lamp that turns green when it opens.
void knobLock(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    ironPlate(c, r, 10, true);
    rust(c, r, 29, 0.5);
    const char* numerals[] = {"I", "II", "III", "IV"};
    for (int i = 0; i < 4; ++i) {
        double x = r.x + 28 + i * 94 + 32;
        fillRound(c, x - 40, r.y + 44, 80, 120, 8, 0x000000, 0.3);
        text(c, numerals[i], x, r.y + 14, 24, pal::kChalk, Align::Center, true, "DejaVu Serif");
    }
    bool open = f.frame >= 2;
    double lx = r.x + r.width / 2, ly = r.bottom() - 12;
    fillCircle(c, lx, ly, 7, open ? 0x6fe07a : 0xc0453a);
}

}  // namespace

void fuseSlot(rt::Canvas& c, const rt::Rect& r, bool withFuse) {
    // A recess in the panel holding a porcelain fuse base: two brass spring clips on screw
    // terminals, the supply wires entering from the sides, and the fuse (or its outline) between
    // the clips.
    fillRound(c, r, 8, 0x0d0e10);
    strokeRound(c, r, 8, pal::kWarm, withFuse ? 0.35 : 0.8, 2.5);
    text(c, "FUSE", r.x + r.width / 2, r.y + 4, 13, withFuse ? 0x8a9097 : pal::kWarm, Align::Center, true);
    double cy = r.y + r.height / 2 + 8;
    rt::Rect base{r.x + 12, cy - 20, r.width - 24, 40};
    shadow(c, base, 4, 6, 3, 0.6);
    fillV(c, base, 0xe8e4da, 0xa8a292, 5);
    fillRect(c, base.x + 4, base.y + 2, base.width - 8, 2, 0xffffff, 0.5);
    line(c, base.x + 6, base.bottom() - 4, base.right() - 6, base.bottom() - 4, 0x000000, 0.2, 1.5);
    // The wires into the terminals.
    line(c, r.x, cy + 12, base.x + 8, cy + 12, 0x8c2a1e, 1, 4);
    line(c, r.right(), cy + 12, base.right() - 8, cy + 12, 0x1a1a1a, 1, 4);
    for (double x : {r.x + 26, r.right() - 34}) {
        // A screw terminal and the clip's two prongs rising from it.
        fillCircle(c, x + 4, cy + 12, 5, radial(x + 3, cy + 11, 6, 0xe8c878, 0x8a6a24));
        line(c, x + 1, cy + 10, x + 7, cy + 14, 0x3a2a10, 1, 1.5);
        for (double dx : {0.0, 8.0}) {
            c.beginPath();
            c.moveTo(x + dx, cy + 6);
            c.quadraticCurveTo(x + dx + (dx == 0 ? -4 : 4), cy - 6, x + dx, cy - 16);
            strokePath(c, 0xd0a84e, 1, 3.5);
        }
        fillRect(c, x - 1, cy - 18, 10, 4, vertical(cy - 18, cy - 14, 0xe8c878, 0x8a6a24));
    }
    if (!withFuse) {
        // Empty: the outline of what belongs between the clips.
        c.beginPath();
        c.rect(r.x + 40, cy - 10, r.width - 80, 20);
        c.setStroke(col(pal::kInk, 0.6));
        c.setLineWidth(1.5);
        c.setLineDash({5, 4});
        c.stroke();
        c.setLineDash({});
        return;
    }
    c.save();
    c.translate(r.x + r.width / 2, cy);
    c.scale(1.9, 1.9);
    items::drawItem(c, 22);
    c.restore();
}

// Inside the locker: a sheet-steel back with air slots, a coat hook and a thin shelf the coin
// lies on.
void lockerInside(rt::Canvas& c, const rt::Rect& in, bool) {
    fillV(c, in, 0x2a3038, 0x15181c, 6);
    for (int i = 0; i < 6; ++i) {
        double x = in.x + in.width * 0.55 + i * 22;
        if (x + 10 > in.right() - 8) break;
        fillRound(c, x, in.y + 14, 10, 40, 4, 0x07080a, 0.9);
    }
    double hx = in.x + in.width * 0.3;
    line(c, hx, in.y + 16, hx, in.y + 34, pal::kIronLight, 1, 4);
    c.beginPath();
    c.arc(hx + 8, in.y + 34, 8, 3.1416, 0, true);
    strokePath(c, pal::kIronLight, 1, 4);
    double sy = in.y + in.height * 0.62;
    fillV(c, in.x + 6, sy, in.width - 12, 6, 0x7a848e, 0x3a424a);
    fillRect(c, in.x + 6, sy + 6, in.width - 12, 5, 0x000000, 0.4);
    rust(c, in, 41, 0.25);
}

// Inside the safe: thick riveted walls, the bolts of the swung door standing out from its edge,
// and a steel shelf across the middle.
void safeInside(rt::Canvas& c, const rt::Rect& in, bool) {
    fillRound(c, in, 6, 0x3a3f45);
    rt::Rect back{in.x + 14, in.y + 14, in.width - 28, in.height - 28};
    fillV(c, back, 0x101214, 0x22262a, 4);
    for (double x = in.x + 7; x < in.right() - 4; x += 40)
        for (double y : {in.y + 7, in.bottom() - 7}) fillCircle(c, x, y, 2.5, pal::kIronLight);
    double sy = in.y + in.height * 0.62;
    fillV(c, back.x, sy, back.width, 8, 0x8a939b, 0x4a5259);
    fillRect(c, back.x, sy + 8, back.width, 6, 0x000000, 0.45);
    within(c, back, 4, [&] { warmLight(c, back.x + back.width * 0.5, back.y + 30, back.width * 0.35, 0.1); });
}

void addLockPainters(const PainterTable& add) {
    add("Symbol2copy10_84", [](rt::Canvas& c, const ClipFrame& f) { dialLock(c, f, Body::Steel, 8, lockerInside); });
    add("SDSD_109", [](rt::Canvas& c, const ClipFrame& f) { dialLock(c, f, Body::Wood, 8, none); });
    add("DFDFD_99", [](rt::Canvas& c, const ClipFrame& f) {
        dialLock(c, f, Body::Safe, 8, safeInside);
        // The bolts of the swung door, standing out from its edge once it is open.
        double open = ease(f.t(1, f.frames));
        if (open >= 0.2) {
            double edge = f.box.x + f.box.width * (1 - 0.86 * open);
            for (int i = 0; i < 4; ++i)
                fillRound(c, {edge - 4, f.box.y + 30 + i * (f.box.height - 70) / 3.0, 16, 10}, 3,
                          vertical(0, 1, pal::kIronLight, pal::kIronDark));
        }
    });
    add("Symbol87_291", [](rt::Canvas& c, const ClipFrame& f) { dialLock(c, f, Body::Brick, 4, none); });
    // The window box keeps the third knob piece, the sink cabinet the second.
    add("Symbol3copy_166", [](rt::Canvas& c, const ClipFrame& f) {
        // A plain function, as for the other locks: one copy of the lock's painter serves them all.
        void (*inside)(rt::Canvas&, const rt::Rect&, bool) = [](rt::Canvas& c2, const rt::Rect& in, bool done) {
            if (done) knobSign(c2, in.x + in.width / 2 + 20, in.y + 56, views::kKnobPieces[2], 1.2);
        };
        dialLock(c, f, Body::Wood, 4, inside);
    });
    add("Symbol12_309", [](rt::Canvas& c, const ClipFrame& f) {
        void (*inside)(rt::Canvas&, const rt::Rect&, bool) = [](rt::Canvas& c2, const rt::Rect& in, bool done) {
            if (done) knobSign(c2, in.x + in.width / 2 + 20, in.y + in.height / 2, views::kKnobPieces[1], 1.5);
        };
        dialLock(c, f, Body::Wood, 5, inside);
    });
    for (const char* name : {"Symbol100_366", "Symbol100copy_302"}) add(name, twelveSwitches);
    for (const char* name : {"jjkkjjkjkjkjk_379", "jjkkjjkjkjkjkcopy_329", "dds_371"}) add(name, knobLock);
}

}  // namespace library::art
