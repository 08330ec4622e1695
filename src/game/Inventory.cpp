// The inventory column: pickups fly into the first free slot, used items leave it and the rest
// close up, and every change is written to the save slot.
#include <algorithm>
#include <cmath>

#include "game/Data.h"
#include "game/GameClipHandlers.h"
#include "game/containermc.h"
#include "rt/Library.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/ScrollBar.h"
#include "rt/Tween.h"

namespace game {

namespace {
constexpr double kWindow = 280;  // visible height of the column

// The stored form of a filled slot: placed, visible, item frame, item id. hideinventary reads the
// four by these positions. Item 12 is saved as [true, true, 12, "i12"].
rt::Json filledEntry(int frame, const std::string& itemId) {
    return rt::Json::array({true, true, frame, itemId});
}
}  // namespace

std::shared_ptr<rt::Container> Symbol2_1::column() const {
    auto content = child<rt::Container>("mcContent");
    return content ? content->child<rt::Container>("mcContainer") : nullptr;
}

// Slot clips are named by their place in the column, "i1" for slot 1, whatever they hold. The item
// held shows in the clip's current frame and in strName, whose ids look the same as slot names but
// are not.
std::shared_ptr<containermc> Symbol2_1::slot(int n) const {
    auto c = column();
    return c ? c->child<containermc>("i" + std::to_string(n)) : nullptr;
}

// Returns the lowest free slot, or 0 when all are taken; slots count from 1.
int Symbol2_1::checkEmpyplace() {
    for (int n = 1; n <= kSlotCount; ++n)
        if (!placed[n]) return n;
    return 0;
}

// Starts a pickup: chooses the slot, turns input off and flies a copy of the item there. The slot
// is filled and saved only in OncompleteFunction, when the flight ends.
void Symbol2_1::clickFunction(int itemFrame, const std::string& flagName) {
    int n = checkEmpyplace();
    auto target = slot(n);
    auto content = getChildByName("mcContent");
    if (n == 0 || !target || !content) {
        // Nowhere to put it: the item stays in the scene (its flag stays false) for a later try.
        rt::logLine("inventory: no free slot for item " + std::to_string(itemFrame));
        return;
    }
    // The chosen slot is not yet marked in placed, so a second pickup during the flight would get
    // the same one. Input stays off until the item has landed and grown to full size.
    Data::enablefalse();
    auto flying = rt::createAs<rt::MovieClip>("tweenMc");
    if (!flying) flying = std::make_shared<rt::MovieClip>();
    flying->gotoAndStop(itemFrame);
    auto& stage = rt::Runtime::get().stage();
    // The flight starts under the pointer, converted from stage coordinates because the flying
    // clip is a child of this one.
    rt::Point p = globalToLocal({stage.mouseX(), stage.mouseY()});
    flying->setPosition(p.x, p.y);
    addChild(flying);

    rt::TweenProps to;
    to.x = content->x() + 70;
    // nums is the column's scroll position, so the flight aims at where the slot is shown. With
    // nums at -100 and a slot at y 300 it ends at 338.
    to.y = nums + target->y() + 138;
    to.scaleX = 0.5;
    to.scaleY = 0.5;
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this(), weakFlying = flying;
    rt::Tween::to(flying, 0.5, to, rt::Ease::QuadOut, [weak, n, itemFrame, flagName, weakFlying] {
        if (auto self = std::static_pointer_cast<Symbol2_1>(weak.lock()))
            self->OncompleteFunction(n, itemFrame, flagName, weakFlying);
    });
}

void Symbol2_1::OncompleteFunction(int n, int itemFrame, const std::string& flagName,
                                   std::weak_ptr<rt::DisplayObject> flying) {
    placed[n] = true;
    auto s = slot(n);
    if (s) {
        s->setVisible(true);
        s->gotoAndStop(itemFrame);
        s->setScale(0);
        rt::TweenProps grow;
        grow.scaleX = 1;
        grow.scaleY = 1;
        rt::Tween::to(s, 0.2, grow, rt::Ease::QuadOut, [] { Data::enabletrue(); });
    } else {
        // Without a slot clip there is no growing tween to turn input back on, so it is done at
        // once.
        Data::enabletrue();
    }
    std::string key = "inven" + std::to_string(n);
    rt::Json entry = store().get(key);
    if (!entry.is_array()) entry = rt::Json::array();
    rt::Json values = filledEntry(itemFrame, "i" + std::to_string(itemFrame));
    // Overwrites the first four elements and keeps anything stored after them.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i < entry.size()) entry[i] = values[i];
        else entry.push_back(values[i]);
    }
    store().set(key, entry);
    saveFlag(flagName);
    if (s) s->strName = "i" + std::to_string(itemFrame);
    if (auto f = flying.lock()) {
        f->setVisible(false);
        if (f->parent()) f->parent()->removeChild(f.get());
    }
    // The mark hideinventary looks for: with it the stored slots are read back, without it they
    // are all cleared.
    store().set("saved", "saved");
}

// Takes a used item out of the first slot whose clip stands at its frame; with no match nothing
// changes. placed must be cleared before rearrange, which finds the gap by it.
void Symbol2_1::visiblefalse(int itemFrame) {
    for (int n = 1; n <= kSlotCount; ++n) {
        auto s = slot(n);
        if (!s || s->currentFrame() != itemFrame) continue;
        s->setVisible(false);
        placed[n] = false;
        rearrange();
        keepColumnInRange();
        return;
    }
}

