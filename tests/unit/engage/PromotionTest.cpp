// The promotion bar (list and logos over the scripted network, layout, gaps, bad lists) and the
// sequel prompts of the manifest loader with their switches.
#include <fstream>
#include <iterator>

#include "EngageFixture.h"
#include "ads/ManifestUtil_IOS.h"
#include "model/promotion/PromotionAppItem.h"
#include "model/promotion/PromotionUtil_IOS.h"

namespace engagetest {
namespace {

using model::PromotionUtil_IOS;

// The trailing slash matters: listUrl() and logoUrl() append their paths to this text directly.
constexpr const char* BASE = "http://127.0.0.1:8377/public/project/";

// Binary mode keeps the PNG bytes unchanged. A file that cannot be opened gives an empty string
// rather than an error, which is why plant() checks the result.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct PromotionTest : EngageTest {
    // gtest runs the constructor before SetUp(), so the scripted network is already chosen when
    // the base set-up runs.
    PromotionTest() { hostOptions.realHttp = false; }
    void SetUp() override {
        EngageTest::SetUp();
        // Points the promotion requests at the same base that listUrl() and logoUrl() use, so they
        // meet the answers registered by plant().
        ads::ManifestUtil_IOS::setPromotionBaseUrl(BASE);
    }

    std::string listUrl() const { return std::string(BASE) + "android/promotion/" + PACKAGE + ".json"; }
    static std::string logoUrl(const std::string& id) { return std::string(BASE) + "logo/" + id + "/72.png"; }
    // Plants the list and a logo (one of the sample server's) for each id given.
    void plant(const std::string& list, const std::vector<std::string>& logos) {
        // An id left out of logos gets no scripted answer, so its logo fails to load; tests use
        // this to make gaps. ASSERT_FALSE leaves only this helper, not the calling test: if the
        // sample PNG cannot be read, the failure is recorded, no logo is registered and the test
        // goes on.
        host().scriptedHttp().respondText(listUrl(), list);
        const std::string png =
            readFile(std::string(IRONHOLD_SOURCE_DIR) + "/server/public/project/logo/air.com.cellblockstudio.ironhold3/72.png");
        ASSERT_FALSE(png.empty());
        for (const auto& id : logos) host().scriptedHttp().respondText(logoUrl(id), png);
    }
    // Each call builds a new bar, so nothing of an earlier show carries over. The 100 ms on the
    // test clock let the list and then the logos arrive before the bar is returned, so whatever a
    // test wants answered has to be planted before this call.
    std::shared_ptr<PromotionUtil_IOS> load() {
        auto bar = std::make_shared<PromotionUtil_IOS>();
        bar->initialize();
        advance(100);
        return bar;
    }
    // The backdrop is a child of the bar, so its position is added to the bar's to give a box in
    // the coordinates the bar itself is placed in. Width and height are the backdrop's own and
    // take no scaling into account.
    static rt::Rect backdropBox(const PromotionUtil_IOS& p) {
        rt::Rect r = p.backdrop()->selfBounds();
        return {p.bar()->x() + p.backdrop()->x(), p.bar()->y() + p.backdrop()->y(), r.width, r.height};
    }
};

// The entries are deliberately uneven: they are out of order, one index is a text, "a" has no
// Chinese name and "b" has no English one. The items keep this order in appItemList, so position 0
// there is id "c" with index 3.
const char* THREE = R"({"apps":[{"index":3,"id":"c","name_en":"Gamma","name_cn":"丙"},
                                {"index":"1","id":"a","name_en":"Alpha"},
                                {"index":2,"id":"b","name_cn":"乙"}]})";

