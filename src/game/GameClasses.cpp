/*
 * Registers the game's clip classes with the runtime library, so that objects can be made from a
 * symbol name. Each table row pairs a name with a plain function returning a new object, and
 * registerClasses hands the rows over in table order.
 */
#include "app/Classes.h"
#include "game/LabelLink.h"
#include "game/Symbol2_1.h"
#include "game/containermc.h"
#include "game/pauseMc.h"
#include "game/soundMc.h"
#include "rt/Library.h"

namespace game {

namespace {
template <class T>
rt::DisplayPtr make() {
    return rt::makeObject<T>();
}
// LabelLink takes a label that make<T>() has no way to pass, so each link has its own maker.
rt::DisplayPtr aboutLink() { return rt::makeObject<LabelLink>("about"); }
rt::DisplayPtr storyLink() { return rt::makeObject<LabelLink>("intro"); }

// Names and makers as a table (static data) rather than one call each.
struct ClassRow {
    const char* symbol;
    rt::DisplayPtr (*make)();
};

// The class name is used as text and as type: soundMc becomes {"soundMc", make<soundMc>}.
#define IRONHOLD_CLASS(Name) {#Name, make<Name>},
#define IRONHOLD_CLASS_AS(Name, maker) {#Name, maker},
const ClassRow kClasses[] = {
    IRONHOLD_CLASS(Symbol2_1) IRONHOLD_CLASS(containermc) IRONHOLD_CLASS(soundMc) IRONHOLD_CLASS(pauseMc)
    IRONHOLD_CLASS_AS(AboutLink, aboutLink) IRONHOLD_CLASS_AS(StoryLink, storyLink)
};
#undef IRONHOLD_CLASS_AS
#undef IRONHOLD_CLASS
}  // namespace

void registerClasses() {
    for (const ClassRow& row : kClasses) rt::Library::instance().addClass(row.symbol, row.make);
}

}  // namespace game
