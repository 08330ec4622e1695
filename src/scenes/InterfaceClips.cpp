/*
 * Small frame scripts set up how interface pictures look and take the pointer; just the
 * information panel moves between frames in answer to taps.
 */
#include "scenes/InterfaceClips.h"

#include "game/Data.h"

namespace scenes {

LanguagePicture::LanguagePicture() {
    script(1, [this] {
        stop();
        int n = game::Data::langvar;
        // The limit is this picture's own length: language 5 in a picture of 4 frames shows frame
        // 1.
        gotoAndStop((n >= 1 && n <= totalFrames()) ? n : 1);
    });
}

Symbol50_144::Symbol50_144() {
    script(1, [this] { buttonMode = true; });
}

_124141copy_235::_124141copy_235() {
    script(1, [this] {
        stop();
        buttonMode = true;
    });
}

sprite1023_431::sprite1023_431() {
    script(1, [this] {
        stop();
        mouseEnabled = false;
        // mouseEnabled covers the clip itself only; without this its children would still catch
        // taps.
        mouseChildren = false;
    });
}

Symbol7copy16_238::Symbol7copy16_238() {
    script(1, [this] {
        stop();
        onTap("infrm_btn", [this](const std::string&) { infrm_fun(); });
    });
    script(2, [this] {
        stop();
        onTap("cl_btn", [this](const std::string&) { cls_fun(); });
    });
}

void Symbol7copy16_238::infrm_fun() { gotoAndStop(2); }
void Symbol7copy16_238::cls_fun() { gotoAndStop(1); }

StillPart::StillPart() {
    script(1, [this] { stop(); });
}

}  // namespace scenes