TEST_F(PromotionTest, ThreeEntriesAreCentredAtTheTopOrTheBottom) {
    struct Case {
        const char* what;
        bool bottom;
        double y;
    };
    // Each entry takes 70, so three make a backdrop 210 wide; a bar at x 295 then has its middle
    // at 295 + 105 = 400. The backdrop starts 5 above the bar and is 90 high: it spans 5 to 95 at
    // the top and 385 to 475 at the bottom.
    for (const Case& c : {Case{"top", false, 10}, Case{"bottom", true, 390}}) {
        SCOPED_TRACE(c.what);
        plant(THREE, {"a", "b", "c"});
        auto p = load();
        ASSERT_TRUE(p->loadJsonComplete);
        c.bottom ? p->show_bottomCenter() : p->show_topCenter();
        EXPECT_DOUBLE_EQ(p->bar()->x(), 295);
        EXPECT_DOUBLE_EQ(p->bar()->y(), c.y);
        const rt::Rect back = backdropBox(*p);
        EXPECT_DOUBLE_EQ(back.width, 210);
        EXPECT_DOUBLE_EQ(back.height, 90);
        EXPECT_DOUBLE_EQ(back.y, c.y - 5);
        EXPECT_EQ(p->bar()->getChildIndex(p->backdrop().get()), 0);  // behind the items
        EXPECT_TRUE(p->shown());
    }
}

TEST_F(PromotionTest, ItemsStandAtTheirIndexWhateverTheOrderOfArrivalAndGapsStay) {
    // The entry with index 3 comes first and its logo arrives first; the one of index 2 fails.
    plant(THREE, {"c", "a"});
    auto p = load();
    ASSERT_EQ(p->appItemList.size(), 3u);
    struct Case {
        std::size_t item;
        double x;
        bool loaded;
        const char* caption;
    };
    // The first number is the position in appItemList, not the index of the entry. The place
    // follows from the index: index 3 stands at (3 - 1) * 70 = 140 and index 1 at 0. Id "b" has no
    // planted logo, so its item stays in the list but is never put on the bar.
    const Case cases[] = {{0, 140, true, "Gamma"}, {1, 0, true, "Alpha"}, {2, 0, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const auto& item = p->appItemList[c.item];
        EXPECT_EQ(item->loaded, c.loaded);
        EXPECT_EQ(p->bar()->contains(item.get()), c.loaded);
        // An item without its logo is not on the bar, so its x and caption in the table are only
        // placeholders and are not compared.
        if (!c.loaded) continue;
        EXPECT_DOUBLE_EQ(item->x(), c.x);
        EXPECT_DOUBLE_EQ(item->y(), 0);
        ASSERT_TRUE(item->caption());
        EXPECT_EQ(item->caption()->text(), c.caption);
        EXPECT_DOUBLE_EQ(item->caption()->boxWidth(), 67);
        EXPECT_DOUBLE_EQ(item->caption()->y(), 66);
        EXPECT_DOUBLE_EQ(item->holder()->width(), 64);
    }
    p->show_topCenter();
    EXPECT_DOUBLE_EQ(backdropBox(*p).width, 210);  // the gap still counts

    // A tap on a logo opens that app's store page.
    ASSERT_TRUE(support::tap(*p->appItemList[0]->holder()));
    advance(10);
    // Item 0 is the entry with id "c", and the id is used as the package name in the store
    // address.
    EXPECT_EQ(opened(), std::vector<std::string>{std::string(GOOGLE_DETAILS) + "c"});
}

TEST_F(PromotionTest, ANameWiderThanItsItemGetsASmallerSizeAndShowsWhole) {
    plant(R"({"apps":[{"index":1,"id":"a","name_en":"Alpha"},
                      {"index":2,"id":"b","name_en":"Dungeon Gate"},
                      {"index":3,"id":"c","name_en":"The Harbour Fort of the North"}]})",
          {"a", "b", "c"});
    auto p = load();
    ASSERT_EQ(p->appItemList.size(), 3u);
    struct Case {
        // The exact size of the middle name depends on the measured font, so 0 stands for a range
        // check instead of a fixed value. The short name keeps the full 11, and the longest ends
        // at 7, the smallest size expected here.
        double size;  // 0: smaller than 11, and the name fits
    } cases[] = {{11}, {0}, {7}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(p->appItemList[i]->appName);
        auto caption = p->appItemList[i]->caption();
        ASSERT_TRUE(caption);
        const rt::TextFormat& f = caption->format();
        EXPECT_DOUBLE_EQ(caption->boxWidth(), 67);
        if (cases[i].size > 0) {
            EXPECT_DOUBLE_EQ(f.size, cases[i].size);
            continue;
        }
        EXPECT_LT(f.size, 11);
        EXPECT_GT(f.size, 7);
        // Measures the text again with the font and size the caption ended up with, so the check
        // does not rely on the caption's own idea of its width.
        double w = rt::Runtime::get().host().measureText(caption->text(), rt::Font{f.font, f.size, f.bold, false});
        // The limit is the 67 of the box less 4, with 0.01 allowed for rounding. The lower bound
        // of 60 catches a size reduced further than needed: the name has to fill nearly the whole
        // width.
        EXPECT_LE(w, 63.01);
        EXPECT_GT(w, 60);
    }
}

