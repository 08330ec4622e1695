// The small parts the scene clips are built from: dial faces, switches, knobs, lamps, the
// objects the player takes, and the spots that take a tap or a dropped item.
// Their pictures: dials, switches, knobs, lamps, numbered switches and the
// objects the player takes.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "library/art/Extent.h"
#include "library/art/ViewPictures.h"
#include "library/art/ObjectCloseUps.h"
#include "library/clips/ClipTable.h"
#include "library/clips/Glint.h"
#include "library/clips/Painters.h"
#include "library/clips/Parts.h"
#include "library/items/ItemArt.h"
#include "library/kit/Kit.h"
#include "library/views/Hints.h"

namespace library {
namespace {
// The one item never seen lying in a view: it has no scene symbol and no painter.
constexpr int kNeverInAView = 21;
constexpr double kSceneItemBox = 54;  // the spot of a lying object, own units
// The chair is furniture: it stands in a spot of a chair's size, as the room's chair.
constexpr int kChair = 12;
constexpr rt::Rect kChairBox{0, 0, 100, 150};

rt::Rect spotOf(int item) { return item == kChair ? kChairBox : rt::Rect{0, 0, kSceneItemBox, kSceneItemBox}; }

// A lying object's picture in its spot, centred, without the glow around it (the piece "item").
// The bottle's picture is narrow: larger, to be seen and to fill its spot.
void drawLyingItem(rt::Canvas& c, int item) {
    art::Piece piece(c, "item");
    if (item == kChair) {
        art::standingChair(c, kChairBox, 1);  // on the window wall, the lamp on its left
        return;
    }
    double s = item == 19 ? 1.4 : 1.2;
    c.save();
    c.translate(kSceneItemBox / 2, kSceneItemBox / 2);
    c.scale(s, s);
    items::drawItem(c, item);
    c.restore();
}
}  // namespace
}  // namespace library

