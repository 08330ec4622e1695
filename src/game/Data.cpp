#include "game/Data.h"

#include <unordered_map>

#include "rt/GlobalReset.h"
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

// The flags' names and places as static data: one loop builds the lookup at first use.
struct FlagRow {
    const char* name;
    bool* flag;
};

#define IRONHOLD_FLAG_ROW(name) {#name, &Data::name},
const FlagRow kFlags[] = {IRONHOLD_GAME_FLAGS(IRONHOLD_FLAG_ROW)};
#undef IRONHOLD_FLAG_ROW

struct FlagTable {
    std::vector<std::string> names;
    std::unordered_map<std::string, bool*> byName;
    FlagTable() {
        for (const FlagRow& row : kFlags) {
            names.push_back(row.name);
            byName.emplace(row.name, row.flag);
        }
    }
};

const FlagTable& table() {
    static const FlagTable t;
    return t;
}

void clearFlags() {
    for (const FlagRow& row : kFlags) *row.flag = false;
}

void setInput(bool on) {
    if (!Data::stageIns) return;
    Data::stageIns->mouseEnabled = on;
    Data::stageIns->mouseChildren = on;
}

}  // namespace

bool* Data::flag(const std::string& name) {
    auto it = table().byName.find(name);
    return it == table().byName.end() ? nullptr : it->second;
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

const std::vector<std::string>& Data::flagNames() { return table().names; }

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
const rt::GlobalReset registered(&Data::resetForTest);
}  // namespace

}  // namespace game