// The index of an entry: a number or a text holding one; anything else, or a number no integer
// can hold, keeps the default place 1.
// A number follows the manifest's rules (truncated, wrapped to 32 bits: 1e300 is 0); anything
// that is no number keeps the first place.
TEST_F(PromotionTest, AnIndexFollowsTheNumberRulesAndANonNumberKeepsTheFirstPlace) {
    struct Case { rt::Json index; int want; };
    // A text is read like a leading integer: blanks are skipped and reading stops at the first
    // other character, so " -7x" gives -7, while "x" has no digits and leaves 1. Large values
    // wrap: 99999999999 - 23 * 4294967296 = 1215752191. 1e300 is a multiple of 2^32 and so becomes
    // 0, which is not the same as the default 1.
    const Case cases[] = {{3, 3}, {2.0, 2}, {"4", 4}, {1e300, 0}, {-1e300, 0}, {"x", 1}, {rt::Json::array(), 1},
                          {" -7x", -7}, {"99999999999", 1215752191}};
    for (const Case& c : cases) {
        // A new item for each case, so an expected 1 is the item's default and not a value left by
        // the case before.
        model::PromotionAppItem item;
        item.init({{"index", c.index}, {"id", "a"}});
        EXPECT_EQ(item.index, c.want) << c.index.dump();
    }
}

TEST_F(PromotionTest, CaptionsInChinaHaveNoFallbackToTheOtherName) {
    // Set before load(), so the entries are read with Chinese as the language. "a" has only an
    // English name and must end up with an empty caption, not "Alpha".
    language("zh-CN");
    plant(THREE, {"a", "b", "c"});
    auto p = load();
    EXPECT_EQ(p->appItemList[0]->appName, "丙");
    EXPECT_EQ(p->appItemList[1]->appName, "");
    EXPECT_EQ(p->appItemList[2]->appName, "乙");
}

TEST_F(PromotionTest, BottomAfterTopKeepsThePlaceAndAGivenYIsUsed) {
    plant(THREE, {"a", "b", "c"});
    auto p = load();
    p->show_topCenter();
    p->show_bottomCenter();
    // On a bar already shown, show_bottomCenter() does not move it: y stays 10 instead of going to
    // 390. A y passed to show_topCenter() does move a shown bar, as the next step checks.
    EXPECT_DOUBLE_EQ(p->bar()->y(), 10);
    p->show_topCenter(40);
    EXPECT_DOUBLE_EQ(p->bar()->y(), 40);
    p->hide();
    EXPECT_FALSE(p->shown());
}

