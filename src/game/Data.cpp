/*
 * Defines the static game state and makes its Boolean flags reachable by name through a table
 * expanded from the same list as the fields. Reading, setting and clearing by name go through the
 * pointers in that table, so they act on the same bools that other code uses directly. A flag
 * added to the list gets its field, its table row and its place in flagNames together.
 */
#include "game/Data.h"

#include <cstring>

#include "app/RegisterReset.h"
#include "rt/Log.h"
#include "rt/MovieClip.h"

namespace game {

rt::MovieClip* Data::stageIns = nullptr;
int Data::langvar = 0;
double Data::volumse = 1;
bool Data::bgsoundon = false;
bool Data::effctsound = false;
int Data::timeCount = 0;
std::string Data::currentlabel = "main1";

#define IRONHOLD_DEFINE_FLAG(name) bool Data::name = false;
IRONHOLD_GAME_FLAGS(IRONHOLD_DEFINE_FLAG)
#undef IRONHOLD_DEFINE_FLAG

namespace {

// The flags' names and places as static data.
struct FlagRow {
    const char* name;
    bool* flag;
};

// The identifier serves as both text key and address: i1_Hit becomes {"i1_Hit", &Data::i1_Hit}.
#define IRONHOLD_FLAG_ROW(name) {#name, &Data::name},
const FlagRow kFlags[] = {IRONHOLD_GAME_FLAGS(IRONHOLD_FLAG_ROW)};
#undef IRONHOLD_FLAG_ROW

// A linear scan of the rows: a hash table of them costs more code than the few hundred flag
// look-ups of a play-through cost time.
const FlagRow* rowOf(const std::string& name) {
    for (const FlagRow& row : kFlags)
        if (name == row.name) return &row;
    return nullptr;
}

// Compares the characters in place, so a literal is looked up without building a std::string. The
// name must not be null.
const FlagRow* rowOf(const char* name) {
    for (const FlagRow& row : kFlags)
        if (std::strcmp(name, row.name) == 0) return &row;
    return nullptr;
}

void clearFlags() {
    for (const FlagRow& row : kFlags) *row.flag = false;
}

void setInput(bool on) {
    // Until the game clip has set stageIns there is nothing to switch, and the call has no effect.
    if (!Data::stageIns) return;
    Data::stageIns->mouseEnabled = on;
    Data::stageIns->mouseChildren = on;
}

}  // namespace

bool* Data::flag(const std::string& name) {
    const FlagRow* row = rowOf(name);
    return row ? row->flag : nullptr;
}

bool* Data::flag(const char* name) {
    const FlagRow* row = rowOf(name);
    return row ? row->flag : nullptr;
}

bool Data::get(const char* name) {
    bool* f = flag(name);
    return f && *f;
}

bool Data::get(const std::string& name) {
    bool* f = flag(name);
    return f && *f;
}

bool Data::set(const std::string& name, bool value) {
    bool* f = flag(name);
    if (!f) {
        rt::logLine("Data: no flag named \"" + name + "\"");
        return false;
    }
    *f = value;
    return true;
}

const std::vector<std::string>& Data::flagNames() {
    // Built on the first call and kept, so the returned reference stays valid and later calls cost
    // nothing.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const FlagRow& row : kFlags) v.push_back(row.name);
        return v;
    }();
    return names;
}

// langvar becomes 1 here, while the process start and resetForTest use 0. stageIns is left alone,
// so enablefalse and enabletrue go on acting on the same clip.
void Data::resets() {
    volumse = 1;
    bgsoundon = false;
    effctsound = false;
    langvar = 1;
    timeCount = 0;
    currentlabel = "main1";
    clearFlags();
}

void Data::enablefalse() { setInput(false); }
void Data::enabletrue() { setInput(true); }

void Data::resetForTest() {
    stageIns = nullptr;
    langvar = 0;
    volumse = 1;
    bgsoundon = false;
    effctsound = false;
    timeCount = 0;
    currentlabel = "main1";
    clearFlags();
}

namespace {
IRONHOLD_REGISTER_RESET(&Data::resetForTest)
}  // namespace

}  // namespace game
