#pragma once
// The fixed table of item uses: which item, dropped in which view onto which target, in which
// state of the target, sets which use flag and plays what. Tried in table order on release.
#include <string>

namespace game {

struct ItemRule {
    enum class State { Frame1, End };              // the target must stand at frame 1 / its label "end"
    enum class Then { PlayFrom2, StopAt2, PlayFromSs };
    static constexpr int kMaxItems = 4, kMaxSpots = 4;
    struct Spot {
        const char* hitPart;   // part of the target whose bounds must touch the item ("" = the target)
        const char* flag;      // use flag set on a match; the spot is used up while it is true
        bool partAtFrame1;     // the part itself must also stand at frame 1
        const char* playPart;  // what plays on a match ("" = the target)
    };
    const char* itemIds[kMaxItems];  // the items it takes; the rest of the row is nullptr
    const char* view;
    const char* target;        // "A" or "B", a child of the game clip
    State state;
    const bool* extra;         // a further condition, or nullptr
    Spot spots[kMaxSpots];     // the first free spot the item touches is taken; a row ends at a
                               // spot with no flag
    Then then;

    bool takes(const std::string& itemId) const;
};

// The rules as static data, in the order they are tried.
struct ItemRuleList {
    const ItemRule* first;
    const ItemRule* last;
    const ItemRule* begin() const { return first; }
    const ItemRule* end() const { return last; }
};
ItemRuleList itemRules();

// The item close-ups: pressing the item with this id opens that view (nullptr: not one of them).
const char* closeUpOf(const std::string& itemId);

}  // namespace game