// Moves the gap down one slot at a time until the next slot is empty too, then saves. With slots 1
// to 3 filled and 2 freed, slot 3 is copied into 2, and at n = 3 the search ends. Two empty slots
// in a row stop it, so one call closes one gap. placed is read up to index 66.
void Symbol2_1::rearrange() {
    for (int n = 1; n <= 65; ++n) {
        if (placed[n]) continue;
        if (!placed[n + 1]) {
            restore();
            return;
        }
        auto to = slot(n), from = slot(n + 1);
        if (to && from) {
            to->gotoAndStop(from->currentFrame());
            to->strName = from->strName;
            // A filled but hidden slot is the item whose close-up is open. It stays hidden in its
            // new place, and lastobj has to follow it to the new slot name.
            bool closeUpOpen = !from->visible();
            from->setVisible(false);
            to->setVisible(!closeUpOpen);
            if (closeUpOpen) lastobj = to->name();
        }
        placed[n + 1] = false;
        placed[n] = true;
    }
    // The gap reached the last slot: the column is full up to it, and still has to be saved.
    restore();
}

// Writes every slot, so one emptied by a shift loses its old entry. Entries are stored as visible,
// so an item hidden for its close-up shows again after a load.
void Symbol2_1::restore() {
    for (int n = 1; n <= kSlotCount; ++n) {
        auto s = slot(n);
        std::string key = "inven" + std::to_string(n);
        if (placed[n] && s) store().set(key, filledEntry(s->currentFrame(), s->strName));
        else store().set(key, rt::Json::array());
    }
}

// Prepares the column for play: restores or clears each slot, notes its home position and installs
// the press and release handlers. handlers_ must exist before the call.
void Symbol2_1::hideinventary() {
    posXarray.clear();
    posYarray.clear();
    // Filler for index 0, so that posXarray[n] and posYarray[n] belong to slot n.
    posXarray.push_back(0);
    posYarray.push_back(0);
    bool saved = store().has("saved");
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    for (int n = 1; n <= kSlotCount; ++n) {
        auto s = slot(n);
        std::string key = "inven" + std::to_string(n);
        rt::Json v = saved ? store().get(key) : rt::Json();
        // Each element's type is checked before it is read, and the frame must fit an int before
        // the cast. A stored frame of 1e12 fails the test, and the slot is left empty.
        bool filled = v.is_array() && v.size() >= 4 && v[0].is_boolean() && v[1].is_boolean() &&
                      v[2].is_number() && std::fabs(v[2].get<double>()) <= 2147483647.0 && v[3].is_string();
        // Empty slots are stored as empty arrays, so short arrays pass without a log line.
        if (saved && v.is_array() && v.size() >= 4 && !filled)
            rt::logLine("save slot: \"" + key + "\" is no inventory entry: " + v.dump());
        if (!saved) {
            store().set(key, rt::Json::array());
            placed[n] = false;
            if (s) s->setVisible(false);
        } else if (filled) {
            placed[n] = v[0].get<bool>();
            if (s) {
                s->setVisible(v[1].get<bool>());
                s->gotoAndStop(static_cast<int>(v[2].get<double>()));
                s->strName = v[3].get<std::string>();
            }
        } else {
            placed[n] = false;
            if (s) s->setVisible(false);
        }
        if (!s) {
            // A missing slot clip still takes up an index, or the positions of later slots would
            // shift.
            posXarray.push_back(0);
            posYarray.push_back(0);
            continue;
        }
        s->mouseChildren = false;
        s->buttonMode = true;
        std::weak_ptr<rt::DisplayObject> weakSlot = s;
        handlers_->play.add(s, rt::ev::MouseDown, [weak, weakSlot](rt::Event&) {
            auto self = std::static_pointer_cast<Symbol2_1>(weak.lock());
            auto pressed = std::static_pointer_cast<containermc>(weakSlot.lock());
            if (self && pressed) self->downFun(*pressed);
        });
        posXarray.push_back(s->x());
        posYarray.push_back(s->y());
    }
    handlers_->play.add(rt::ev::MouseLeave, [weak](rt::Event&) {
        if (auto self = std::static_pointer_cast<Symbol2_1>(weak.lock())) self->upFun1();
    });
    handlers_->play.add(rt::ev::MouseUp, [weak](rt::Event&) {
        if (auto self = std::static_pointer_cast<Symbol2_1>(weak.lock())) self->upFun();
    });
}

// Scrolls the column to a fraction of its hidden height: 480 high in a 280 window leaves 200, so
// 0.5 gives -100. nums takes the final value at once while the column glides there, so a pickup
// started meanwhile aims at the right spot.
void Symbol2_1::update(double fraction) {
    auto c = column();
    if (!c) return;
    double range = c->height() - kWindow;
    double target = -std::round(range * fraction);
    nums = target;
    rt::TweenProps to;
    to.y = target;
    rt::Tween::to(c, 0.5, to, rt::Ease::ExpoOut);
}

// A used item shortens the column. A window scrolled past the new end would show empty slots
// with held items hidden above it: the bar goes to the new end, and the column with it.
void Symbol2_1::keepColumnInRange() {
    auto c = column();
    if (!c) return;
    double range = std::max(0.0, c->height() - kWindow);
    // The position still fits: with a column 380 high the range is 100, so -80 stays, while -150
    // is brought back to the end.
    if (-nums <= range) return;
    if (auto bar = child<rt::ScrollBar>("mcScrollbar")) bar->scrollTo(range);
    else update(1);
}

void Symbol2_1::ScrollbarContentExampleView() {
    auto bar = child<rt::ScrollBar>("mcScrollbar");
    if (!bar) return;
    // The bar measures the column as update does, so its thumb, its page and its 0..1 cover
    // the items held.
    bar->setScrollTarget(column(), kWindow);
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    bar->setCallback([weak](double fraction) {
        if (auto self = std::static_pointer_cast<Symbol2_1>(weak.lock())) self->update(fraction);
    });
}

}  // namespace game
