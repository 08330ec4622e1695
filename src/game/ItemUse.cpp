// Using items: press a slot, drag it onto a target of the view, release; or open the item's
// close-up. A release tries the rule table in order; a miss sends the item back to its slot.
#include <cstdlib>

#include "game/Data.h"
#include "game/ItemRules.h"
#include "game/containermc.h"
#include "game/Symbol2_1.h"
#include "rt/Format.h"
#include "rt/Log.h"
#include "rt/Text.h"

namespace game {

// A slot whose item has a close-up jumps there; the others start a drag. clicked blocks a second
// press until it is cleared, and globalMc keeps the slot alive for the release.
void Symbol2_1::downFun(containermc& pressed) {
    if (clicked) return;
    globalMc = std::static_pointer_cast<containermc>(pressed.shared_from_this());
    clicked = true;
    // The last child is drawn on top, so the pressed slot passes over its neighbours.
    if (auto c = column()) c->setChildIndex(&pressed, c->numChildren() - 1);
    const char* closeUp = closeUpOf(pressed.strName);
    std::string view = currentLabel();
    if (closeUp) {
        if (rt::startsWith(view, "iner")) return;  // already in an item close-up: nothing happens
        lastFrame = view;
        pressed.setVisible(false);
        lastobj = pressed.name();
        go(closeUp);
        return;
    }
    pressed.startDrag();
}

void Symbol2_1::upFun() {
    if (!clicked) return;
    auto item = globalMc;
    clicked = false;
    if (!item) return;
    item->stopDrag();
    const std::string& name = item->name();
    const char* end = nullptr;
    // The number follows a one-letter prefix and must fill the rest of the name: "i7" gives 7,
    // while "i7x" leaves end short of the terminator and is refused.
    long long n = name.size() > 1 ? rt::parseInteger(name.c_str() + 1, &end) : 0;
    if (n < 1 || n > kSlotCount || !end || *end) {
        rt::logLine("inventory: released an object that is no slot: " + name);
        return;
    }
    // The rules must run before the slot goes home, because the hit test needs the place where it
    // was dropped.
    bool used = tryRules(*item);
    if (static_cast<std::size_t>(n) < posXarray.size()) {
        item->setX(posXarray[n]);
        item->setY(posYarray[n]);
    }
    // Measured with the released slot back in its place.
    if (used) keepColumnInRange();
}

bool Symbol2_1::tryRules(containermc& item) {
    const std::string view = currentLabel();
    const int slotNumber = std::atoi(item.name().c_str() + 1);
    for (const auto& rule : itemRules()) {
        if (!rule.takes(item.strName) || view != rule.view) continue;
        auto target = child<rt::MovieClip>(rule.target);
        if (!target) continue;
        if (rule.state == ItemRule::State::Frame1 && target->currentFrame() != 1) continue;
        if (rule.state == ItemRule::State::End) {
            // A target without an "end" label yields 0, and its rule is passed over.
            int end = target->frameOfLabel("end");
            if (end == 0 || target->currentFrame() != end) continue;
        }
        if (rule.extra && !*rule.extra) continue;
        // A null flag ends the list. A spot whose flag is already set is used up, so with the
        // first flag set the next spot is tried, and one rule can serve several places in turn.
        for (const auto& spot : rule.spots) {
            if (!spot.flag) break;
            if (Data::get(spot.flag)) continue;
            rt::DisplayPtr hitArea = *spot.hitPart ? target->getChildByName(spot.hitPart) : target;
            if (!hitArea) continue;
            if (spot.partAtFrame1) {
                auto part = rt::as<rt::MovieClip>(hitArea);
                if (!part || part->currentFrame() != 1) continue;
            }
            if (!hitArea->hitTestObject(item)) continue;

            item.setVisible(false);
            placed[slotNumber] = false;
            saveFlag(spot.flag);
            // An empty playPart means the target itself. If the named part is absent, the item
            // still counts as used and only the animation is left out.
            auto plays = *spot.playPart ? target->child<rt::MovieClip>(spot.playPart) : target;
            if (plays) {
                switch (rule.then) {
                    case ItemRule::Then::PlayFrom2: plays->gotoAndPlay(2); break;
                    case ItemRule::Then::StopAt2: plays->gotoAndStop(2); break;
                    case ItemRule::Then::PlayFromSs: plays->gotoAndPlay("ss"); break;
                }
            }
            rearrange();
            return true;
        }
    }
    return false;
}

// Ends a drag without trying the rules or sending the slot home.
void Symbol2_1::upFun1() {
    if (!clicked) return;
    clicked = false;
    if (globalMc) globalMc->stopDrag();
}

}  // namespace game
