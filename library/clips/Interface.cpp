// Link buttons, the walkthrough and more-games buttons, language pictures, the pass-through
// vignette and the information panel.
// Their pictures: the title's link buttons, language pictures and the information panel.
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "library/clips/Painters.h"
#include "library/kit/Kit.h"
#include "library/kit/Words.h"
#include "library/clips/ClipTable.h"

namespace library::views {

namespace {

// Registers the symbols of the link buttons, captions and information panel, and supplies the
// functions that draw them. A symbol's name ties the two halves together: registerInterfaceSymbols
// turns the tables into clip rows, and addInterfacePainters pairs the same names with painters, so
// a renamed clip has to change in both places. A painter receives a ClipFrame and works from its
// box, caption and frame, keeping no state of its own. Wording comes from two sources: the caption
// that belongs to the clip, or the word list in the device's language.
constexpr ClipSpec kClips[] = {
    // The links of the about view.
    {"DuplicateItemsFolderram_14", 1, {0, 0, 120, 36}, "our site"},
    {"DuplicateItemsFolderram_275", 1, {0, 0, 120, 36}, "our site"},
    {"DuplicateItemsFolderram_17", 1, {0, 0, 120, 36}, "our studio"},
    {"web03_24", 1, {0, 0, 120, 36}, "our games"},
    {"web06_25", 1, {0, 0, 120, 36}, "Facebook"},
    {"web07_27", 1, {0, 0, 120, 36}, "Twitter"},
    {"web08_26", 1, {0, 0, 120, 36}, "Google+"},
    {"Symbol8copy97_411", 1, {0, 0, 110, 32}, "game 1"},
    {"Symbol8copy98_412", 1, {0, 0, 110, 32}, "game 2"},
    {"Symbol8copy99_406", 1, {0, 0, 110, 32}, "game 3"},
    {"Symbol8copy100_410", 1, {0, 0, 110, 32}, "game 4"},
    {"Symbol8copy101_413", 1, {0, 0, 110, 32}, "game 5"},
    {"Symbol8copy102_418", 1, {0, 0, 110, 32}, "game 6"},
    {"Symbol8copy103_417", 1, {0, 0, 110, 32}, "game 7"},
    {"Symbol8copy104_416", 1, {0, 0, 110, 32}, "game 8"},
    {"Symbol8copy105_419", 1, {0, 0, 110, 32}, "game 9"},
    {"Symbol8copy106_415", 1, {0, 0, 110, 32}, "game 10"},
    {"Symbol8copy107_414", 1, {0, 0, 110, 32}, "game 11"},
    {"Symbol8copy108_420", 1, {0, 0, 110, 32}, "game 12"},
    {"Symbol1copy14_237", 5, {0, 0, 150, 40}},
    {"Symbol60copy_222", 1, {0, 0, 150, 40}, "More games"},
    // The game's name in the chosen language, under the drawn logo of the title.
    {"gregerg_18", 5, {0, 0, 360, 30}},
    // The chosen language.
    {"Symbol5copy18_249", 5, {0, 0, 140, 30}},
    // The vignette is painted with each play view (Screens.cpp): this clip has no painter and
    // only lets taps through.
    {"sprite1023_431", 1, {0, 0, 800, 480}, "", Look::Overlay, false, false},
    {"Symbol7copy16_238", 2, {0, 0, 300, 170}, "", Look::Art, false, true, true},
    {"InfoButton", 1, {0, 0, 40, 40}, "i"},
    {"InfoClose", 1, {0, 0, 70, 30}, "close"},
};

// The opening button goes with frame 1 and the close button with frame 2, in step with infoPanel,
// which leaves frame 1 blank. Positions are in the panel's own space: the close button, 70 by 30
// at 220, 130, ends at 290, 160, just inside the paper's edge at 296, 166.
constexpr PartSpec kParts[] = {
    // The button above the panel's right end (stage 736, 20 on the title).
    {"Symbol7copy16_238", "infrm_btn", "InfoButton", 1, 1, 256, -88},
    {"Symbol7copy16_238", "cl_btn", "InfoClose", 2, 2, 220, 130},
};

// Captions by frame: one per language.
constexpr const char* kWalkthrough[] = {"Walkthrough", "\u653B\u7565", "\u653B\u7565",
                                        "\u041F\u0440\u043E\u0445\u043E\u0436\u0434\u0435\u043D\u0438\u0435",
                                        "Soluzione"};
constexpr const char* kTitle[] = {"Cell Block Escape", "\u7262\u623F\u5927\u9003\u8131",
                                  "\u7262\u623F\u5927\u9003\u812B",
                                  "\u041F\u043E\u0431\u0435\u0433 \u0438\u0437 \u043A\u0430\u043C\u0435\u0440\u044B",
                                  "Fuga dalla cella"};
// The three caption lists share one language order: English, simplified Chinese, traditional
// Chinese, Russian, Italian. Each has five entries to match the five frames of its clip, so a new
// language needs an entry at the same place in all three and a higher frame count in kClips.
constexpr const char* kLanguage[] = {"English", "\u7B80\u4F53\u4E2D\u6587", "\u7E41\u9AD4\u4E2D\u6587",
                                     "\u0420\u0443\u0441\u0441\u043A\u0438\u0439", "Italiano"};

}  // namespace

void registerInterfaceSymbols() {
    std::vector<ClipRow> clips = clipRows(kClips, std::size(kClips), kParts, std::size(kParts));
    // The captions go into the built rows before addClips receives them. The names given here must
    // be spelled as in kClips.
    rowOf(clips, "Symbol1copy14_237").frameCaptions.assign(std::begin(kWalkthrough), std::end(kWalkthrough));
    rowOf(clips, "gregerg_18").frameCaptions.assign(std::begin(kTitle), std::end(kTitle));
    rowOf(clips, "Symbol5copy18_249").frameCaptions.assign(std::begin(kLanguage), std::end(kLanguage));
    addClips(clips);
}

}  // namespace library::views

