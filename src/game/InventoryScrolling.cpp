// Scrolling the inventory column without the bar: the wheel over the panel, and a vertical swipe
// on the column. Both move the scroll bar, whose callback is update, as the bar itself does.
//
// A swipe and an item drag both start with a press on a slot, and the press is the item's at
// once (it starts to follow the pointer, or opens its close-up). The first 10 units of movement
// decide: a mostly vertical movement that stays over the panel scrolls, and the item goes back
// to its slot as after a drop on nothing; any other movement leaves the drag alone, so an item
// dragged out sideways toward the scene is used as always. A press that opened a close-up (or
// did nothing, inside one) never scrolls: the press already did what it means.
#include <cmath>
#include <cstdlib>
#include <memory>

#include "game/GameClipHandlers.h"
#include "game/containermc.h"
#include "rt/ScrollBar.h"

namespace game {

namespace {
constexpr double kSlop = 10;  // movement before a press counts as a swipe or a drag

struct Swipe {
    bool down = false, decided = false, scrolling = false;
    rt::Point start;
    double left = 0, right = 0;  // the panel, in stage x
    double startOffset = 0;
};
}  // namespace

void Symbol2_1::installColumnScrolling() {
    auto panel = child<rt::Container>("mcContent");
    auto bar = child<rt::ScrollBar>("mcScrollbar");
    if (!panel || !bar) return;
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this(), weakPanel = panel, weakBar = bar;
    auto self = [weak] { return std::static_pointer_cast<Symbol2_1>(weak.lock()); };
    auto theBar = [weakBar] { return std::static_pointer_cast<rt::ScrollBar>(weakBar.lock()); };

    handlers_->play.add(panel, rt::ev::MouseWheel, [theBar](rt::Event& e) {
        if (auto b = theBar()) b->wheel(e.delta);
    });

    auto sw = std::make_shared<Swipe>();
    handlers_->play.add(panel, rt::ev::MouseDown, [sw, weakPanel](rt::Event& e) {
        auto p = weakPanel.lock();
        if (!p) return;
        rt::Rect art = p->selfBounds();
        *sw = Swipe{};
        sw->down = true;
        sw->start = {e.stageX, e.stageY};
        sw->left = p->localToGlobal({art.x, 0}).x;
        sw->right = p->localToGlobal({art.right(), 0}).x;
    });
    handlers_->play.add(rt::ev::MouseMove, [sw, self, theBar](rt::Event& e) {
        if (!sw->down) return;
        auto g = self();
        auto b = theBar();
        if (!g || !b) return;
        double dx = e.stageX - sw->start.x, dy = e.stageY - sw->start.y;
        if (!sw->decided) {
            if (std::hypot(dx, dy) < kSlop) return;
            sw->decided = true;
            bool vertical = std::abs(dy) > std::abs(dx) && e.stageX >= sw->left && e.stageX <= sw->right;
            auto item = g->clicked ? g->globalMc : nullptr;
            bool itemDrag = item && item->dragging();
            if (!vertical || (g->clicked && !itemDrag)) return;
            if (itemDrag) {
                // The press becomes a scroll: the item goes home, no rule is tried.
                g->clicked = false;
                item->stopDrag();
                int n = std::atoi(item->name().c_str() + 1);
                if (n > 0 && static_cast<std::size_t>(n) < g->posXarray.size()) {
                    item->setX(g->posXarray[n]);
                    item->setY(g->posYarray[n]);
                }
            }
            sw->scrolling = true;
            sw->startOffset = b->offset();
        }
        if (sw->scrolling) b->scrollTo(sw->startOffset - dy);  // the column follows the finger
    });
    auto end = [sw](rt::Event&) { sw->down = false; };
    handlers_->play.add(rt::ev::MouseUp, end);
    handlers_->play.add(rt::ev::MouseLeave, end);
}

}  // namespace game
