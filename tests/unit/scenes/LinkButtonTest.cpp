// Link buttons, the walkthrough and more-games buttons, and the interface clips of the title.
#include "ScenesFixture.h"
#include "rt/App.h"
#include "rt/Log.h"
#include "model/BuildConfig.h"
#include "scenes/LinkButtons.h"

namespace scenestest {
namespace {

// Taps the buttons of the title and about views and compares the addresses they open with the
// expected ones, using the list kept by rt::openedUrls. That list and the recent log gather
// entries across taps, so they are cleared before a check that counts or searches them. The
// remaining tests read clip frames for the language pictures and the information panel, and
// hit-test the vignette in a started game.
class LinkButtonTest : public ScenesTest {};

TEST_F(LinkButtonTest, EachLinkButtonOpensItsOwnAddressOncePerTap) {
    const std::string site = "http://127.0.0.1:8377/studio/index.html";
    const std::string search = "https://play.google.com/store/search?q=";
    struct Case { const char* button; std::string url; };
    // Store addresses are the search prefix, the encoded title and a fixed ending. "Ironhold: The
    // Tower" becomes Ironhold%3A+The+Tower, and an apostrophe becomes %27.
    const Case cases[] = {
        {"DuplicateItemsFolderram_14", site},
        {"DuplicateItemsFolderram_275", site},
        {"DuplicateItemsFolderram_17", "http://127.0.0.1:8377/studio/classics.html"},
        {"web03_24", search + "Cellblock+Studio&c=apps"},
        {"web06_25", "http://127.0.0.1:8377/social/facebook.html"},
        {"web07_27", "http://127.0.0.1:8377/social/twitter.html"},
        {"web08_26", "http://127.0.0.1:8377/social/googleplus.html"},
        {"Symbol8copy97_411", search + "Ironhold%3A+The+Tower&c=apps"},
        {"Symbol8copy102_418", search + "Lamplighter%27s+Attic&c=apps"},
        {"Symbol8copy108_420", search + "Old+Mill+Escape&c=apps"},
    };
    go("about");
    for (const Case& c : cases) {
        // Clearing for each case makes a size of 1 mean that this tap opened exactly one address.
        rt::clearOpenedUrls();
        tap(c.button);
        ASSERT_EQ(rt::openedUrls().size(), 1u) << c.button;
        EXPECT_EQ(rt::openedUrls()[0], c.url) << c.button;
    }
    // The twelve game buttons search for twelve different titles.
    const char* games[] = {"Symbol8copy97_411", "Symbol8copy98_412", "Symbol8copy99_406", "Symbol8copy100_410",
                           "Symbol8copy101_413", "Symbol8copy102_418", "Symbol8copy103_417", "Symbol8copy104_416",
                           "Symbol8copy105_419", "Symbol8copy106_415", "Symbol8copy107_414", "Symbol8copy108_420"};
    rt::clearOpenedUrls();
    for (const char* g : games) tap(g, 0);
    std::vector<std::string> urls = rt::openedUrls();
    // std::unique drops only neighbouring duplicates, so the list is sorted first. A result of 12
    // from twelve taps rules out both a repeated title and a button that opened nothing.
    std::sort(urls.begin(), urls.end());
    EXPECT_EQ(std::unique(urls.begin(), urls.end()) - urls.begin(), 12);
}

// A setting missing from the build file opens nothing and says which one.
TEST_F(LinkButtonTest, AMissingAddressOpensNothingAndIsLogged) {
    model::BuildConfig::set("links.facebook_page", nullptr);
    // With a single title in the list, Symbol8copy97_411 still finds title 1 while
    // Symbol8copy98_412 asks for title 2, which is not there. The log counts titles from 1.
    model::BuildConfig::set("links.other_games", rt::Json::array({"Only One"}));
    go("about");
    rt::clearOpenedUrls();
    rt::clearRecentLog();
    tap("web06_25");
    tap("Symbol8copy98_412");
    EXPECT_TRUE(rt::openedUrls().empty());
    EXPECT_TRUE(rt::logContains("no address for web06_25"));
    EXPECT_TRUE(rt::logContains("no title 2 in links.other_games"));
    // One missing title must not disable the buttons whose titles are present.
    tap("Symbol8copy97_411");
    ASSERT_EQ(rt::openedUrls().size(), 1u);
    EXPECT_EQ(rt::openedUrls()[0], "https://play.google.com/store/search?q=Only+One&c=apps");
}

TEST(StoreSearch, TheQueryIsEncodedSoItCannotAddKeys) {
    // A raw & would end the q value and start another key, so & becomes %26 and = becomes %3D,
    // while the space becomes +.
    EXPECT_EQ(scenes::LinkButton::encodeQuery("a&c=x y"), "a%26c%3Dx+y");
    // Text outside ASCII is escaped byte by byte, so one character of three UTF-8 bytes gives
    // three escapes.
    EXPECT_EQ(scenes::LinkButton::encodeQuery("\xE9\x93\x81"), "%E9%93%81");
}

TEST_F(LinkButtonTest, TheWalkthroughButtonOpensTheRootsAddressAndNothingWhenItIsEmpty) {
    // No play() here: the fixture begins on the title view, where this button is.
    ASSERT_EQ(label(), "start");
    EXPECT_EQ(frameOf("Symbol1copy14_237"), 1);
    rt::clearOpenedUrls();
    rt::clearRecentLog();
    doc->WalkThrough_url = "";
    tap("Symbol1copy14_237");
    EXPECT_TRUE(rt::openedUrls().empty());
    EXPECT_TRUE(rt::logContains("no walkthrough address is set"));
    // The address is changed while the view stays open, so the button has to read it at each tap
    // and not keep a copy from entry.
    doc->WalkThrough_url = "http://127.0.0.1:8377/walkthrough.html";
    tap("Symbol1copy14_237");
    ASSERT_EQ(rt::openedUrls().size(), 1u);
    EXPECT_EQ(rt::openedUrls()[0], doc->WalkThrough_url);
}

TEST_F(LinkButtonTest, LanguagePicturesShowTheLanguageFrame) {
    struct Case { int langvar; int frame; };
    // Languages 1 and 3 show their own frame; 0 and 9 have none and fall back to frame 1.
    for (Case c : {Case{1, 1}, Case{3, 3}, Case{0, 1}, Case{9, 1}}) {
        game::Data::langvar = c.langvar;
        // Passing through about makes start a new visit, so its pictures are set up with the new
        // language.
        go("about");
        go("start");
        for (const char* pic : {"gregerg_18", "Symbol5copy18_249", "Symbol1copy14_237"})
            EXPECT_EQ(frameOf(pic), c.frame) << pic << " with language " << c.langvar;
    }
}

TEST_F(LinkButtonTest, TheInformationPanelOpensAndClosesAgainAndAgain) {
    // The second round shows that closing leaves the panel able to open again.
    for (int round = 0; round < 2; ++round) {
        tap("Symbol7copy16_238.infrm_btn");
        EXPECT_EQ(frameOf("Symbol7copy16_238"), 2);
        tap("Symbol7copy16_238.cl_btn");
        EXPECT_EQ(frameOf("Symbol7copy16_238"), 1);
    }
}

TEST_F(LinkButtonTest, TheVignetteLetsTapsThrough) {
    play();
    auto vignette = find("sprite1023_431");
    ASSERT_TRUE(vignette);
    // A hidden vignette would pass the hit tests below without proving anything, so it must be
    // showing first.
    EXPECT_TRUE(vignette->visibleOnStage());
    // The grid runs from x 150 to 750 and y 10 to 450, 156 points in all, and none may have the
    // vignette as its hit target.
    for (double x = 150; x < 800; x += 50)
        for (double y = 10; y < 480; y += 40) EXPECT_NE(stage().hitTarget({x, y}), vignette.get());
    // A real tap then confirms that the hotspot underneath still answers.
    tap("zoom7");
    EXPECT_EQ(label(), "zoom7");
}

}  // namespace
}  // namespace scenestest
