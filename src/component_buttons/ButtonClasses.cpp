#include <memory>

#include "app/Classes.h"
#include "component_buttons/ButtonSymbols.h"
#include "component_buttons/HintBtn.h"
#include "component_buttons/RateBtn.h"
#include "component_buttons/VideoBtn.h"
#include "rt/Library.h"

namespace component_buttons {

void registerClasses() {
    using library::game::drawing::ButtonStyle;
    addButtonSymbol("HintBtn", 44, 44, "?", ButtonStyle::Secondary);
    addButtonSymbol("VideoBtn", 44, 44, "\u25B6", ButtonStyle::Primary);
    addButtonSymbol("RateBtn", 150, 44, "Rate us", ButtonStyle::Secondary);
    auto& lib = rt::Library::instance();
    lib.addClass("HintBtn", [] { return std::make_shared<HintBtn>(); });
    lib.addClass("RateBtn", [] { return std::make_shared<RateBtn>(); });
    lib.addClass("VideoBtn", [] { return std::make_shared<VideoBtn>(); });
}

}  // namespace component_buttons
