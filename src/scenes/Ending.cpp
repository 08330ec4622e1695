#include "scenes/Ending.h"

#include "game/Symbol2_1.h"
#include "rt/Store.h"

namespace scenes {

sdkccopy3_313::sdkccopy3_313() {
    script(1, [this] {
        stop();
        if (flag("D4_move")) gotoAndPlay(2);
    });
    script(2, [] { blockInput(); });
    // From its first visible frame the ending covers the whole stage: it goes over the screen
    // furniture (buttons, inventory, arrows), so nothing beneath shows or answers a tap. (Frame
    // 2 may come while the view is still being built, which places the furniture on top.)
    script(3, [this] {
        if (auto* holder = parent()) holder->setChildIndex(this, holder->numChildren() - 1);
    });
    script(55, [this] {
        stop();
        unblockInput();
        if (auto* g = game()) {
            g->removel();
            g->store().clear();
        } else {
            rt::SharedObject::getLocal("abcd")->clear();
        }
        after(500, [] { gotoView("cong"); });
    });
}

}  // namespace scenes
