// The hint, rate, video and share buttons through taps and the video events, and the stage
// picture for sharing.
#include <fstream>
#include <iterator>

#include "EngageFixture.h"
#include "ads/AdAdcolony.h"
#include "ane/share/ShareExtension.h"
#include "app/Classes.h"
#include "component_buttons/VideoBtn.h"
#include "rt/Library.h"
#include "utils/MyShare.h"

namespace engagetest {
namespace {

// No test here sets this address; it has to come out of the settings that the fixture leaves in
// place.
constexpr const char* WALK = "http://127.0.0.1:8377/walkthrough.html";

struct ButtonsTest : EngageTest {
    // The base goes first because it brings up the runtime and fresh settings. The registrations
    // must be done before place() is called, since it creates the buttons by symbol name.
    void SetUp() override {
        EngageTest::SetUp();
        component_buttons::registerClasses();
        component_shareBtn::registerClasses();
    }
    // Each object lands at the same point, (100,100). A test that places two buttons has to get
    // the first out of the way before it taps the second.
    rt::DisplayPtr place(const std::string& symbol) {
        auto b = rt::create(symbol);
        stage().addChild(b);
        b->setPosition(100, 100);
        return b;
    }
    // Plays the part of the video service: the event goes through the dispatcher shared by the
    // whole program, so buttons react without a real video. The tests check the result right after
    // the call, with no time advanced.
    static void announce(const char* type) {
        rt::Event e(type);
        ads::AdAdcolony::eventDispatcher().dispatchEvent(e);
    }
};

TEST_F(ButtonsTest, HintButtonOpensTheWalkthroughThenRestsForOneSecond) {
    auto hint = std::dynamic_pointer_cast<rt::InteractiveObject>(place("HintBtn"));
    ASSERT_TRUE(hint);
    ASSERT_TRUE(support::tap(*hint));
    advance(10);
    EXPECT_EQ(opened(), std::vector<std::string>{WALK});
    EXPECT_DOUBLE_EQ(hint->alpha(), 0.25);
    EXPECT_FALSE(hint->mouseEnabled);
    // The result of this tap is not asserted, unlike the others, because the button has its mouse
    // input switched off; the count of opened addresses below is what matters.
    support::tap(*hint);
    advance(10);
    EXPECT_EQ(opened().size(), 1u);  // the second press fell on a resting button
    advance(960);  // 990 ms after the press: still resting
    EXPECT_DOUBLE_EQ(hint->alpha(), 0.25);
    EXPECT_FALSE(hint->mouseEnabled);
    advance(20);
    EXPECT_DOUBLE_EQ(hint->alpha(), 1.0);
    EXPECT_TRUE(hint->mouseEnabled);
    ASSERT_TRUE(support::tap(*hint));
    advance(10);
    EXPECT_EQ(opened().size(), 2u);
}

TEST_F(ButtonsTest, RateAndShareButtonsRateAndShare) {
    // With this switch off, the rate button's action would open the more-games target instead of
    // the review page, as the rate test in LinksTest.cpp shows.
    manifest().is_enable_illegal_rate = true;
    auto rate = place("RateBtn");
    ASSERT_TRUE(rate->visible());
    ASSERT_TRUE(support::tap(*rate));
    advance(10);
    EXPECT_EQ(opened(), std::vector<std::string>{std::string(GOOGLE_DETAILS) + PACKAGE + "&reviewId=0"});

    // Both buttons stand at (100,100), so the first is hidden before the second is placed and
    // tapped.
    rate->setVisible(false);
    auto share = place("ShareBtn");
    ASSERT_TRUE(support::tap(*share));
    advance(10);
    auto calls = callsTo(ane::ShareExtension::EXTENSION_ID);
    // The fixture clears the call log after registering the extensions, so the one call found here
    // comes from the tap.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, "shareText");
}

TEST_F(ButtonsTest, VideoButtonBuiltAfterAllVideosWereUsedStartsHiddenAndShowsOnTheNextCachedVideo) {
    manifest().is_show_adcolony_video_icon_when_video_loaded = true;
    announce(ads::AdAdcolony::FINISH_ALL_PLAYABLE_TIMES);  // before the button exists
    auto video = std::dynamic_pointer_cast<component_buttons::VideoBtn>(place("VideoBtn"));
    ASSERT_TRUE(video);
    // The event was sent before this button could listen, so the fact has to be remembered outside
    // it. The button is hidden but may still be shown, which is why is_visible_able stays true and
    // the next cached video brings it up.
    EXPECT_FALSE(video->visible());
    EXPECT_TRUE(video->is_visible_able);
    announce(ads::AdAdcolony::INTERSTITIAL_CACHE_READY);
    EXPECT_TRUE(video->visible());

    // Now every video is used up: hidden for the rest of the run.
    announce(ads::AdAdcolony::FINISH_ALL_PLAYABLE_TIMES);
    EXPECT_FALSE(video->visible());
    // The same event received by a living button clears is_visible_able, and from then on a cached
    // video no longer shows it.
    EXPECT_FALSE(video->is_visible_able);
    announce(ads::AdAdcolony::INTERSTITIAL_CACHE_READY);
    EXPECT_FALSE(video->visible());
    // A press with no video ready does nothing.
    video->onClick();
    EXPECT_TRUE(opened().empty());
}

TEST_F(ButtonsTest, VideoFinishedHidesTheButtonAndOffersTheWalkthroughAsTheManifestSays) {
    struct Case {
        const char* what;
        bool loaded, playedOnce, byDefault, byDialog;
        bool visibleAfter;
        bool opensAtOnce;
        bool asks;
    };
    // In the first row both walkthrough switches are on and the default wins: the page opens with
    // no question. In the last row the loaded switch is off, so the button stays hidden although a
    // video was cached.
    const Case cases[] = {
        {"hide, walkthrough by default", true, true, true, true, false, true, false},
        {"keep, ask", true, false, false, true, true, false, true},
        {"nothing", true, false, false, false, true, false, false},
        {"not shown when loaded is off", false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one runtime, and opened addresses add up until cleared; without this a
        // row would see those of the row before.
        rt::clearOpenedUrls();
        manifest().is_show_adcolony_video_icon_when_video_loaded = c.loaded;
        manifest().is_hide_adcolony_video_icon_when_video_played_once = c.playedOnce;
        manifest().is_show_walkthrough_after_adcolony_video_finish_by_default = c.byDefault;
        manifest().is_show_walkthrough_after_adcolony_video_finish_by_dialog_choose = c.byDialog;
        auto video = place("VideoBtn");
        // The events follow the order of a real showing: cached, started, finished.
        announce(ads::AdAdcolony::INTERSTITIAL_CACHE_READY);
        announce(ads::AdAdcolony::INTERSTITIAL_PLAY_START);
        announce(ads::AdAdcolony::INTERSTITIAL_PLAY_FINISHED);
        EXPECT_EQ(video->visible(), c.visibleAfter);
        EXPECT_EQ(opened(), c.opensAtOnce ? std::vector<std::string>{WALK} : std::vector<std::string>{});
        EXPECT_EQ(rt::Dialogs::isOpen(), c.asks);
        if (c.asks) {
            EXPECT_EQ(dialog().title, "Walkthrough");
            // Answering also closes the question, so the next row starts with no dialog open.
            press("YES");
            EXPECT_EQ(opened(), std::vector<std::string>{WALK});
        }
        // The stage is shared by the rows as well, so each one takes its own button off again.
        stage().removeChild(video.get());
    }
}

TEST_F(ButtonsTest, DrawScreenWritesTheStageAsA500By700Jpeg) {
    // The picture is written to the documents folder, and the fixture's usual run has none, as the
    // next test relies on. The runtime is therefore started again with a temporary one.
    restart(platform::headless::HeadlessOptions{tempDir(), false});
    auto box = std::make_shared<rt::Shape>();
    box->setPainter(
        [](rt::Canvas& c) {
            c.setFill(rt::Color::rgb(0xff0000));
            // 240 of the stage's 480 units: the upper half is painted and the lower half left
            // empty.
            c.fillRect(0, 0, 800, 240);
        },
        rt::Rect{0, 0, 800, 240});
    stage().addChild(box);
    const std::string path = utils::MyShare::getInstance().drawScreen();
    ASSERT_EQ(path, tempDir() + "/image_for_share.jpg");
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF");  // a JPEG
    auto img = host().decodeImage(bytes);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 500);
    EXPECT_EQ(img->height, 700);
    // The top half is the red box; the bottom half, transparent, comes out over white.
    const std::uint32_t top = img->pixels[100 * 500 + 250], bottom = img->pixels[600 * 500 + 250];
    // Pixels are stored row by row, so 100 * 500 + 250 is the middle of row 100, in the red half,
    // and row 600 lies in the empty half. The limits 200 and 60 leave room for what JPEG
    // compression does to pure colours.
    EXPECT_GT((top >> 16) & 0xFF, 200u);
    EXPECT_LT((top >> 8) & 0xFF, 60u);
    // Blue tells the two apart: it is 0 in the red of the box and 255 in white.
    EXPECT_GT(bottom & 0xFF, 200u);
}

TEST_F(ButtonsTest, DrawScreenWithoutADocumentsFolderWritesNothing) {
    // The empty path is how a caller learns that there is no picture to share.
    EXPECT_EQ(utils::MyShare::getInstance().drawScreen(), "");
}

}  // namespace
}  // namespace engagetest
