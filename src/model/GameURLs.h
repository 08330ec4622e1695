#pragma once
// Store and link addresses of the build.
#include <string>

namespace model {

struct GameURLs {
    // The game's store package id, set at start from the build settings.
    static std::string PLAY_APP_ID;
};

}  // namespace model
