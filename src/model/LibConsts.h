#pragma once
// The app's global settings record: per-build settings written by GameApp at start, what Root
// detects, the live switches of the shell, and references to the app-wide objects.
#include <limits>
#include <memory>
#include <string>

namespace rt { class Stage; }
namespace app { class Root; }
namespace ads { struct AdManifest; }
namespace model {

class MyStatistics;
class PromotionUtil_IOS;

struct LibConsts {
    // References to app-wide objects.
    static rt::Stage* stage;
    static app::Root* root;
    static std::shared_ptr<MyStatistics> statistics;
    static std::shared_ptr<ads::AdManifest> manifest;
    static std::shared_ptr<PromotionUtil_IOS> promotion;

    // Platform and build settings.
    static std::string targetAppStore;
    static bool isIOS;
    static bool isIOS7;
    static std::string os_version;
    static bool isTablet;
    static bool isLandscape;
    static bool isDebug;
    static std::string app_version;
    static std::string SHARED_OBJECT_NAME;
    static std::string FLURRY_API_KEY_ANDROID;
    static std::string FLURRY_API_KEY_IOS;
    static std::string APP_NAME_EN;
    static std::string APP_NAME_CN;
    static std::string APP_NAME_TW;
    static std::string APP_NAME_RU;
    static std::string APP_NAME_IT;

    // Size and scale of the stage.
    static double WIDTH_FLA;
    static double HEIGHT_FLA;
    static double SCALE_Y_DEFAULT;
    static double SCALE_Y;

    // Timing and activity.
    static int SPLASH_TIME;
    static constexpr int INTERVAL_FULLSCREEN_BETWEEN_ACTIVATTE_DEACTIVATE = 120000;
    static bool isActvated;

    // Constants.
    static constexpr const char* TARGET_APP_STORE_AMAZON = "amazon";
    static constexpr const char* TARGET_APP_STORE_GOOGLE = "google";
    static constexpr const char* TARGET_APP_STORE_APPLE = "apple";
    static constexpr const char* TARGET_APP_STORE_SAMSUNG = "samsung";
    static constexpr double IOS_IPAD_RATE = 768.0 / 1024.0;

    // The outcome of the manifest load. Every write dispatches one "LOAD_MANIFEST_AD_OK"
    // event on the app-wide dispatcher with the value written as its params.
    static bool isLoadMinifestOk();
    static void setIsLoadMinifestOk(bool value);

    // Every field back to its start value (a fresh start in tests).
    static void resetForTest();

  private:
    static bool isLoadMinifestOk_;
};

}  // namespace model
