/*
 * Shows the pause screen on frame 2 and, on a click, returns to idle and tells the parent game
 * clip to resume.
 */
#include "game/pauseMc.h"

#include <memory>

#include "game/Symbol2_1.h"

namespace game {

pauseMc::pauseMc() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] {
        stop();
        auto mc = getChildByName("MC");
        if (!mc) return;
        if (auto b = rt::as<rt::InteractiveObject>(mc)) b->buttonMode = true;
        // The listener removes itself on the first click, so each visit to frame 2 wires the
        // button once.
        auto id = std::make_shared<rt::ListenerId>(0);
        std::weak_ptr<rt::DisplayObject> weakSelf = weak_from_this(), weakMc = mc;
        *id = mc->addEventListener(rt::ev::Click, [weakSelf, weakMc, id](rt::Event&) {
            if (auto m = weakMc.lock()) m->removeEventListener(rt::ev::Click, *id);
            auto self = std::static_pointer_cast<pauseMc>(weakSelf.lock());
            if (!self) return;
            // Must precede soundreset, which reads the overlay's frame and would stay paused on
            // frame 2.
            self->gotoAndStop(1);
            if (auto g = rt::as<Symbol2_1>(self->parent())) g->soundreset();
        });
    });
}

}  // namespace game