namespace library::art {

using namespace library::kit;

namespace {

void linkButton(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    fillV(c, r, 0x3a4450, 0x20262d, 8);
    strokeRound(c, r, 8, pal::kRust, 0.8, 1.5);
    // A clip without a caption shows its instance's name instead.
    std::string t = f.caption.empty() ? f.self.name() : f.caption;
    // The English caption in kClips doubles as the key for the translated word, so rewording it
    // there would leave this button untranslated.
    if (t == "More games") t = word(Word::MoreGames, deviceLanguage());
    double size = r.height * 0.38;
    // The text's y is set 0.62 of its size above the middle of the button: for a height of 36 the
    // size is 13.68 and y is about 9.5.
    label(c, t, r.x + r.width / 2, r.y + r.height / 2 - size * 0.62, size, pal::kChalk, Align::Center, false);
}

void gameName(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    label(c, f.caption, r.x + r.width / 2, r.y, 24, pal::kChalk, Align::Center, true);
}

void languageTag(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    fillRound(c, r, 6, 0x0b0c0f, 0.75);
    strokeRound(c, r, 6, pal::kWarm, 0.6, 1.5);
    // A small globe.
    double gx = r.x + 16, gy = r.y + r.height / 2;
    c.beginPath();
    c.arc(gx, gy, 8, 0, 6.2832);
    // Starting a new subpath here keeps the equator from being joined to the end of the circle.
    c.moveTo(gx - 8, gy);
    c.lineTo(gx + 8, gy);
    c.moveTo(gx + 3.5, gy - 7);
    c.ellipse(gx, gy, 3.5, 8);
    strokePath(c, pal::kWarm, 1, 1.4);
    // The caption is centred 10 right of the middle to make room for the globe, which spans 8 to
    // 24 from the left edge.
    text(c, f.caption, r.x + r.width / 2 + 10, r.y + 6, 15, pal::kChalk, Align::Center, true);
}

void infoPanel(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    // Frame 1 is the closed panel and paints nothing; the paper and its text appear from frame 2.
    if (f.frame < 2) return;
    paper(c, {r.x + 4, r.y + 4, r.width - 8, r.height - 8}, 0);
    text(c, "Ironhold", r.x + r.width / 2, r.y + 18, 24, pal::kInk, Align::Center, true);
    // The tagline follows the device's language, not the clip's frame, which here only tells
    // closed from open.
    text(c, word(Word::Tagline, deviceLanguage()), r.x + r.width / 2, r.y + 56, 16, pal::kInk);
    text(c, "v1", r.x + r.width / 2, r.y + 84, 13, 0x6a6258);
}

void roundButton(rt::Canvas& c, const ClipFrame& f) {
    const rt::Rect& r = f.box;
    // Half the smaller side as corner radius turns the 40 by 40 box into a full circle; an oblong
    // box would get rounded ends.
    fillRound(c, r, smaller(r.width, r.height) / 2, vertical(r.y, r.bottom(), pal::kIronLight, pal::kIronDark));
    strokeRound(c, r, smaller(r.width, r.height) / 2, 0x000000, 0.7, 1.5);
    double size = r.height * 0.5;
    label(c, f.caption, r.x + r.width / 2, r.y + r.height / 2 - size * 0.62, size, pal::kChalk);
}

}  // namespace

void addInterfacePainters(const PainterTable& add) {
    for (const char* sym : {"DuplicateItemsFolderram_14", "DuplicateItemsFolderram_275", "DuplicateItemsFolderram_17", "web03_24",
                            "web06_25", "web07_27", "web08_26", "Symbol1copy14_237", "Symbol60copy_222", "Symbol8copy97_411",
                            "Symbol8copy98_412", "Symbol8copy99_406", "Symbol8copy100_410", "Symbol8copy101_413",
                            "Symbol8copy102_418", "Symbol8copy103_417", "Symbol8copy104_416", "Symbol8copy105_419",
                            "Symbol8copy106_415", "Symbol8copy107_414", "Symbol8copy108_420"})
        add(sym, linkButton);
    using Paint = void (*)(rt::Canvas&, const ClipFrame&);
    // Together with the list above, these rows give a painter to every clip in kClips except
    // sprite1023_431. InfoClose shares linkButton, so it looks like the links, not like the round
    // button that opens the panel.
    static const std::pair<const char*, Paint> rows[] = {
        {"gregerg_18", gameName},  {"Symbol5copy18_249", languageTag}, {"Symbol7copy16_238", infoPanel},
        {"InfoButton", roundButton}, {"InfoClose", linkButton},
    };
    for (const auto& [name, paint] : rows) add(name, paint);
}

}  // namespace library::art
