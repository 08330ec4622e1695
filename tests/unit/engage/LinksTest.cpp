// Store links, the store page of another app, the more-games target, the review page and the
// social share pages: every address exactly as opened.
#include "EngageFixture.h"
#include "ads/ManifestUtil_IOS.h"
#include "utils/ShareUtil.h"

namespace engagetest {
namespace {

using model::GameURLs;
using model::LibConsts;
using utils::ShareUtil;

using LinksTest = EngageTest;

TEST_F(LinksTest, EveryLinkFormIsBuiltAsItStandsWithoutEncoding) {
    GameURLs::APPLE_APP_ID = "123456789";
    GameURLs::PLAY_APP_ID = "air.a b&c";  // kept as it is: nothing is encoded
    struct Case {
        const char* what;
        bool ios7;
        // A plain function pointer without parameters. Builders that take an argument, or have one
        // with a default, do not convert to it, so the table wraps those in lambdas that capture
        // nothing.
        std::string (*build)();
        const char* expected;
    };
    // The market row passes its own id, "42", and must not show the 123456789 set above: that
    // builder links to another app. The flag picks between the two iOS review addresses.
    const Case cases[] = {
        {"product", false, &GameURLs::getIosAppStoreProductUrl, "https://itunes.apple.com/app/id123456789?mt=8"},
        {"review ios7", true, &GameURLs::getIosAppStoreReviewUrl, "itms-apps://itunes.apple.com/app/id123456789?at=11lCk7"},
        {"review legacy", false, &GameURLs::getIosAppStoreReviewUrl,
         "itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews?onlyLatestVersion=false&type="
         "Purple+Software&id=123456789"},
        {"google details", false, [] { return GameURLs::getGooglePlayProductUrl(); },
         "https://play.google.com/store/apps/details?id=air.a b&c"},
        {"google review", false, &GameURLs::getGooglePlayReviewUrl,
         "https://play.google.com/store/apps/details?id=air.a b&c&reviewId=0"},
        {"amazon", false, &GameURLs::getAmazonAppStoreReviewUrl, "http://www.amazon.com/gp/mas/dl/android?p=air.a b&c"},
        {"samsung", false, [] { return GameURLs::getSamsungAppStoreReviewUrl(); }, "samsungapps://ProductDetail/air.a b&c"},
        {"market ios", false, [] { return GameURLs::getIosAppStoreMarketUrl("42"); },
         "https://itunes.apple.com/app/id42?ls=1&mt=8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for each row, so the true of the second row does not carry over into the legacy row
        // after it.
        LibConsts::isIOS7 = c.ios7;
        EXPECT_EQ(c.build(), c.expected);
    }
}

TEST_F(LinksTest, GotoMarketOpensTheStorePageOfThePlatformStoreOrTheChinaMarket) {
    struct Case {
        const char* what;
        bool ios;
        const char* lang;
        const char* store;
        const char* sequel;
        // A list rather than one address, so that a row can also expect nothing to be opened.
        std::vector<std::string> expected;
    };
    // The rows show which condition comes first. iOS goes to the App Store even with a Chinese
    // language and a sequel address. Off iOS, a Chinese language sends the player to the sequel
    // address whatever the store. After that the store decides, and an unknown one such as "china"
    // falls back to Google Play.
    const Case cases[] = {
        {"ios", true, "en", "google", "", {"https://itunes.apple.com/app/idair.x?ls=1&mt=8"}},
        {"ios in china still the app store", true, "zh-CN", "google", "http://m/cn", {"https://itunes.apple.com/app/idair.x?ls=1&mt=8"}},
        {"google", false, "en", "google", "", {std::string(GOOGLE_DETAILS) + "air.x"}},
        {"amazon", false, "en", "amazon", "", {"http://www.amazon.com/gp/mas/dl/android?p=air.x"}},
        {"samsung", false, "ru", "samsung", "", {"samsungapps://ProductDetail/air.x"}},
        {"other store", false, "en", "china", "", {std::string(GOOGLE_DETAILS) + "air.x"}},
        {"android in china: the sequel address", false, "zh-CN", "google", "http://127.0.0.1:8377/cn/market/a.html",
         {"http://127.0.0.1:8377/cn/market/a.html"}},
        {"china without a sequel address opens nothing", false, "zh-CN", "google", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::clearOpenedUrls();
        LibConsts::isIOS = c.ios;
        // The device language is what marks a player as being in China here; there is no separate
        // country setting in the table.
        language(c.lang);
        LibConsts::targetAppStore = c.store;
        manifest().sequel_app = c.sequel;
        // The given id ends up in the address unchecked in form: on iOS "id" and "air.x" simply
        // join to "idair.x".
        ShareUtil::gotoMarket("air.x");
        EXPECT_EQ(opened(), c.expected);
    }
}

TEST_F(LinksTest, MoreGamesFollowsThePerCountryValueFirstThenTheSwitches) {
    struct Case {
        const char* what;
        // Goes into a static of ManifestUtil_IOS, not into the manifest record like the other
        // settings.
        const char* byCountry;
        bool allApps;
        bool targetOne;
        const char* store;
        std::string expected;
    };
    // Two different addresses, so the result tells which of the switches was followed.
    const std::string all = "http://all", one = "http://one";
    // The first two rows have both switches on and the per-country value still wins. A value
    // starting with "air." is made into a store link, a web address is opened unchanged. With the
    // value empty, all-apps counts on google: the same two switches on apple lead to the
    // target-one address. A store with no address of its own, such as "china", ends at this game's
    // own page.
    const Case cases[] = {
        {"air. value: its store page", "air.other.game", true, true, "google", std::string(GOOGLE_DETAILS) + "air.other.game"},
        {"web value: opened as it is", "http://promo/page", true, true, "amazon", "http://promo/page"},
        {"all apps on google", "", true, true, "google", all},
        {"all apps ignored off google", "", true, true, "apple", one},
        {"target one, google", "", false, true, "google", one},
        {"target one, amazon", "", false, true, "amazon", "http://www.amazon.com/gp/mas/dl/android?p=air.am"},
        {"target one, samsung", "", false, true, "samsung", "samsungapps://ProductDetail/air.sa"},
        {"target one, other", "", false, true, "china", std::string(GOOGLE_DETAILS) + PACKAGE},
        {"neither, apple", "", false, false, "apple", all},
        {"neither, amazon", "", false, false, "amazon", "http://www.amazon.com/gp/mas/dl/android?p=air.am"},
        {"neither, other", "", false, false, "china", std::string(GOOGLE_DETAILS) + PACKAGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::clearOpenedUrls();
        // Written in each row, also when empty: a value left from the first rows would take
        // precedence in all the later ones.
        ads::ManifestUtil_IOS::cur_promotion_app_by_country = c.byCountry;
        manifest().is_moregame_linkto_all_apps = c.allApps;
        manifest().is_moregame_target_one = c.targetOne;
        manifest().url_allgame = all;
        manifest().url_moregame = one;
        // The Amazon and Samsung settings are package names from which a store link is built,
        // while the two above are complete addresses opened as they are.
        manifest().url_moregame_amazon = "air.am";
        manifest().url_moregame_samsung = "air.sa";
        LibConsts::targetAppStore = c.store;
        ShareUtil::MOREGAMES();
        // Each combination has to open exactly one address; a second one would fail the comparison
        // too.
        EXPECT_EQ(opened(), std::vector<std::string>{c.expected});
    }
}

TEST_F(LinksTest, RateOpensTheReviewPageOfTheStoreOnlyWhenRatingIsOn) {
    GameURLs::APPLE_APP_ID = "77";
    struct Case {
        const char* what;
        bool enabled;
        bool ios;
        bool ios7;
        const char* store;
        std::string expected;
    };
    // With rating off the call still opens a page, the all-games one. With it on, iOS uses the
    // Apple id 77 and the isIOS7 flag picks the form of the address; elsewhere the store decides,
    // and an unknown store gets the Google review page with its "&reviewId=0".
    const Case cases[] = {
        {"off: the more-games target", false, false, false, "google", "http://all"},
        {"google", true, false, false, "google", std::string(GOOGLE_DETAILS) + PACKAGE + "&reviewId=0"},
        {"amazon", true, false, false, "amazon", std::string("http://www.amazon.com/gp/mas/dl/android?p=") + PACKAGE},
        {"samsung", true, false, false, "samsung", std::string("samsungapps://ProductDetail/") + PACKAGE},
        {"other", true, false, false, "china", std::string(GOOGLE_DETAILS) + PACKAGE + "&reviewId=0"},
        {"ios 7", true, true, true, "apple", "itms-apps://itunes.apple.com/app/id77?at=11lCk7"},
        {"ios 6", true, true, false, "apple",
         "itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews?onlyLatestVersion=false&type="
         "Purple+Software&id=77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::clearOpenedUrls();
        manifest().is_enable_illegal_rate = c.enabled;
        manifest().url_allgame = "http://all";
        LibConsts::isIOS = c.ios;
        LibConsts::isIOS7 = c.ios7;
        LibConsts::targetAppStore = c.store;
        ShareUtil::rate();
        EXPECT_EQ(opened(), std::vector<std::string>{c.expected});
    }
}

TEST_F(LinksTest, SocialSharePagesCarryTheOwnPage) {
    // The fixture sets the game's Play id to PACKAGE, so this is the page that each share link has
    // to carry.
    const std::string own = std::string(GOOGLE_DETAILS) + PACKAGE;
    struct Case {
        const char* what;
        const char* lang;
        // The share functions have the same signature, so the table can hold them directly; the
        // text is converted to a string at the call.
        void (*share)(const std::string&);
        const char* text;
        std::string expected;
    };
    // Texts go in unencoded: "hi there" keeps its space. An empty text drops the whole "&title="
    // part of the Weibo address instead of leaving it blank. The last two rows call the general
    // share, which picks the site by language: zh-CN goes to Weibo and "it" to Facebook, where the
    // text "x" is left out.
    const Case cases[] = {
        {"facebook ignores the text", "en", &ShareUtil::shareOnFacebook, "hi", "https://www.facebook.com/sharer/sharer.php?u=" + own},
        {"twitter", "en", &ShareUtil::shareOnTwitter, "hi there", "https://twitter.com/share?text=hi there&url=" + own},
        {"weibo with a text", "en", &ShareUtil::shareOnWeibo, "t", "http://service.weibo.com/share/share.php?appkey=&url=" + own + "&title=t"},
        {"weibo without", "en", &ShareUtil::shareOnWeibo, "", "http://service.weibo.com/share/share.php?appkey=&url=" + own},
        {"share in china is weibo", "zh-CN", &ShareUtil::share, "", "http://service.weibo.com/share/share.php?appkey=&url=" + own},
        {"share elsewhere is facebook", "it", &ShareUtil::share, "x", "https://www.facebook.com/sharer/sharer.php?u=" + own},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::clearOpenedUrls();
        // Has to be set before the call, because the general share chooses its site from it. The
        // rows that name a site directly run in English.
        language(c.lang);
        c.share(c.text);
        EXPECT_EQ(opened(), std::vector<std::string>{c.expected});
    }
}

}  // namespace
}  // namespace engagetest
