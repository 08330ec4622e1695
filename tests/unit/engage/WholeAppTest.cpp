// The whole app on the stand-ins with the sample server's files planted on the scripted
// network: the promotion bar follows the title, the buttons stand in their views.
#include <fstream>
#include <iterator>

#include "EngageFixture.h"
#include "app/GameApp.h"
#include "boot/Session.h"
#include "game/Symbol2_1.h"
#include "model/promotion/PromotionUtil_IOS.h"
#include "rt/MovieClip.h"
#include "rt/Runtime.h"
#include "support/Headless.h"
#include "support/Must.h"

namespace engagetest {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct WholeAppTest : EngageTest {
    void SetUp() override {
        EngageTest::SetUp();
        platform::headless::HeadlessOptions opts;
        opts.realHttp = false;
        restart(opts);
        const std::string src = std::string(IRONHOLD_SOURCE_DIR) + "/server/public/project/";
        const std::string base = "http://127.0.0.1:8377/public/project/";
        auto& http = host().scriptedHttp();
        http.respondText(base + "android/config/" + PACKAGE + ".manifest.json",
                         readFile(src + "android/config/" + PACKAGE + ".manifest.json"));
        const std::string list = "android/promotion/" + std::string(PACKAGE) + ".json";
        http.respondText(base + list, readFile(src + list));
        for (const char* id : {"air.com.cellblockstudio.ironhold3", "air.com.cellblockstudio.dungeongate",
                               "air.com.cellblockstudio.harbourfort"}) {
            const std::string logo = "logo/" + std::string(id) + "/72.png";
            http.respondText(base + logo, readFile(src + logo));
        }
        language("en");
        boot::GameOptions o;
        o.configPath = std::string(IRONHOLD_SOURCE_DIR) + "/config/build.json";
        game = boot::launchGame(o);
    }
    void TearDown() override {
        game.reset();
        EngageTest::TearDown();
    }
    std::shared_ptr<app::GameApp> game;
};

TEST_F(WholeAppTest, PromotionBarStandsOnTheTitleOnceLoadedAndLeavesItDuringPlay) {
    advance(1000);
    auto promotion = model::LibConsts::promotion;
    ASSERT_TRUE(promotion);
    ASSERT_TRUE(promotion->loadJsonComplete);
    EXPECT_FALSE(promotion->shown());  // the splash is still up
    advance(5000);
    game::Symbol2_1* clip = game::gameClip();
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->currentFrame(), clip->frameOfLabel("start"));
    ASSERT_TRUE(promotion->shown());
    EXPECT_DOUBLE_EQ(promotion->bar()->x(), 295);
    EXPECT_DOUBLE_EQ(promotion->bar()->y(), 10);
    EXPECT_EQ(promotion->bar()->numChildren(), 4);  // the backdrop and three logos
    auto rate = clip->getChildByName("RateBtn");
    ASSERT_TRUE(rate);
    EXPECT_FALSE(rate->visible());  // the sample manifest leaves rating off

    clip->gotoAndStop("game");
    advance(250);
    EXPECT_FALSE(promotion->shown());
    auto hint = clip->getChildByName("HintBtn");
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->visible());
    auto video = clip->getChildByName("VideoBtn");
    ASSERT_TRUE(video);
    // The stand-in network cached a video during the splash: the button built now shows it.
    EXPECT_TRUE(video->visible());

    clip->gotoAndStop("start");
    advance(250);
    EXPECT_TRUE(promotion->shown());
}

TEST_F(WholeAppTest, TheTitlesInformationButtonAndPanelStandClearOfThePromotionBar) {
    advance(6000);
    // The stand-in network's first interstitial goes first, as a player would close it.
    if (auto ad = rt::Runtime::get().overlay().child<rt::Sprite>("testAdInterstitial")) {
        ASSERT_TRUE(support::tap(support::must(ad->getChildByName("close"), "close")));
        advance(100);
    }
    auto promotion = model::LibConsts::promotion;
    ASSERT_TRUE(promotion && promotion->shown());
    game::Symbol2_1* clip = game::gameClip();
    ASSERT_TRUE(clip);
    auto info = std::dynamic_pointer_cast<rt::MovieClip>(clip->getChildByName("Symbol7copy16_238"));
    ASSERT_TRUE(info);
    const rt::Rect bar = promotion->bar()->getBounds();
    auto button = info->getChildByName("infrm_btn");
    ASSERT_TRUE(button);
    const rt::Rect b = button->getBounds();
    EXPECT_FALSE(b.intersects(bar)) << "the bar covers the information button";
    // A tap at the middle of the button's picture opens the panel, which opens clear of the bar.
    support::tapAt(b.x + b.width / 2, b.y + b.height / 2);
    advance(50);
    ASSERT_EQ(info->currentFrame(), 2);
    EXPECT_FALSE(info->getBounds().intersects(bar)) << "the panel opens under the bar";
    auto close = info->getChildByName("cl_btn");
    ASSERT_TRUE(close);
    const rt::Rect c = close->getBounds();
    support::tapAt(c.x + c.width / 2, c.y + c.height / 2);
    advance(50);
    EXPECT_EQ(info->currentFrame(), 1);
}

}  // namespace
}  // namespace engagetest
