#pragma once
// Store and link addresses of the build.
#include <string>

namespace model {

struct GameURLs {
    // The game's store package id, set at start from the build settings.
    static std::string PLAY_APP_ID;
    // The game's id in the iOS store, set at start from the build settings.
    static std::string APPLE_APP_ID;
};

}  // namespace model
