/*
 * Builds a library symbol from a name, a size, a caption and a style; its bounds and drawing
 * callbacks ignore the frame number.
 */
#include "component_buttons/ButtonSymbols.h"

#include "rt/Library.h"

namespace component_buttons {

void addButtonSymbol(const std::string& symbol, double width, double height, const std::string& caption,
                     library::game::drawing::ButtonStyle style) {
    rt::SymbolDef d;
    d.name = symbol;
    d.buttonMode = true;
    d.mouseChildren = false;
    const rt::Rect own{0, 0, width, height};
    d.bounds = [own](int) { return own; };
    d.paintMargin = 2;  // the outline's stroke, half outside the button
    // The captures are copies, since caption is a reference that may be gone by the time the
    // symbol is drawn.
    d.draw = [own, caption, style](rt::Canvas& c, int, const rt::DisplayObject&) {
        library::game::drawing::button(c, own, caption, style);
    };
    rt::Library::instance().addSymbol(d);
}

}  // namespace component_buttons