namespace library::views {

void drawLyingItem(rt::Canvas& c, int item) { library::drawLyingItem(c, item); }

rt::Rect lyingItemPainted(int item) {
    // Item by item from 1, as drawLyingItem paints them (PaintedBoxTest measures them).
    static constexpr rt::Rect kPainted[items::kItemCount] = {
        {3.2999999999999994, 6.9000000000000004, 47.399999999999991, 40.200000000000003},
        {3.2999999999999994, 6.9000000000000004, 47.399999999999991, 40.200000000000003},
        {3.2999999999999994, 6.9000000000000004, 47.399999999999991, 40.200000000000003},
        {3.2999999999999994, 6.9000000000000004, 47.399999999999991, 40.200000000000003},
        {1.2000000000000006, 3.5999999999999992, 50.700000000000003, 35.699999999999996},
        {5.7000000000000011, 5.7000000000000011, 42.599999999999994, 42.599999999999994},
        {5.7000000000000011, 5.7000000000000011, 42.599999999999994, 42.599999999999994},
        {5.7000000000000011, 5.7000000000000011, 42.599999999999994, 42.599999999999994},
        {5.7000000000000011, 5.7000000000000011, 42.599999999999994, 42.599999999999994},
        {1.2000000000000006, 3.5999999999999992, 50.700000000000003, 35.699999999999996},
        {0.059296209567252678, -1.967195391218945, 46.514265470732184, 50.929122172444956},
        {2, 0, 96, 150},
        {1.2000000000000006, 3.5999999999999992, 50.700000000000003, 35.699999999999996},
        {1.8, 4.200000000000002, 50.399999999999999, 46.79999999999999},
        {13.291180979433973, 10.319279166167044, 30.518614825904137, 39.434320265704933},
        {11.392544488198954, 3.5997418988184493, 30.646416123973037, 53.926499761574547},
        {1.2000000000000006, 3.5999999999999992, 50.700000000000003, 35.699999999999996},
        {0.9000000000000008, 3.2999999999999994, 51, 41.399999999999991},
        {13.350000000000001, -0.43999999999999784, 27.300000000000004, 57.890000000000001},
        {0.9000000000000008, 3.2999999999999994, 51, 51.899999999999991},
        {},  // never lies in a view
        {3.4799999999999995, 17.880000000000003, 47.039999999999999, 18.240000000000002},
        {12.9, 2.1000000000000001, 28.200000000000003, 49.799999999999997},
        {7.6275739443818633, 3.2265162851813169, 38.16946631465823, 47.546967429637363},
        {0.9000000000000008, 5.6999999999999993, 49.800000000000004, 46.200000000000003},
        {17.700000000000003, 1.4432899320127035e-15, 18.599999999999994, 51.899999999999999},
    };
    return item >= 1 && item <= items::kItemCount ? kPainted[item - 1] : rt::Rect{};
}

const char* itemCaption(int item) {
    switch (item) {
        case 1: return "plate 1";
        case 2: return "plate 2";
        case 3: return "plate 3";
        case 4: return "plate 4";
        case 5: return "key";
        case 6: case 7: case 8: case 9: return "coin";
        case 10: return "key";
        case 11: return "wrench";
        case 12: return "chair";
        case 13: return "key";
        case 14: return "wire";
        case 15: return "match";
        case 16: return "rod";
        case 17: return "key";
        case 18: return "cloth";
        case 19: return "water";
        case 20: return "wet cloth";
        case 22: return "fuse";
        case 23: return "phone";
        case 24: return "paper";
        case 25: return "handle";
        case 26: return "candle";
        default: return "";
    }
}

std::string itemSymbol(int item) { return "SceneItem" + std::to_string(item); }

namespace {

constexpr ClipSpec kPartClips[] = {
    {kDial10, 10, {0, 0, 46, 56}},
    {kDial9, 9, {0, 0, 46, 56}},
    {kToggle, 2, {0, 0, 36, 60}},
    {kKnob, 8, {0, 0, 64, 64}},
    {kLamp, 2, {0, 0, 40, 40}},
    {kOrderSwitch, 3, {0, 0, 44, 44}},
    {kCoinSwitch, 2, {0, 0, 50, 50}},
    {kHintButton, 1, {0, 0, 56, 36}},
    {kTapArea, 1, {0, 0, 64, 30}, "turn"},
    {kDropSpot, 1, {0, 0, 90, 70}},
    {kMoveSpot, 1, {0, 0, 100, 100}},  // no painter: its owner draws what it moves
    {kCover, 1, {0, 0, 560, 220}, "covered: no power"},
    {kBackdrop, 2, {0, 0, 100, 60}},
    // Pictures hidden with their object: they take no tap.
    {kCompanion, 1, {0, 0, 68, 68}, "torn corner"},
    {kTie, 1, {0, 0, 54, 54}, "tie"},
};

}  // namespace

void registerPartSymbols() {
    std::vector<ClipRow> parts = clipRows(kPartClips, std::size(kPartClips), nullptr, 0);
    for (const char* sym : {kCompanion, kTie}) rowOf(parts, sym).hit = [](int, rt::Point) { return false; };
    for (int item = 1; item <= items::kItemCount; ++item) {
        if (item == kNeverInAView) continue;
        ClipRow& row = parts.emplace_back(itemSymbol(item), 1, std::vector<rt::FrameLabel>{}, spotOf(item), itemCaption(item),
                                          Look::Art);
        // The glint at the object's upper right corner, the star kept inside the spot (it adds
        // nothing to the spot's target); it shines where the object is drawn small.
        rt::Rect drawn = lyingItemPainted(item);
        double lo = kGlintRadius + 1, hiX = row.box.width - kGlintRadius - 1, hiY = row.box.height - kGlintRadius - 1;
        row.extra.push_back(glintPlacement(item, std::clamp(drawn.right() - 4, lo, hiX), std::clamp(drawn.y + 4, lo, hiY),
                                           kGlintRadius, kit::smaller(drawn.width, drawn.height)));
    }
    addClips(parts);
}

}  // namespace library::views

