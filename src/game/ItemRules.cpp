/*
 * Defines what the inventory items can be used on as a constant table, which itemRules hands out
 * as a pair of pointers for range loops. takes tells whether a row accepts an item, and closeUpOf
 * finds the view for items that open one.
 */
#include "game/ItemRules.h"

#include <iterator>

#include "game/Data.h"

namespace game {

namespace {
using S = ItemRule::State;
using T = ItemRule::Then;
// The first row reads: i5, dropped in main4 on B while B stands at frame 1, sets i5_Hit and plays
// B from frame 2. Two rows share zoom17 and B, and the state keeps them apart: i17 needs frame 1,
// i6 to i9 need the label "end". The extra condition is the flag's address, so its value can be
// read at the time of the drop.
const ItemRule kRules[] = {
    {{"i5"}, "main4", "B", S::Frame1, nullptr, {{"", "i5_Hit", false, ""}}, T::PlayFrom2},
    {{"i12"}, "main1", "A", S::Frame1, nullptr, {{"", "i12_Hit", false, ""}}, T::PlayFrom2},
    {{"i10"}, "zoom10", "B", S::Frame1, nullptr, {{"", "i10_Hit", false, ""}}, T::PlayFrom2},
    {{"i22"}, "zoom27", "B", S::Frame1, nullptr, {{"", "i22_Hit", false, ""}}, T::PlayFrom2},
    {{"i15"}, "zoom32", "B", S::Frame1, nullptr, {{"", "i15_Hit", false, ""}}, T::StopAt2},
    {{"i26"}, "zoom15", "B", S::Frame1, nullptr, {{"f", "i26_Hit", false, ""}}, T::PlayFrom2},
    {{"i16"}, "zoom18", "B", S::Frame1, &Data::C_Seen, {{"", "i16_Hit", false, ""}}, T::PlayFrom2},
    {{"i18"}, "iner3", "B", S::Frame1, nullptr, {{"", "i18_Hit", false, ""}}, T::PlayFrom2},
    {{"i20"}, "zoom21", "B", S::Frame1, nullptr, {{"", "i20_Hit", false, ""}}, T::PlayFrom2},
    {{"i17"}, "zoom17", "B", S::Frame1, nullptr, {{"", "i17_Hit", false, ""}}, T::PlayFrom2},
    {{"i6", "i7", "i8", "i9"}, "zoom17", "B", S::End, nullptr,
     {{"B1", "i6_Hit", true, "B1"}, {"B2", "i7_Hit", true, "B2"}, {"B3", "i8_Hit", true, "B3"},
      {"B4", "i9_Hit", true, "B4"}},
     T::PlayFrom2},
    {{"i11"}, "zoom13", "B", S::Frame1, nullptr, {{"f", "i11_Hit", false, ""}}, T::PlayFrom2},
    {{"i13"}, "zoom13", "B", S::End, nullptr, {{"f1", "i13_Hit", false, ""}}, T::PlayFromSs},
    {{"i1"}, "zoom7", "B", S::Frame1, nullptr, {{"B1", "i1_Hit", true, "B1"}}, T::PlayFrom2},
    {{"i2"}, "zoom7", "B", S::Frame1, nullptr, {{"B2", "i2_Hit", true, "B2"}}, T::PlayFrom2},
    {{"i3"}, "zoom7", "B", S::Frame1, nullptr, {{"B3", "i3_Hit", true, "B3"}}, T::PlayFrom2},
    {{"i4"}, "zoom7", "B", S::Frame1, nullptr, {{"B4", "i4_Hit", true, "B4"}}, T::PlayFrom2},
};
}  // namespace

bool ItemRule::takes(const std::string& itemId) const {
    // Places a row does not fill are null and must be skipped, since a std::string cannot be
    // compared with a null pointer.
    for (const char* id : itemIds)
        if (id && itemId == id) return true;
    return false;
}

ItemRuleList itemRules() { return {std::begin(kRules), std::end(kRules)}; }

const char* closeUpOf(const std::string& itemId) {
    // None of these ids appears in the rule table above, so these items have no drop target there.
    static const std::pair<const char*, const char*> table[] = {
    {"i14", "iner1"}, {"i25", "iner2"}, {"i19", "iner3"}, {"i23", "iner4"}, {"i24", "iner5"}};
    for (auto& [id, view] : table)
        if (itemId == id) return view;
    return nullptr;
}

}  // namespace game
