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
