#include "game/containermc.h"

namespace game {

containermc::containermc() {
    addFrameScript(1, [this] { stop(); });
}

}  // namespace game
