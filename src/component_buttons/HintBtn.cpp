/*
 * A press disables and fades the button before calling ShareUtil, and a delayed call undoes both;
 * mouseEnabled also serves as the guard against a second press.
 */
#include "component_buttons/HintBtn.h"

#include <memory>

#include "rt/Time.h"
#include "utils/ShareUtil.h"

namespace component_buttons {

HintBtn::HintBtn() {
    buttonMode = true;
    addEventListener(rt::ev::Click, [this](rt::Event&) { onClick(); });
}

void HintBtn::onClick() {
    if (!mouseEnabled) return;
    mouseEnabled = false;
    setAlpha(PRESSED_ALPHA);
    utils::ShareUtil::walkthrough();
    // Weak, so the timer does not keep a removed button alive.
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    rt::delay(PAUSE_MS, [self] {
        auto s = std::static_pointer_cast<HintBtn>(self.lock());
        if (!s) return;
        s->mouseEnabled = true;
        s->setAlpha(1);
    }, self);
}

}  // namespace component_buttons
