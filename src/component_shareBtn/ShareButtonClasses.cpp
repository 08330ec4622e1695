/*
 * Registers the share button's drawing and its factory under the same name, "ShareBtn", which is
 * what ties the art to the class.
 */
#include <memory>

#include "app/Classes.h"
#include "component_buttons/ButtonSymbols.h"
#include "component_shareBtn/ShareBtn.h"
#include "rt/Library.h"

namespace component_shareBtn {

void registerClasses() {
    component_buttons::addButtonSymbol("ShareBtn", 160, 52, "Share", library::game::drawing::ButtonStyle::Secondary);
    rt::Library::instance().addClass("ShareBtn", [] { return std::make_shared<ShareBtn>(); });
}

}  // namespace component_shareBtn
