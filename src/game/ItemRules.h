#pragma once
// The fixed table of item uses: which item, dropped in which view onto which target, in which
// state of the target, sets which use flag and plays what. Tried in table order on release.
#include <string>
#include <vector>

namespace game {

struct ItemRule {
    enum class State { Frame1, End };              // the target must stand at frame 1 / its label "end"
    enum class Then { PlayFrom2, StopAt2, PlayFromSs };
    struct Spot {
        std::string hitPart;   // part of the target whose bounds must touch the item ("" = the target)
        std::string flag;      // use flag set on a match; the spot is used up while it is true
        bool partAtFrame1;     // the part itself must also stand at frame 1
        std::string playPart;  // what plays on a match ("" = the target)
    };
    std::vector<std::string> itemIds;
    std::string view;
    std::string target;        // "A" or "B", a child of the game clip
    State state;
    const bool* extra;         // a further condition, or nullptr
    std::vector<Spot> spots;   // the first free spot the item touches is taken
    Then then;
};

const std::vector<ItemRule>& itemRules();

// The item close-ups: pressing the item with this id opens that view (nullptr: not one of them).
const char* closeUpOf(const std::string& itemId);

}  // namespace game
