#pragma once
// The game state of one play-through: sound settings, play time, the view the player is in, and
// the Boolean progress flags. Every part of the game reads and writes these fields directly;
// flags are also reachable by name as text (the save slot keys them by name).
#include <string>
#include <vector>

#include "game/DataFlags.h"

namespace rt { class MovieClip; }

namespace game {

struct Data {
    // The game clip; enablefalse and enabletrue act on it. Set by the game clip's first frame.
    static rt::MovieClip* stageIns;
    static int langvar;              // language index for the language pictures
    static double volumse;           // volume of music and effects, 0 to 1
    static bool bgsoundon;           // music on
    static bool effctsound;          // effects on
    static int timeCount;            // play time in seconds
    static std::string currentlabel; // the view the player is in

#define IRONHOLD_DECLARE_FLAG(name) static bool name;
    IRONHOLD_GAME_FLAGS(IRONHOLD_DECLARE_FLAG)
#undef IRONHOLD_DECLARE_FLAG

    // The flag of this name, or nullptr when there is none.
    static bool* flag(const std::string& name);
    static bool* flag(const char* name);
    // The value of a flag by name (false for an unknown name).
    static bool get(const std::string& name);
    static bool get(const char* name);
    // Sets a flag by name; an unknown name is logged and changes nothing. Returns whether it existed.
    static bool set(const std::string& name, bool value);
    // Every flag name, in the order of the list.
    static const std::vector<std::string>& flagNames();

    // A new play-through: sound and time back to their defaults, every flag false.
    static void resets();
    // Pointer input of the game clip and all its children off / on (not counted).
    static void enablefalse();
    static void enabletrue();

    // Back to the start values of the process (stageIns cleared too).
    static void resetForTest();
};

}  // namespace game
