/*
 * Tells devices apart by looking for a word in the manufacturer text and comparing the full-screen
 * size with known pixel sizes. The stage is only tested for null and never read: until init stores
 * one, the size tests answer false, while isAndroid and isIOS work without it.
 */
#include "utils/Mobile.h"

#include "rt/Device.h"
#include "app/RegisterReset.h"

namespace utils {

rt::Stage* Mobile::stage_ = nullptr;

namespace {
unsigned screenW() { return static_cast<unsigned>(rt::device().screenWidth); }
unsigned screenH() { return static_cast<unsigned>(rt::device().screenHeight); }
}  // namespace

void Mobile::init(rt::Stage* stage) { stage_ = stage; }

bool Mobile::isAndroid() { return rt::device().manufacturer.find("Android") != std::string::npos; }

bool Mobile::isIOS() { return rt::device().manufacturer.find("iOS") != std::string::npos; }

// A square screen counts as portrait, since the width must be strictly larger.
bool Mobile::isLandscapeMode() { return stage_ && screenW() > screenH(); }

bool Mobile::isRetinaIOS() {
    if (!stage_ || !isIOS()) return false;
    unsigned w = screenW(), h = screenH();
    // The long sides are compared in landscape and the short ones in portrait. A portrait screen
    // of 640 by 1136 matches through its width, so the portrait list needs no third entry.
    if (isLandscapeMode()) {
        for (unsigned v : {iPHONE_RETINA_HEIGHT, iPHONE5_RETINA_HEIGHT, iPAD_RETINA_HEIGHT})
            if (w == v || h == v) return true;
        return false;
    }
    for (unsigned v : {iPHONE_RETINA_WIDTH, iPAD_RETINA_WIDTH})
        if (w == v || h == v) return true;
    return false;
}

bool Mobile::isIpad() {
    if (!stage_ || !isIOS()) return false;
    unsigned w = screenW(), h = screenH();
    if (isLandscapeMode()) return w == iPAD_HEIGHT || h == iPAD_HEIGHT || w == iPAD_RETINA_HEIGHT || h == iPAD_RETINA_HEIGHT;
    return w == iPAD_WIDTH || h == iPAD_WIDTH || w == iPAD_RETINA_WIDTH || h == iPAD_RETINA_WIDTH;
}

bool Mobile::isIphone5() {
    if (!stage_ || !isIOS()) return false;
    // Only the long side is tested: the width in landscape, the height in portrait.
    return isLandscapeMode() ? screenW() == iPHONE5_RETINA_HEIGHT : screenH() == iPHONE5_RETINA_HEIGHT;
}

void Mobile::resetForTest() { stage_ = nullptr; }

namespace {
IRONHOLD_REGISTER_RESET(&Mobile::resetForTest)
}  // namespace

}  // namespace utils