namespace library::art {

using namespace library::kit;

namespace {

constexpr double kPi = 3.14159265358979;

int numberIn(const std::string& name) {
    size_t i = 0;
    while (i < name.size() && !std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    return i < name.size() ? std::atoi(name.c_str() + i) : 0;
}

std::string parentSymbol(const rt::DisplayObject& o) { return o.parent() ? o.parent()->symbolName() : std::string(); }

// A drum dial: the current number large in a window, its neighbours faint above and below.
void dial(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    fillV(c, r, 0x1b1d21, 0x0b0c0e, 6);
    rt::Rect drum{r.x + 5, r.y + 4, r.width - 10, r.height - 8};
    fillRound(c, drum, 4,
              vertical(drum.y, drum.bottom(), {{0x6e675a, 0, 100}, {0xefe8d6, 30, 100}, {0xefe8d6, 70, 100}, {0x6e675a, 100, 100}}));
    text(c, std::to_string(f.frame), r.x + r.width / 2, r.y + r.height / 2 - 17, 30, pal::kInk, Align::Center, true);
    line(c, r.x + 2, r.y + r.height / 2, r.x + 6, r.y + r.height / 2, pal::kWarm, 1, 3);
    line(c, r.right() - 6, r.y + r.height / 2, r.right() - 2, r.y + r.height / 2, pal::kWarm, 1, 3);
    strokeRound(c, r, 6, 0x000000, 0.8, 2);
}

// A lever switch: up on frame 1, down on frame 2.
void toggle(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    ironPlate(c, r, 5, false);
    fillRound(c, r.x + 10, r.y + 8, r.width - 20, r.height - 16, 4, 0x0d0e10);
    bool down = f.frame >= 2;
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    double ty = down ? r.bottom() - 12 : r.y + 12;
    line(c, cx, cy, cx, ty, pal::kIronLight, 1, 6);
    fillCircle(c, cx, ty, 7, radial(cx - 2, ty - 2, 8, 0xe06a52, 0x8a2a1c));
    fillCircle(c, cx, cy, 4, pal::kIronDark);
}

// A knob with the numbers 1 to 8 around it and a pointer at the current one (1 at the top).
void knob(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    fillCircle(c, cx, cy, r.width / 2, 0x0d0e10, 0.85);
    for (int k = 1; k <= 8; ++k) {
        double a = -kPi / 2 + (k - 1) * kPi / 4;
        bool on = k == f.frame;
        text(c, std::to_string(k), cx + std::cos(a) * 24, cy + std::sin(a) * 24 - 6, on ? 11 : 10, on ? pal::kWarm : 0xa9a296,
             Align::Center, true);
    }
    fillCircle(c, cx, cy + 1.5, 16, 0x000000, 0.5);
    fillCircle(c, cx, cy, 16, radial(cx - 5, cy - 5, 20, pal::kIronLight, pal::kIronDark));
    double a = -kPi / 2 + (f.frame - 1) * kPi / 4;
    line(c, cx, cy, cx + std::cos(a) * 14, cy + std::sin(a) * 14, pal::kWarm, 1, 4);
}

// A hint board lamp: dark glass, or lit with its digit of the drawer code.
void hintLamp(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2, rad = r.width / 2 - 2;
    bool lit = f.frame >= 2;
    fillCircle(c, cx, cy, rad + 1, pal::kIronDark);
    if (lit) {
        fillCircle(c, cx, cy, rad - 2, radial(cx - 4, cy - 4, rad, 0xfff2c0, pal::kWarm));
        text(c, std::string(1, views::lampDigit(f.self.name())), cx, cy - 13, 22, 0x3a2208, Align::Center, true);
    } else {
        fillCircle(c, cx, cy, rad - 2, radial(cx - 4, cy - 4, rad, 0x4a4e54, 0x1a1c1f));
    }
}

// A numbered push switch: dark, lit, or pressed earlier (frame 3).
void orderSwitch(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    fillRound(c, r, 6, 0x000000, 0.5);
    rt::Rect cap{r.x + 3, r.y + 3, r.width - 6, r.height - 6};
    std::uint32_t top = f.frame == 2 ? 0xffe08a : f.frame == 3 ? 0xc49a52 : 0xd9d2c0;
    std::uint32_t bottom = f.frame == 2 ? pal::kWarmDeep : f.frame == 3 ? 0x7c5c2a : 0x8d8676;
    fillV(c, cap, top, bottom, 5);
    strokeRound(c, cap, 5, 0x000000, 0.6, 1.5);
    double size = r.height * 0.45;
    text(c, std::to_string(numberIn(f.self.name())), r.x + r.width / 2, r.y + r.height / 2 - size * 0.62, size, pal::kInk,
         Align::Center, true);
}

void hintButton(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    fillRound(c, r, 8, 0x000000, 0.5);
    fillRound(c, {r.x + 2, r.y + 2, r.width - 4, r.height - 4}, 7, vertical(r.y, r.bottom(), 0xd05a3a, 0x7a2a18));
    strokeRound(c, r.x + 2, r.y + 2, r.width - 4, r.height - 4, 7, 0x000000, 0.6, 1.5);
    label(c, std::to_string(numberIn(f.self.name())), r.x + r.width / 2, r.y + 5, 20, pal::kChalk);
}

void tapArea(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    fillV(c, r, pal::kIronLight, pal::kIronDark, 8);
    strokeRound(c, r, 8, 0x000000, 0.7, 1.5);
    text(c, "\u21bb", r.x + r.width / 2, r.y + 1, 22, pal::kWarm, Align::Center, true);
}

// A spot that takes a dropped item: what it looks like depends on the clip it belongs to.
void dropSpot(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    std::string owner = parentSymbol(f.self);
    if (owner == "FGF_121" && f.self.name() == "f") {
        cabinetBolts(c, r);
    } else if (owner == "FGF_121") {
        cabinetLock(c, r);
    } else {
        // The candle holder of the dark corner: a dish, a stem and an empty cup on top.
        double cx = r.x + r.width / 2;
        c.beginPath();
        c.ellipse(cx, r.bottom() - 14, r.width / 2 - 6, 10);
        fillPath(c, vertical(r.bottom() - 24, r.bottom(), 0xb58a3e, 0x5e4420));
        fillRect(c, cx - 5, r.y + 18, 10, r.height - 36, vertical(r.y + 18, r.bottom() - 18, 0xb58a3e, 0x6e5026));
        fillRound(c, {cx - 18, r.y + 6, 36, 16}, 5, vertical(r.y + 6, r.y + 22, 0xd0a84e, 0x6e5026));
        fillRound(c, cx - 10, r.y + 8, 20, 6, 3, 0x1a1208);
    }
}

// The poster's loose lower corner, with what it hides tucked behind it out of sight.
void tornCorner(rt::Canvas& c, const ClipFrame& f) { posterFlap(c, f.box); }

// What goes round a taken object and comes away with it: a rag on the wrench, a string on the
// folded paper. Drawn inside the object's own picture.
void itemTie(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    if (parentSymbol(f.self) == "SA_104") {
        c.save();
        c.translate(cx, cy);
        c.rotate(-0.6);
        fillRound(c, {-9, -15, 18, 30}, 4, vertical(-15, 15, 0x9a8f76, 0x5e5644));
        for (int i = 0; i < 3; ++i) line(c, -9, -8 + i * 8, 9, -6 + i * 8, 0x3b3528, 0.8, 1.5);
        c.restore();
        return;
    }
    line(c, cx - 4, r.y + 12, cx + 2, r.bottom() - 12, 0x8a2a1c, 1, 2.5);
    line(c, r.x + 12, cy + 2, r.right() - 12, cy - 3, 0x8a2a1c, 1, 2.5);
    fillCircle(c, cx, cy, 3.5, 0x6a1f14);
}

void panelCover(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    ironPlate(c, r, 8, true);
    rust(c, r, 71, 0.7);
    // Hazard stripes and the dead lamp.
    clipRect(c, r.x + 20, r.bottom() - 46, r.width - 40, 26);
    for (double x = r.x; x < r.right(); x += 34) {
        polygon(c,
                {{x, r.bottom() - 20},
                 {x + 17, r.bottom() - 20},
                 {x + 43, r.bottom() - 46},
                 {x + 26, r.bottom() - 46}},
                0xd8a21e, 0.85);
    }
    c.restore();
    label(c, "\u26a1  0", r.x + 90, r.y + 110, 28, 0xc0453a, Align::Center, true);
    if (parentSymbol(f.self) == "Symbol100copy_302") fuseSlot(c, {r.x + 200, r.y + 24, 160, 80}, false);
}

// The light beyond the gate: dim lamplight, or the open night once the way is free.
void backdrop(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    bool open = f.frame >= 2;
    rt::Gradient g = radial(r.x + r.width / 2, r.y + r.height / 2, r.width / 2, open ? 0xfff3cf : pal::kWarm,
                            open ? 0.95 : 0.3, pal::kWarm, 0);
    fillRect(c, r, g);
}

void sceneItem(rt::Canvas& c, const ClipFrame& f, int item) {
    const rt::Rect& r = f.box;
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    // A warm glow that marks the object as one to take, over the whole of its spot (furniture
    // is seen without it).
    rt::Gradient glow = radial(cx, cy, r.width * 0.55, {{pal::kWarm, 0, 38}, {pal::kWarm, 70, 20}, {pal::kWarm, 100, 0}});
    if (item != kChair) fillCircle(c, cx, cy, r.width * 0.55, glow);
    c.save();
    c.translate(r.x, r.y);
    drawLyingItem(c, item);
    c.restore();
}

}  // namespace

void addPartPainters(const PainterTable& add) {
    using Paint = void (*)(rt::Canvas&, const ClipFrame&);
    static const std::pair<const char*, Paint> rows[] = {
        {"DialFace10", dial},       {"DialFace9", dial},       {"ToggleSwitch", toggle},    {"KnobFace", knob},
        {"HintLamp", hintLamp},     {"OrderSwitch", orderSwitch}, {"CoinSwitch", orderSwitch}, {"HintButton", hintButton},
        {"KnobTapArea", tapArea},   {"DropSpot", dropSpot},    {"TornCorner", tornCorner},  {"ItemTie", itemTie},
        {"PanelCover", panelCover}, {"Backdrop", backdrop},
    };
    for (const auto& [name, paint] : rows) add(name, paint);
    for (int item = 1; item <= items::kItemCount; ++item)
        if (item != kNeverInAView)
            add("SceneItem" + std::to_string(item), [item](rt::Canvas& c, const ClipFrame& f) { sceneItem(c, f, item); });
}

}  // namespace library::art
