// Link buttons, the walkthrough and more-games buttons, language pictures, the pass-through
// vignette and the information panel.
#include "library/views/ClipTable.h"
#include "library/views/Hints.h"

namespace library::views {

// Gathers all rows in one vector and registers them in a single call at the end. The three tables
// with five captions share one order of languages, that of the language table below, so a language
// added or moved in one has to change in all three, along with the frame counts of their rows.
void registerInterfaceSymbols() {
    std::vector<ClipRow> clips;
    const std::pair<const char*, const char*> links[] = {
        {"DuplicateItemsFolderram_14", "our site"},  {"DuplicateItemsFolderram_275", "our site"},
        {"DuplicateItemsFolderram_17", "our studio"}, {"web03_24", "our games"},
        {"web06_25", "Facebook"},                    {"web07_27", "Twitter"},
        {"web08_26", "Google+"},
    };
    for (auto [sym, cap] : links) clips.push_back({sym, 1, {}, {0, 0, 120, 36}, cap, Look::Button});
    const char* games[] = {"Symbol8copy97_411",  "Symbol8copy98_412",  "Symbol8copy99_406",  "Symbol8copy100_410",
                           "Symbol8copy101_413", "Symbol8copy102_418", "Symbol8copy103_417", "Symbol8copy104_416",
                           "Symbol8copy105_419", "Symbol8copy106_415", "Symbol8copy107_414", "Symbol8copy108_420"};
    // The caption number comes from the place in the array, not from the digits in the symbol: the
    // first row becomes "game 1", the last "game 12". Reordering the array renumbers the buttons.
    int n = 1;
    for (const char* sym : games) clips.push_back({sym, 1, {}, {0, 0, 110, 32}, "game " + std::to_string(n++), Look::Button});

    // The second and third captions are equal but both must stay: one caption belongs to each
    // frame, and dropping one would shift the last two languages.
    const std::vector<std::string> walkthrough = {"Walkthrough", "\u653B\u7565", "\u653B\u7565",
                                                  "\u041F\u0440\u043E\u0445\u043E\u0436\u0434\u0435\u043D\u0438\u0435",
                                                  "Soluzione"};
    ClipRow walk{"Symbol1copy14_237", 5, {}, {0, 0, 150, 40}, "", Look::Button};
    walk.frameCaptions = walkthrough;
    clips.push_back(walk);
    clips.push_back({"Symbol60copy_222", 1, {}, {0, 0, 150, 40}, "More games", Look::Button});

    // The game's name in the chosen language, under the drawn logo of the title.
    const std::vector<std::string> title = {"Cell Block Escape", "\u7262\u623F\u5927\u9003\u8131",
                                            "\u7262\u623F\u5927\u9003\u812B",
                                            "\u041F\u043E\u0431\u0435\u0433 \u0438\u0437 \u043A\u0430\u043C\u0435\u0440\u044B",
                                            "Fuga dalla cella"};
    ClipRow logo{"gregerg_18", 5, {}, {0, 0, 360, 30}, "", Look::Picture};
    logo.frameCaptions = title;
    clips.push_back(logo);
    // The chosen language.
    const std::vector<std::string> language = {"English", "\u7B80\u4F53\u4E2D\u6587", "\u7E41\u9AD4\u4E2D\u6587",
                                               "\u0420\u0443\u0441\u0441\u043A\u0438\u0439", "Italiano"};
    ClipRow sub{"Symbol5copy18_249", 5, {}, {0, 0, 140, 30}, "", Look::Picture};
    sub.frameCaptions = language;
    clips.push_back(sub);

    ClipRow vignette{"sprite1023_431", 1, {}, {0, 0, 800, 480}, "", Look::Vignette};
    vignette.mouseChildren = false;
    clips.push_back(vignette);

    // The panel has two states. Frame 1 is blank but for the button that opens it; frame 2 carries
    // the note and the close button, which at (220, 130) and 70 by 30 ends at (290, 160), just
    // inside the 300 by 170 area. The parts refer by name to the two button rows added below.
    ClipRow info{"Symbol7copy16_238", 2, {}, {0, 0, 300, 170}, "", Look::Box};
    info.blankFirstFrame = true;
    info.note = "Ironhold: find the way out of the cell.";
    info.noteFrom = 2;
    info.parts = {{"infrm_btn", "InfoButton", 1, 1, 0, 0}, {"cl_btn", "InfoClose", 2, 2, 220, 130}};
    clips.push_back(info);
    clips.push_back({"InfoButton", 1, {}, {0, 0, 40, 40}, "i", Look::Button});
    clips.push_back({"InfoClose", 1, {}, {0, 0, 70, 30}, "close", Look::Button});
    addClips(clips);
}

}  // namespace library::views
