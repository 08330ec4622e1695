/*
 * Puts the hint, video and rate buttons into the runtime library in two passes, first each
 * button's drawn symbol and then the factory that builds its object. The two tables are joined
 * only by the symbol name, so a name must be spelled alike in both.
 */
#include "app/Classes.h"
#include "component_buttons/ButtonSymbols.h"
#include "component_buttons/HintBtn.h"
#include "component_buttons/RateBtn.h"
#include "component_buttons/VideoBtn.h"
#include "rt/Library.h"

namespace component_buttons {

namespace {
using library::game::drawing::ButtonStyle;

template <class T>
rt::DisplayPtr make() {
    return rt::makeObject<T>();
}

// The buttons' art and their classes as tables (static data) rather than one call each.
struct ButtonRow {
    const char* symbol;
    short width, height;
    const char* caption;
    ButtonStyle style;
};
constexpr ButtonRow kButtons[] = {
    {"HintBtn", 44, 44, "?", ButtonStyle::Secondary},
    {"VideoBtn", 44, 44, "\u25B6", ButtonStyle::Primary},
    {"RateBtn", 150, 44, "Rate us", ButtonStyle::Secondary},
};

struct ClassRow {
    const char* symbol;
    rt::DisplayPtr (*make)();
};
// The # turns the class name into the key: HintBtn becomes {"HintBtn", make<HintBtn>}, so renaming
// a class changes its library name too.
#define IRONHOLD_CLASS(Name) {#Name, make<Name>},
const ClassRow kClasses[] = {IRONHOLD_CLASS(HintBtn) IRONHOLD_CLASS(RateBtn) IRONHOLD_CLASS(VideoBtn)};
#undef IRONHOLD_CLASS
}  // namespace

void registerClasses() {
    for (const ButtonRow& b : kButtons) addButtonSymbol(b.symbol, b.width, b.height, b.caption, b.style);
    for (const ClassRow& row : kClasses) rt::Library::instance().addClass(row.symbol, row.make);
}

}  // namespace component_buttons
