#include <memory>

#include "app/Classes.h"
#include "game/LabelLink.h"
#include "game/Symbol2_1.h"
#include "game/containermc.h"
#include "game/pauseMc.h"
#include "game/soundMc.h"
#include "rt/Library.h"

namespace game {

void registerClasses() {
    auto& lib = rt::Library::instance();
    lib.addClass("Symbol2_1", [] { return std::make_shared<Symbol2_1>(); });
    lib.addClass("containermc", [] { return std::make_shared<containermc>(); });
    lib.addClass("soundMc", [] { return std::make_shared<soundMc>(); });
    lib.addClass("pauseMc", [] { return std::make_shared<pauseMc>(); });
    lib.addClass("AboutLink", [] { return std::make_shared<LabelLink>("about"); });
    lib.addClass("StoryLink", [] { return std::make_shared<LabelLink>("intro"); });
}

}  // namespace game
