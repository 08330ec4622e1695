/*
 * Paints the game clip's backgrounds, buttons, inventory, pause and sound panels onto a canvas,
 * keeping no state between calls but a constant caption table. Boxes come from the caller or from
 * the shared layout, so the art lines up with the symbols that use it. Icon painters first call
 * button with an empty caption, then draw their glyph on the finished plate. Painting order is the
 * stacking order: shadow, plate, highlight, rim, then text or glyph. Words are looked up in the
 * device language during painting.
 */
#include "library/game/Drawing.h"

#include "library/game/GameFrames.h"
#include "library/game/Layout.h"
#include "library/kit/Kit.h"
#include "library/art/ViewPictures.h"
#include "library/kit/Words.h"

namespace library::game::drawing {

namespace {
namespace L = layout;
namespace K = library::kit;
namespace P = library::kit::pal;
using K::Word;

// Captions of the furniture in the device language.
std::string localized(const std::string& caption) {
    static const std::pair<const char*, Word> words[] = {
        {"Play", Word::Play},     {"Continue", Word::Continue}, {"About", Word::About},
        {"Story", Word::Story},   {"Back", Word::Back},         {"Next", Word::Next},
        {"Play again", Word::PlayAgain}, {"Resume", Word::Resume},
    };
    // Compares by content and case, so a caption must match its key exactly to be translated.
    for (const auto& [en, w] : words)
        if (caption == en) return K::word(w, K::deviceLanguage());
    // An unlisted caption is shown as it was passed in.
    return caption;
}

void ink(rt::Canvas& c) {
    c.setFill(K::col(P::kChalk));
    c.setStroke(K::col(P::kChalk));
}
}  // namespace

// A play frame without a label borrows the nearest earlier one: if frames 40 and 39 have none but
// 38 has, frame 40 shows the view of 38. The walk stops at the first play frame, so a title label
// can't leak into play. Other frames pass their own label on, even an empty one.
void background(rt::Canvas& c, int frame, const rt::DisplayObject& gameClip) {
    std::string label = labelOf(frame);
    if (frame >= kFirstPlayFrame && frame <= kLastPlayFrame)
        for (int f = frame; f >= kFirstPlayFrame && label.empty(); --f) label = labelOf(f);
    library::art::drawView(c, label, gameClip);
}

void button(rt::Canvas& c, const rt::Rect& r, const std::string& caption, ButtonStyle s) {
    double radius = s == ButtonStyle::Icon ? 10 : 12;
    K::shadow(c, r, radius, 8, 3, 0.6);
    rt::Gradient g = s == ButtonStyle::Primary ? K::vertical(r.y, r.bottom(), P::kRustLight, 0x6a3520)
                                               : K::vertical(r.y, r.bottom(), P::kIronLight, P::kIronDark);
    K::fillRound(c, r, radius, g);
    // A bright top edge and a dark rim: pressed iron.
    K::fillRound(c, r.x + 3, r.y + 2, r.width - 6, r.height * 0.42, radius - 2, 0xffffff, 0.1);
    K::strokeRound(c, r, radius, 0x000000, 0.7, 2);
    if (s != ButtonStyle::Icon) {
        // The bolts sit 9 in from either end, at mid height; icon buttons leave them out to keep
        // room for the glyph.
        K::bolt(c, r.x + 9, r.y + r.height / 2, 3);
        K::bolt(c, r.right() - 9, r.y + r.height / 2, 3);
    }
    if (!caption.empty()) {
        std::string t = localized(caption);
        // The length is taken after translation, in bytes: 14 still gets size 20, 15 drops to 16.
        double size = t.size() > 14 ? 16 : 20;
        K::label(c, t, r.x + r.width / 2, r.y + r.height / 2 - size * 0.62, size, P::kChalk);
    }
}

void pauseIcon(rt::Canvas& c, const rt::Rect& r) {
    button(c, r, "", ButtonStyle::Icon);
    ink(c);
    c.beginPath();
    // The bars span 0.30 to 0.44 and 0.56 to 0.70 of the width, which centres the pair; in a box
    // 50 wide that is 15 to 22 and 28 to 35.
    c.roundRect(r.x + r.width * 0.3, r.y + r.height * 0.26, r.width * 0.14, r.height * 0.48, 2);
    c.roundRect(r.x + r.width * 0.56, r.y + r.height * 0.26, r.width * 0.14, r.height * 0.48, 2);
    c.fill();
}

void speakerIcon(rt::Canvas& c, const rt::Rect& r) {
    button(c, r, "", ButtonStyle::Icon);
    double x = r.x + r.width * 0.22, y = r.y + r.height / 2;
    c.beginPath();
    c.moveTo(x, y - 6);
    c.lineTo(x + 7, y - 6);
    c.lineTo(x + 15, y - 13);
    c.lineTo(x + 15, y + 13);
    c.lineTo(x + 7, y + 6);
    c.lineTo(x, y + 6);
    c.closePath();
    // Set after button, which paints with colours of its own; the stroke colour set here also
    // serves the two sound waves below.
    ink(c);
    c.fill();
    c.setLineWidth(2.2);
    c.setLineCap(rt::LineCap::Round);
    for (double rad : {7.0, 12.0}) {
        c.beginPath();
        c.arc(x + 16, y, rad, -0.8, 0.8);
        c.stroke();
    }
}

void downArrow(rt::Canvas& c, const rt::Rect& r) {
    button(c, r, "", ButtonStyle::Icon);
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    c.beginPath();
    c.moveTo(cx - 14, cy - 7);
    c.lineTo(cx, cy + 8);
    c.lineTo(cx + 14, cy - 7);
    c.setLineCap(rt::LineCap::Round);
    c.setLineJoin(rt::LineJoin::Round);
    K::strokePath(c, P::kWarm, 1, 5);
}

void closeCross(rt::Canvas& c, const rt::Rect& r) {
    button(c, r, "", ButtonStyle::Icon);
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2, d = r.width * 0.2;
    c.beginPath();
    c.moveTo(cx - d, cy - d);
    c.lineTo(cx + d, cy + d);
    // A second moveTo keeps the two strokes of the cross from being joined.
    c.moveTo(cx + d, cy - d);
    c.lineTo(cx - d, cy + d);
    c.setLineCap(rt::LineCap::Round);
    K::strokePath(c, P::kChalk, 1, 4);
}

void inventoryPanel(rt::Canvas& c) {
    const rt::Rect& b = L::kPanelBack;
    K::fillV(c, b, 0x101215, 0x07080a, 10);
    K::strokeRound(c, b, 10, P::kRust, 0.55, 2);
    K::strokeRound(c, b.x + 3, b.y + 3, b.width - 6, b.height - 6, 8, 0xffffff, 0.06, 1);
}

void pauseScreen(rt::Canvas& c) {
    K::fillRect(c, L::kStage, 0x05060a, 0.78);
    K::bars(c, {130, 0, 670, 480}, 7, 12);
    // This second veil also dims the bars; the panel and title come after it and keep their full
    // brightness.
    K::fillRect(c, L::kStage, 0x000000, 0.35);
    K::fillRound(c, 250, 140, 300, 190, 16, 0x101215, 0.92);
    K::strokeRound(c, 250, 140, 300, 190, 16, P::kRust, 0.9, 3);
    K::label(c, K::word(Word::Paused, K::deviceLanguage()), 400, 170, 40, P::kWarm);
}

void soundPanel(rt::Canvas& c) {
    int lang = K::deviceLanguage();
    K::fillRect(c, L::kStage, 0x000000, 0.6);
    const auto& b = L::kSoundBox;
    K::shadow(c, b, 14, 18, 8, 0.7);
    K::ironPlate(c, b, 14, true);
    K::fillRound(c, b.x + 14, b.y + 40, b.width - 28, b.height - 54, 10, 0x0d0f12, 0.75);
    K::label(c, K::word(Word::Sound, lang), b.x + b.width / 2, b.y + 8, 22, P::kWarm);
    // Row captions take their height from the layout of the switches and slider, which are
    // separate child symbols, so moving a control moves its caption too.
    K::label(c, K::word(Word::Music, lang), 256, L::kMusicSwitch.y + 6, 18, P::kChalk, K::Align::Left, false);
    K::label(c, K::word(Word::Effects, lang), 256, L::kEffectSwitch.y + 6, 18, P::kChalk, K::Align::Left, false);
    K::label(c, K::word(Word::Volume, lang), 256, L::kSlider.y - 42, 18, P::kChalk, K::Align::Left, false);
}

void switchArt(rt::Canvas& c, bool on) {
    const auto& r = L::kSwitch;
    K::fillRound(c, r, r.height / 2, on ? K::vertical(r.y, r.bottom(), 0x3f8f4f, 0x24592f)
                                        : K::vertical(r.y, r.bottom(), 0x3a3f45, 0x22262a));
    K::strokeRound(c, r, r.height / 2, 0x000000, 0.7, 2);
    // The knob's centre stays half a height from the end, so it follows the track's round cap:
    // right for on, left for off.
    double knobX = on ? r.right() - r.height / 2 : r.x + r.height / 2;
    K::fillCircle(c, knobX, r.height / 2 + 1, r.height / 2 - 4, 0x000000, 0.35);
    K::fillCircle(c, knobX, r.height / 2, r.height / 2 - 5, K::radial(knobX - 4, r.height / 2 - 4, r.height / 2, 0xffffff, 0xa9aeb4));
}

void lamp(rt::Canvas& c, bool on) {
    // The glow reaches radius 14 and goes first, so the disc of radius 8 covers its middle and
    // only a halo shows.
    if (on) K::fillCircle(c, 10, 10, 14, K::radial(10, 10, 14, P::kWarm, 0.6, 0));
    K::fillCircle(c, 10, 10, 8, on ? K::radial(8, 8, 10, 0xfff2c0, P::kWarm) : K::radial(8, 8, 10, 0x555a60, 0x25282c));
    K::strokeRound(c, 2, 2, 16, 16, 8, 0x000000, 0.7, 1.5);
}

void sliderTrack(rt::Canvas& c) {
    // Local y 0 is the track's centre line, with 4 above and 4 below.
    K::fillRound(c, 0, -4, L::kTrackLength, 8, 4, 0x050607);
    K::strokeRound(c, 0, -4, L::kTrackLength, 8, 4, 0xffffff, 0.15, 1);
}

void sliderKnob(rt::Canvas& c) {
    const auto& k = L::kKnob;
    K::shadow(c, k, 5, 5, 2, 0.6);
    K::fillV(c, k, 0xffd47e, P::kWarmDeep, 5);
    K::strokeRound(c, k, 5, 0x000000, 0.6, 1.5);
    for (double y : {-5.0, 0.0, 5.0}) K::line(c, k.x + 5, y, k.right() - 5, y, 0x000000, 0.35, 1.5);
}

}  // namespace library::game::drawing