TEST_F(PromotionTest, AListThatIsMissingBrokenOrWithoutAppsLeavesTheBarUnloaded) {
    struct Case {
        const char* what;
        const char* body;  // nullptr: no answer (connection refused)
    };
    // Four ways to have no usable list: no answer at all, text that does not parse, valid JSON
    // without "apps", and "apps" that is not an array. The result has to be the same for each of
    // them.
    const Case cases[] = {{"unreachable", nullptr}, {"no JSON", "{apps:"}, {"no apps", R"({"games":[]})"}, {"apps no list", R"({"apps":5})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the answer planted by the previous round, so each case starts from an unanswered
        // address whatever the order of the table.
        host().scriptedHttp().forget(listUrl());
        if (c.body) host().scriptedHttp().respondText(listUrl(), c.body);
        auto p = load();
        EXPECT_FALSE(p->loadJsonComplete);
        // Both show calls must do nothing on an unloaded bar: it does not count as shown, and no
        // backdrop is created.
        p->show_topCenter();
        p->show_bottomCenter();
        EXPECT_FALSE(p->shown());
        EXPECT_FALSE(p->backdrop());
    }
}

// The sequel prompts of the manifest loader.
struct SequelTest : EngageTest {
    // gtest builds a new fixture for each test, so each one starts with its own loader; the cases
    // within one test share it.
    std::shared_ptr<ads::ManifestUtil_IOS> loader = std::make_shared<ads::ManifestUtil_IOS>();
};

TEST_F(SequelTest, StartPromptNoPathFollowsTheForceAndYesNoBothSwitches) {
    struct Case {
        const char* what;
        bool onStart, force, both;
        bool asksAgain;
        bool opensOnNo;
    };
    // The force switch wins over yes-no-both: with both set, "No" brings the prompt back and opens
    // nothing. Yes-no-both counts only without force. With the start switch off, both are ignored
    // and "No" simply closes the prompt.
    const Case cases[] = {
        {"force: asks again", true, true, true, true, false},
        {"yes-no-both: opens on no", true, false, true, false, true},
        {"neither", true, false, false, false, false},
        {"off at start: no is no", false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::clearOpenedUrls();
        manifest().is_show_promotion_on_start = c.onStart;
        manifest().is_force_user_promotion = c.force;
        manifest().is_yes_no_both_promotion = c.both;
        manifest().promotion_app = "air.next";
        // With true the prompt opens on each round, although it has already been shown and even in
        // the case where the start switch is off. Without the argument it would appear once per
        // run only.
        loader->tryPromotion(true);
        ASSERT_TRUE(rt::Dialogs::isOpen());
        EXPECT_EQ(dialog().title, "Next Ironhold EN");
        EXPECT_EQ(dialog().buttons, (std::vector<std::string>{"No", "Yes"}));
        press("No");  // the answer itself takes 50 ms
        // Brackets the delay of the repeated prompt: 50 + 440 = 490 ms after the press nothing is
        // open yet, and the next 10 ms bring it to 500, when a forced prompt returns.
        advance(440);
        EXPECT_FALSE(rt::Dialogs::isOpen());
        advance(10);
        EXPECT_EQ(rt::Dialogs::isOpen(), c.asksAgain);
        EXPECT_EQ(opened(), c.opensOnNo ? std::vector<std::string>{std::string(GOOGLE_DETAILS) + "air.next"}
                                        : std::vector<std::string>{});
        // A repeated prompt left open, or answered with "No", would reach into the next case;
        // "Yes" ends the repetition. The page it opens is cleared at the start of the next round.
        if (rt::Dialogs::isOpen()) press("Yes");
    }
}

TEST_F(SequelTest, ForcedStartPromptComesBackAfterEveryNoUntilYes) {
    manifest().is_show_promotion_on_start = true;
    manifest().is_force_user_promotion = true;
    manifest().promotion_app = "air.next";
    loader->tryPromotion();
    // Four refusals in a row show that the repetition has no small limit. Each "No" closes the
    // prompt at once, and 500 ms later it is back.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(rt::Dialogs::isOpen());
        press("No");
        EXPECT_FALSE(rt::Dialogs::isOpen());
        advance(500);
    }
    press("Yes");
    // Twice the delay of the repeated prompt, so one still scheduled after "Yes" would have shown
    // up by now.
    advance(1000);
    EXPECT_FALSE(rt::Dialogs::isOpen());
    EXPECT_EQ(opened(), std::vector<std::string>{std::string(GOOGLE_DETAILS) + "air.next"});
    // Unforced, it shows once per run.
    loader->tryPromotion();
    EXPECT_FALSE(rt::Dialogs::isOpen());
}

TEST_F(SequelTest, PerCountryTargetReplacesBothFallbacksAndTheInGamePromptNeedsItsSwitch) {
    manifest().promotion_app = "air.start";
    manifest().promotion_app_gameing = "air.gameing";
    struct Case {
        const char* what;
        const char* byCountry;
        bool gameing;
        bool gameingOn;
        const char* title;
        std::vector<std::string> expected;
    };
    const std::string d = GOOGLE_DETAILS;
    // An empty country target means the fallback applies: promotion_app at the start,
    // promotion_app_gameing in the game. A filled one replaces either of them. A null title marks
    // the case where no prompt may open.
    const Case cases[] = {
        {"start, fallback", "", false, false, "Next Ironhold EN", {d + "air.start"}},
        {"start, per country", "air.ru", false, false, "Next Ironhold EN", {d + "air.ru"}},
        {"in game, fallback", "", true, true, "Try Our New Game !", {d + "air.gameing"}},
        {"in game, per country", "air.ru", true, true, "Try Our New Game !", {d + "air.ru"}},
        {"in game switched off", "air.ru", true, false, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::clearOpenedUrls();
        ads::ManifestUtil_IOS::cur_promotion_app_by_country = c.byCountry;
        manifest().is_show_promotion_on_gameing = c.gameingOn;
        // For the in-game prompt, true does not override the switch: with
        // is_show_promotion_on_gameing off, nothing opens. The start prompt opens here without its
        // switch having been set in this test.
        c.gameing ? loader->tryPromotion_gameing(true) : loader->tryPromotion(true);
        ASSERT_EQ(rt::Dialogs::isOpen(), c.title != nullptr);
        if (c.title) {
            EXPECT_EQ(dialog().title, c.title);
            EXPECT_EQ(dialog().message, "Continue to challenge the second part! <<Ironhold EN>>");
            press("Yes");
        }
        EXPECT_EQ(opened(), c.expected);
    }
}

TEST_F(SequelTest, InGamePromptTextsAndItsOwnSwitches) {
    manifest().is_show_promotion_on_gameing = true;
    manifest().is_yes_no_both_promotion_gameing = true;
    manifest().promotion_app_gameing = "air.g";
    manifest().sequel_app = "http://127.0.0.1:8377/cn/market/next.html";  // what China opens
    struct Case {
        const char* lang;
        const char* title;
        const char* message;
    };
    const Case cases[] = {
        {"zh-CN", "来继续挑战第二部吧! ", "来继续挑战第二部吧! <<铁牢CN>>"},
        {"zh-TW", "來繼續挑戰第二部吧! ", "來繼續挑戰第二部吧! <<鐵牢TW>>"},
        {"ru", "новый Ironhold RU", "Чтобы продолжать оспаривать вторую часть этого! <<Ironhold RU>>"},
        {"it", "Next Ironhold IT", "Per continuare a sfidare la seconda parte! <<Ironhold IT>>"},
    };
    // Only the number of opened pages is checked, not the address, because the target differs by
    // language: the manifest holds one for China and another for the rest.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        rt::clearOpenedUrls();
        language(c.lang);
        loader->tryPromotion_gameing(true);
        EXPECT_EQ(dialog().title, c.title);
        EXPECT_EQ(dialog().message, c.message);
        press("No");
        EXPECT_EQ(opened().size(), 1u);  // yes-no-both: "No" opens the page as well
    }
    language("zh-TW");
    loader->tryPromotion(true);
    // The start prompt joins the game's name and the word after it with a tab character, which is
    // part of the expected title.
    EXPECT_EQ(dialog().title, "鐵牢TW\t續集");
}

}  // namespace
}  // namespace engagetest
