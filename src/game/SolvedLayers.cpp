// The solved-state layers of the views follow the game's flags: the art places each one hidden
// on its view's frame; the game clip shows it while its flag has the value of its row.
#include "game/Data.h"
#include "game/Symbol2_1.h"
#include "library/views/ViewLayout.h"

namespace game {

void Symbol2_1::showSolvedLayers() {
    for (const library::views::ViewLayer& l : library::views::viewLayers()) {
        // Only the current frame's layers are children now; the others are not built.
        auto layer = getChildByName(l.name);
        if (layer) layer->setVisible(Data::get(l.flag) == l.shownWhen);
    }
}

}  // namespace game
