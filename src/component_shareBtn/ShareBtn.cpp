/*
 * Sets itself up from a script on frame 1; that script may run again, so it adds the click
 * listener only when there is none.
 */
#include "component_shareBtn/ShareBtn.h"

#include "utils/ShareUtil.h"

namespace component_shareBtn {

ShareBtn::ShareBtn() {
    addFrameScript(1, [this] {
        stop();
        buttonMode = true;
        if (!hasEventListener(rt::ev::Click))
            addEventListener(rt::ev::Click, [](rt::Event&) { utils::ShareUtil::share_1(); });
    });
}

}  // namespace component_shareBtn
