#pragma once
// Where the desktop game keeps its stores: --data-dir, else $XDG_DATA_HOME/<package id>, else
// ~/.local/share/<package id>.
#include <string>

namespace platform::sdl {

// The package id from the build settings file (the first of "packageId", "package_id",
// "applicationId", "appId", "bundleId" that is a safe folder name); "ironhold" otherwise.
std::string packageIdFrom(const std::string& configPath);
// The default folder for a package id, from the environment as above; "" when neither
// XDG_DATA_HOME (absolute) nor HOME is set.
std::string defaultDataDir(const std::string& packageId);
// Creates the folder and its missing parents (mode 0700 for new ones); false on failure.
bool ensureDir(const std::string& path);
// The build settings file: IRONHOLD_CONFIG when set, else the installed one beside the binary
// (../share/games/ironhold/build.json), else the one of the source tree.
std::string configPath();
// The installed settings file, "" when the binary is not installed.
std::string installedConfigPath();

}  // namespace platform::sdl
