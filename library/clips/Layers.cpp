// The solved states of the objects on the walls, each painted over the closed picture of its
// object (library/art/Walls.cpp) inside the area its layer row gives
// (library/views/ViewLayout.cpp): the placed hint pieces, the opened cabinet, locker, safe and
// sink cabinet, the cell door standing open, the wiped mirror, the bricks taken out, the knob box
// of the gate post set to its code. Same colours and the same state as the close-ups.
// The symbols of the layers: one still picture each, painted in the area of its row, kept as a
// cached layer like any still art.
#include <cmath>
#include <utility>

#include "library/art/ViewPictures.h"
#include "library/clips/ClipTable.h"
#include "library/clips/Painters.h"
#include "library/items/ItemArt.h"
#include "library/kit/Kit.h"
#include "library/views/Hints.h"
#include "library/views/ViewLayout.h"
#include "rt/Log.h"

namespace library::art {

using namespace library::kit;

namespace {

using Painter = void (*)(rt::Canvas&, const rt::Rect&, const rt::DisplayObject&);

rt::Rect inset(const rt::Rect& r, double d) { return {r.x + d, r.y + d, r.width - 2 * d, r.height - 2 * d}; }

// An opened compartment: the dark inside with the lamp's light falling in from the top, and the
// door swung out on its left hinge, seen almost edge-on.
void openCompartment(rt::Canvas& c, const rt::Rect& body, std::uint32_t light, std::uint32_t dark,
                     double doorWidth, bool wood) {
    fillV(c, body, light, dark, 3);
    rt::Rect in{body.x + doorWidth * 0.6 + 5, body.y + 5, body.width - doorWidth * 0.6 - 10, body.height - 10};
    fillV(c, in, 0x101215, 0x1e2226, 2);
    // The inside's top edge and the shadow the door throws.
    fillRect(c, in.x, in.y, in.width, 4, 0x000000, 0.6);
    rt::Gradient g = horizontal(in.x, in.x + 24, 0x000000, 0.6, 0);
    fillRect(c, {in.x, in.y, 24, in.height}, g);
    // The door: a narrow slab standing out of the wall beside the opening.
    rt::Rect door{body.x - doorWidth * 0.4, body.y - 2, doorWidth, body.height + 4};
    shadow(c, door, 2, 6, 3, 0.5);
    if (wood) {
        planks(c, door, true, doorWidth / 2);
        fillRect(c, door, 0x000000, 0.15);
        strokeRound(c, door, 2, pal::kWoodDark, 1, 2);
    } else {
        fillH(c, door, pal::kIronLight, pal::kIron, 2);
        fillRect(c, door.right() - 3, door.y, 3, door.height, 0x000000, 0.35);
        rust(c, door, 61, 0.5);
    }
    // Hinges on the wall side.
    for (double y : {door.y + 8, door.bottom() - 16}) fillRect(c, door.right() - 2, y, 6, 8, pal::kIronDark);
}

void boardPiece(rt::Canvas& c, const rt::Rect& r, int item) {
    fillRound(c, inset(r, 2), 3, 0x1c1a17);
    c.save();
    c.translate(r.x + r.width / 2, r.y + r.height / 2);
    c.scale(0.5, 0.5);
    items::drawItem(c, item);
    c.restore();
}

void cabinet(rt::Canvas& c, const rt::Rect& area) {
    rt::Rect body = inset(area, 4);  // the cabinet's own outline on the wall
    openCompartment(c, body, pal::kIron, pal::kIronDark, 22, false);
    rt::Rect in{body.x + 18, body.y + 5, body.width - 23, body.height - 10};
    // The safe's code painted inside, as in the close-up.
    // Too small for the spaced digits: the same code, set close.
    std::string code;
    for (const char* d = views::kSafeHint; *d; ++d)
        if (*d != ' ') code += *d;
    text(c, "SAFE", in.x + in.width / 2, in.y + 12, 8, pal::kChalk, Align::Center, true);
    text(c, code, in.x + in.width / 2, in.y + 30, 9, 0xe8d9a8, Align::Center, true, "DejaVu Serif");
}

void locker(rt::Canvas& c, const rt::Rect& area) {
    rt::Rect body = inset(area, 8);
    openCompartment(c, body, 0x5b6670, 0x333a42, 26, false);
    // A bare shelf inside, where the coin lay.
    fillRect(c, body.x + 22, body.y + body.height * 0.55, body.width - 28, 4, pal::kIron);
    fillRect(c, body.x + 22, body.y + body.height * 0.55 + 4, body.width - 28, 6, 0x000000, 0.4);
}

void safe(rt::Canvas& c, const rt::Rect& area) {
    rt::Rect body = inset(area, 6);
    openCompartment(c, body, pal::kIron, pal::kIronDark, 28, false);
    // The thick safe door shows its bolts on the edge.
    for (int i = 0; i < 3; ++i) fillRect(c, body.x - 14, body.y + 24 + i * 26, 8, 6, pal::kIronLight);
}

void sinkCabinet(rt::Canvas& c, const rt::Rect& area) {
    rt::Rect body{area.x + 8, area.y, area.width - 16, area.height - 4};
    openCompartment(c, body, pal::kWood, pal::kWoodDark, 26, true);
    // The knob piece the cabinet keeps, a pale card inside.
    const views::KnobPiece& p = views::kKnobPieces[1];
    rt::Rect card{body.x + body.width / 2 - 6, body.y + body.height / 2 - 22, 56, 36};
    fillV(c, card, 0xe6dcc3, 0xbfb59c, 3);
    text(c, p.numeral, card.x + 15, card.y + 9, 12, pal::kInk, Align::Center, true, "DejaVu Serif");
    c.beginPath();
    c.arc(card.x + 15, card.y + 18, 10, 0, 2 * 3.14159265);
    strokePath(c, pal::kInk, 1, 1.5);
    text(c, "= " + std::to_string(p.number), card.x + 40, card.y + 7, 16, 0x9a2a1e, Align::Center, true, "DejaVu Serif");
}

// The doorway of the cell door (the closed door's outline on the wall) and the far end of the
// corridor seen through it.
rt::Rect doorway(const rt::Rect& area) { return {area.x + 10, area.y, area.width - 20, area.height}; }
rt::Rect corridorEnd(const rt::Rect& way) { return {way.x + 32, way.y + 90, way.width - 84, 190}; }

// The cell door swung open on its right hinge: the corridor beyond, its far end lit, and the
// closed gate at the end of it.
void cellDoor(rt::Canvas& c, const rt::Rect& area) {
    // The door frame around the doorway stays as the wall paints it (the lamp hangs over it).
    rt::Rect way = doorway(area);
    fillV(c, area.x, way.y, area.width, way.height, pal::kStoneDeep, 0x15171a);
    // The corridor in perspective: walls narrowing to the far end, a floor and a ceiling.
    rt::Rect far = corridorEnd(way);
    fillV(c, way, 0x121418, 0x1b1e22);
    polygon(c, {{way.x, way.y}, {far.x, far.y}, {far.x, far.bottom()}, {way.x, way.bottom()}},
            horizontal(way.x, far.x, 0x2b3036, 0x1c1f23));
    polygon(c, {{way.right(), way.y}, {far.right(), far.y}, {far.right(), far.bottom()}, {way.right(), way.bottom()}},
            horizontal(far.right(), way.right(), 0x1c1f23, 0x2b3036));
    polygon(c, {{way.x, way.bottom()}, {far.x, far.bottom()}, {far.right(), far.bottom()}, {way.right(), way.bottom()}},
            vertical(far.bottom(), way.bottom(), 0x24282d, 0x3a4047));
    polygon(c, {{way.x, way.y}, {far.x, far.y}, {far.right(), far.y}, {way.right(), way.y}},
            vertical(way.y, far.y, 0x0d0f12, 0x181b1f));
    // Stone courses along the side walls.
    for (int k = 1; k <= 5; ++k) {
        double t = k / 6.0;
        line(c, way.x + (far.x - way.x) * t, way.y + (far.y - way.y) * t, way.x + (far.x - way.x) * t,
             way.bottom() + (far.bottom() - way.bottom()) * t, 0x000000, 0.35, 1);
        line(c, way.right() + (far.right() - way.right()) * t, way.y + (far.y - way.y) * t,
             way.right() + (far.right() - way.right()) * t, way.bottom() + (far.bottom() - way.bottom()) * t,
             0x000000, 0.35, 1);
    }
    // The far end: the gate under a lamp.
    fillV(c, far, 0x1d2a3e, 0x2a3442);
    warmLight(c, far.x + far.width / 2, far.y + 10, 60, 0.35);
    bars(c, {far.x + 4, far.y + 6, far.width - 8, far.height - 6}, 4, 4);
    fillRect(c, far.x, far.y, far.width, 6, pal::kIronDark);
    // The door, swung inwards against the right jamb, seen edge-on.
    rt::Rect door{way.right() - 26, way.y, 26, way.height};
    shadow(c, door, 2, 10, 4, 0.6);
    fillH(c, door, 0x6a7178, 0x3a4046);
    for (double y : {door.y + 30, door.bottom() - 40}) fillV(c, door.x, y, door.width, 14, pal::kIronLight, pal::kIronDark);
    fillRect(c, door.x, door.y, 4, door.height, 0xffffff, 0.12);
    rust(c, door, 5, 0.8);
    // Light from the corridor spilling over the threshold.
    fillRect(c, way.x, way.bottom() - 6, way.width - 26, 6, pal::kWarm, 0.12);
}

// The gate at the corridor's end, opened: the bars drawn up, the way out lit.
// Its area is the corridor's far end of cellDoor.
void gateBeyond(rt::Canvas& c, const rt::Rect& far) {
    fillV(c, far, 0x3a4a66, 0x55627a);
    // The corridor's lamp lights the corridor seen through the gate, not the wall round it.
    clipRect(c, far.x, far.y, far.width, far.height);
    warmLight(c, far.x + far.width / 2, far.y + far.height * 0.4, 70, 0.5);
    c.restore();
    bars(c, {far.x + 4, far.y, far.width - 8, 24}, 4, 4);
    fillRect(c, far.x, far.y, far.width, 6, pal::kIronDark);
    fillRect(c, far.x, far.y + 24, far.width, 5, pal::kIronDark);
}

void mirror(rt::Canvas& c, const rt::Rect& r) {
    fillRound(c, r, 4, pal::kIronDark);
    rt::Rect g = inset(r, 8);
    glass(c, g, 2);
    // The sheen of wiped glass and the digits that were under the grime.
    clipRect(c, g.x, g.y, g.width, g.height);
    polygon(c,
            {{g.x + g.width * 0.45, g.y},
             {g.x + g.width * 0.62, g.y},
             {g.x + g.width * 0.3, g.bottom()},
             {g.x + g.width * 0.13, g.bottom()}},
            0xffffff, 0.1);
    c.restore();
    text(c, views::kMirrorHint, g.x + g.width / 2, g.y + g.height / 2 - 13, 22, 0x1f2a33, Align::Center, true, "DejaVu Serif");
}

// A brick taken out of the wall: the dark hole it leaves, lit from above.
void brickHole(rt::Canvas& c, const rt::Rect& r) {
    rt::Rect hole = inset(r, 2);
    fillV(c, hole, 0x050506, 0x15110f);
    fillRect(c, hole.x, hole.y, hole.width, 3, 0x000000, 0.8);
    fillRect(c, hole.x, hole.bottom() - 2, hole.width, 2, pal::kBrick, 0.5);
}

// A loose brick still in its place, a little proud of the wall and darker at its edges.
void looseBrick(rt::Canvas& c, const rt::Rect& r) {
    fillV(c, r, pal::kBrick, pal::kBrickDark);
    strokeRound(c, inset(r, 1), 2, 0x000000, 0.55, 2);
    line(c, r.x + 3, r.y + 3, r.right() - 3, r.y + 3, 0xffffff, 0.12, 1.5);
}

// The knob box on the gate post: its own picture on its open frame, the knobs on the code.
void postBox(rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject& self) {
    const ClipPainter* box = clipPainter("dds_371");
    const ClipPainter* knob = clipPainter("KnobFace");
    const ClipPainter* turn = clipPainter("KnobTapArea");
    if (!box || !knob || !turn) return;
    c.save();
    c.translate(r.x, r.y);
    c.scale(r.width / 400, r.height / 200);
    std::string caption;
    (*box)(c, ClipFrame{3, 3, {0, 0, 400, 200}, caption, self});
    for (int i = 0; i < 4; ++i) {
        c.save();
        c.translate(28 + i * 94, 50);
        (*knob)(c, ClipFrame{views::kKnobPieces[i].number, 8, {0, 0, 64, 64}, caption, self});
        c.translate(0, 80);
        std::string turnCaption = "turn";
        (*turn)(c, ClipFrame{1, 1, {0, 0, 64, 30}, turnCaption, self});
        c.restore();
    }
    // The green lamp glows over the plate.
    fillCircle(c, 200, 188, 34, radial(200, 188, 34, 0x6fe07a, 0.55, 0));
    fillCircle(c, 200, 188, 8, 0xc8ffd0);
    c.restore();
}

// A coin in a holder of the coin board.
void coinInHolder(rt::Canvas& c, const rt::Rect& r) {
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2, rad = r.width / 2 - 1;
    fillCircle(c, cx, cy, rad + 1, 0x15120f);
    fillCircle(c, cx, cy, rad - 1, radial(cx - 3, cy - 3, rad + 2, 0xffe08a, 0xb07a1e));
    c.beginPath();
    c.arc(cx, cy, rad - 3, 0, 2 * 3.14159265);
    strokePath(c, 0x7a5212, 0.8, 1);
}

// The control panel's lamp, green once the lever is pulled.
void panelLamp(rt::Canvas& c, const rt::Rect& r) {
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    fillCircle(c, cx, cy, r.width / 2, radial(cx, cy, r.width / 2, 0x6fe07a, 0.5, 0));
    fillCircle(c, cx, cy, 8, radial(cx - 2, cy - 2, 9, 0xd8ffd8, 0x3fae4c));
}

// The twenty-four switches all pressed: lit in the warm light (the area holds just the switches).
void switchPanel(rt::Canvas& c, const rt::Rect& r) {
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 6; ++k) {
            rt::Rect s{r.x + 2 + k * 14, r.y + 2 + row * 16, 9, 11};
            fillRound(c, s, 2, radial(s.x + 4, s.y + 4, 8, 0xfff2c0, pal::kWarm));
        }
}

// The tin box on the desk with its lid up, empty.
void deskBox(rt::Canvas& c, const rt::Rect& r) {
    rt::Rect body{r.x + 4, r.y + 18, r.width - 8, r.height - 18};
    fillV(c, body, pal::kIronLight, pal::kIron, 3);
    fillRect(c, body.x + 3, body.y - 2, body.width - 6, 6, 0x08090b);
    // The lid stands up from the box's back edge.
    polygon(c, {{body.x, body.y}, {body.x + 4, r.y + 2}, {body.right() - 4, r.y + 2}, {body.right(), body.y}},
            vertical(r.y, body.y, pal::kIron, pal::kIronDark));
    strokePath(c, 0x000000, 0.5, 1);
}

// The floor grate lifted: the dark shaft beneath, rungs going down, the grate swung up.
void grateOpen(rt::Canvas& c, const rt::Rect& r) {
    fillV(c, r, 0x020203, 0x0b0c0e, 4);
    for (int k = 0; k < 3; ++k) fillRect(c, r.x + 30, r.y + 22 + k * 16, r.width - 60, 3, pal::kRust, 0.5 - k * 0.12);
    ironPlate(c, {r.x, r.y, r.width, 8}, 2, false);
    // The grate stands on its hinge at the back, seen edge-on as a barred strip.
    fillRect(c, r.x + 4, r.y - 2, r.width - 8, 10, vertical(r.y - 2, r.y + 8, pal::kIronLight, pal::kIronDark));
    for (double x = r.x + 10; x < r.right() - 8; x += 14) fillRect(c, x, r.y - 2, 3, 10, 0x000000, 0.4);
}

// The painter of each solved layer, by the layer's name.
constexpr std::pair<const char*, Painter> kPainters[] = {
    {"SolvedBoardPiece1", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { boardPiece(c, r, 1); }},
    {"SolvedBoardPiece2", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { boardPiece(c, r, 2); }},
    {"SolvedBoardPiece3", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { boardPiece(c, r, 3); }},
    {"SolvedBoardPiece4", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { boardPiece(c, r, 4); }},
    {"SolvedCabinet", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { cabinet(c, r); }},
    {"SolvedLocker", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { locker(c, r); }},
    {"SolvedSafe", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { safe(c, r); }},
    {"SolvedCellDoor", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { cellDoor(c, r); }},
    {"SolvedGateBeyond", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { gateBeyond(c, r); }},
    {"SolvedMirror", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { mirror(c, r); }},
    {"LooseBrick1", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { looseBrick(c, r); }},
    {"SolvedBrick1", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { brickHole(c, r); }},
    {"SolvedBrick2", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { brickHole(c, r); }},
    {"SolvedSinkCabinet", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { sinkCabinet(c, r); }},
    {"SolvedPostBox", postBox},
    {"SolvedCoin1", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { coinInHolder(c, r); }},
    {"SolvedCoin2", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { coinInHolder(c, r); }},
    {"SolvedCoin3", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { coinInHolder(c, r); }},
    {"SolvedCoin4", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { coinInHolder(c, r); }},
    {"SolvedPanelLamp", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { panelLamp(c, r); }},
    {"SolvedSwitchPanel", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { switchPanel(c, r); }},
    {"SolvedDeskBox", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { deskBox(c, r); }},
    {"SolvedGrate", [](rt::Canvas& c, const rt::Rect& r, const rt::DisplayObject&) { grateOpen(c, r); }},
};

}  // namespace

bool drawSolvedLayer(rt::Canvas& c, const std::string& name, const rt::Rect& area, const rt::DisplayObject& self) {
    for (const auto& [painted, paint] : kPainters) {
        if (name != painted) continue;
        paint(c, area, self);
        return true;
    }
    return false;
}

}  // namespace library::art

namespace library::views {

void registerLayerSymbols() {
    for (const ViewLayer& l : viewLayers()) {
        rt::SymbolDef def;
        def.name = l.name;
        // The rows are constant and outlive every symbol: the art reads its name and area there.
        const ViewLayer* row = &l;
        def.draw = [row](rt::Canvas& c, int, const rt::DisplayObject& self) {
            if (!art::drawSolvedLayer(c, row->name, row->area.rect(), self))
                rt::logLine(std::string("views: no painter for the layer ") + row->name);
        };
        def.bounds = [row](int) { return row->area.rect(); };
        // A picture only: taps pass to what lies beneath (a lock under it keeps working).
        def.hit = [](int, rt::Point) { return false; };
        def.staticArt = true;
        def.cacheArt = true;
        def.paintMargin = kit::kPaintReach;
        def.mouseChildren = false;
        rt::Library::instance().addSymbol(std::move(def));
    }
}

}  // namespace library::views
