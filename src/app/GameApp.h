#pragma once
// The document object: writes the per-build settings, then runs the base start-up. The game clip
// gameMc stands on its first frame.
#include <memory>
#include <string>

#include "app/Root.h"

namespace game { class Symbol2_1; }

namespace app {

class GameApp : public Root {
  public:
    RT_KIND(GameApp, Root)
    GameApp();
    ~GameApp() override;

    std::shared_ptr<game::Symbol2_1> gameMc;
    std::string Game_Name;
    std::string Game_url;
    std::string WalkThrough_url;
};

// The running document object, or nullptr.
GameApp* gameApp();

}  // namespace app
