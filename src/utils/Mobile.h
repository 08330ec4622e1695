#pragma once
// What kind of device this is, from the manufacturer text and the full-screen size.
namespace rt { class Stage; }

namespace utils {

struct Mobile {
    static constexpr unsigned iOS_MARGIN = 40;
    static constexpr unsigned iPHONE_RETINA_WIDTH = 640;
    static constexpr unsigned iPHONE_RETINA_HEIGHT = 960;
    static constexpr unsigned iPHONE5_RETINA_HEIGHT = 1136;
    static constexpr unsigned iPAD_WIDTH = 768;
    static constexpr unsigned iPAD_HEIGHT = 1024;
    static constexpr unsigned iPAD_RETINA_WIDTH = 1536;
    static constexpr unsigned iPAD_RETINA_HEIGHT = 2048;

    // Stores the stage for the screen tests (which answer false until then).
    static void init(rt::Stage* stage);
    static bool isAndroid();
    static bool isIOS();
    static bool isLandscapeMode();
    static bool isRetinaIOS();
    static bool isIpad();
    static bool isIphone5();
    static void resetForTest();

  private:
    static rt::Stage* stage_;
};

}  // namespace utils
