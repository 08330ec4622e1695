// Device detection from the runtime's texts: model ids, weak devices, platform codes, screens.
#include <gtest/gtest.h>

#include "rt/Device.h"
#include "rt/Stage.h"
#include "utils/DeviceUtil.h"
#include "utils/Mobile.h"

namespace {

// rt::device() hands out one shared record that the tests overwrite, so it is saved first and put
// back afterwards. Mobile is reset too, or its init would carry over into ScreenTestsNeedInit.
class DeviceTexts : public ::testing::Test {
  protected:
    void SetUp() override { saved_ = rt::device(); }
    void TearDown() override {
        rt::device() = saved_;
        utils::Mobile::resetForTest();
    }
    rt::DeviceInfo saved_;
};

// One device text with the answers expected from isIpad, isLowAppleProduct and getDevice, in that
// order.
struct ModelCase {
    const char* os;
    bool ipad;
    bool low;
    const char* device;
};

TEST_F(DeviceTexts, ModelIdsGiveTabletWeaknessAndDevice) {
    // The text must begin with "iPhone OS", on tablets as well, and the model id after the version
    // decides. "iPhone 7.0.4 iPad3,4" lacks the "OS", so it is neither a tablet nor a known model.
    // The device name is not simply the id: weak models and iPads keep a number, while iPhone5,2
    // and iPod5,1 give just the family.
    const ModelCase cases[] = {
        {"iPhone OS 7.0.4 iPad2,5", true, true, "iPad2"},
        {"iPhone OS 7.0.4 iPhone5,2", false, false, "iPhone"},
        // The full id comes before its family prefix in the table.
        {"iPhone OS 7.0.4 iPhone1,1", false, true, "iPhone1,1"},
        // Only one character of the generation is read: "10" reads as 1.
        {"iPhone OS 7.0.4 iPhone10,3", false, true, "iPhone1"},
        {"iPhone OS 7.0.4 iPad3,4", true, false, "iPad3"},
        {"iPhone OS 6.1 iPhone4,1", false, false, "iPhone4"},
        {"iPhone OS 6.1 iPhone3,1", false, true, "iPhone3"},
        {"iPhone OS 6.1 iPod4,1", false, true, "iPod4,1"},
        {"iPhone OS 7.0 iPod5,1", false, false, "iPod"},
        {"iPhone OS 7.0 iPad4,1", true, false, "iPad4"},
        // Not an iOS text: every other device counts as weak, and no model is known.
        {"Linux 3.4.0", false, true, "unknown"},
        {"iPhone OS 7.0.4", false, true, "unknown"},
        {"iPhone 7.0.4 iPad3,4", false, true, "unknown"},
        {"", false, true, "unknown"},
    };
    for (const auto& c : cases) {
        rt::device().os = c.os;
        EXPECT_EQ(utils::DeviceUtil::isIpad(), c.ipad) << c.os;
        EXPECT_EQ(utils::DeviceUtil::isLowAppleProduct(), c.low) << c.os;
        EXPECT_EQ(utils::DeviceUtil::getDevice(), c.device) << c.os;
    }
}

// Two separate sources are tested side by side: DeviceUtil goes by the version text and Mobile by
// the manufacturer.
TEST_F(DeviceTexts, PlatformCodesAndManufacturer) {
    struct Case {
        const char* version;
        const char* manufacturer;
        // The first three answers are DeviceUtil's and the last two are Mobile's. In the last case
        // "ios" in small letters does not count as iOS for Mobile.
        bool ios, android, mac, mobileIos, mobileAndroid;
    } const cases[] = {
        {"IOS 1.0.0", "Apple iOS", true, false, false, true, false},
        {"AND 1.0.0", "Android Linux", false, true, false, false, true},
        {"MAC 1.0.0", "Apple Mac OS", false, false, true, false, false},
        {"LNX 1.0.0", "Linux desktop", false, false, false, false, false},
        // The code must stand at the start.
        {"XIOS 1.0", "ios", false, false, false, false, false},
    };
    for (const auto& c : cases) {
        rt::device().version = c.version;
        rt::device().manufacturer = c.manufacturer;
        EXPECT_EQ(utils::DeviceUtil::isIOS(), c.ios) << c.version;
        EXPECT_EQ(utils::DeviceUtil::isAndroid(), c.android) << c.version;
        EXPECT_EQ(utils::DeviceUtil::isMac(), c.mac) << c.version;
        EXPECT_EQ(utils::Mobile::isIOS(), c.mobileIos) << c.manufacturer;
        EXPECT_EQ(utils::Mobile::isAndroid(), c.mobileAndroid) << c.manufacturer;
    }
}

TEST_F(DeviceTexts, ScreenTestsOfIosDevices) {
    struct Case {
        int w, h;
        // Landscape means wider than high. The other three answers hold in both orientations:
        // 1136x640 and 640x1136 are both an iPhone 5. Retina and iPad are independent, since
        // 1024x768 is an iPad without retina and 960x640 is retina without being an iPad.
        bool landscape, retina, ipad, iphone5;
    } const cases[] = {
        {2048, 1536, true, true, true, false},   // iPad retina, landscape
        {1024, 768, true, false, true, false},   // iPad
        {1136, 640, true, true, false, true},    // iPhone 5
        {960, 640, true, true, false, false},    // iPhone 4
        {640, 1136, false, true, false, true},   // iPhone 5, portrait
        {768, 1024, false, false, true, false},  // iPad, portrait
        {480, 320, true, false, false, false},
    };
    rt::Stage stage;
    // Without this call the screen tests answer false, as ScreenTestsNeedInit shows.
    utils::Mobile::init(&stage);
    rt::device().manufacturer = "Apple iOS";
    for (const auto& c : cases) {
        rt::device().screenWidth = c.w;
        rt::device().screenHeight = c.h;
        EXPECT_EQ(utils::Mobile::isLandscapeMode(), c.landscape) << c.w << "x" << c.h;
        EXPECT_EQ(utils::Mobile::isRetinaIOS(), c.retina) << c.w << "x" << c.h;
        EXPECT_EQ(utils::Mobile::isIpad(), c.ipad) << c.w << "x" << c.h;
        EXPECT_EQ(utils::Mobile::isIphone5(), c.iphone5) << c.w << "x" << c.h;
    }
    // Not iOS: the iOS screen tests answer false whatever the size.
    rt::device().manufacturer = "Android Linux";
    // The size of the first case, which was retina and iPad there, so only the manufacturer can
    // turn the answers to false.
    rt::device().screenWidth = 2048;
    rt::device().screenHeight = 1536;
    EXPECT_FALSE(utils::Mobile::isRetinaIOS());
    EXPECT_FALSE(utils::Mobile::isIpad());
}

TEST_F(DeviceTexts, ScreenTestsNeedInit) {
    rt::device().manufacturer = "Apple iOS";
    // Size and manufacturer would give landscape and iPad after init, so the false answers come
    // from the missing call alone.
    rt::device().screenWidth = 2048;
    rt::device().screenHeight = 1536;
    EXPECT_FALSE(utils::Mobile::isLandscapeMode());
    EXPECT_FALSE(utils::Mobile::isIpad());
}

}  // namespace
