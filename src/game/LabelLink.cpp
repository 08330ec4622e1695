/*
 * Turns a clip into a button that looks up the running game clip at each tap.
 */
#include "game/LabelLink.h"

#include "game/Symbol2_1.h"

namespace game {

LabelLink::LabelLink(std::string label) : label_(std::move(label)) {
    buttonMode = true;
    mouseChildren = false;
    addEventListener(rt::ev::Click, [this](rt::Event&) {
        if (auto g = gameClip()) g->gotoAndStop(label_);
    });
}

}  // namespace game
