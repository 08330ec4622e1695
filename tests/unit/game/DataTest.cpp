// The game state record: its flags by name and what resets does.
#include <gtest/gtest.h>

#include <set>

#include "game/Data.h"
#include "rt/MovieClip.h"

namespace {

using game::Data;

// The record's fields are static and outlive a test, so they are put back after each one; a flag
// left set would otherwise show up in the next test.
struct DataTest : ::testing::Test {
    void TearDown() override { Data::resetForTest(); }
};

TEST_F(DataTest, HoldsEveryFlagOnceByItsName) {
    const auto& names = Data::flagNames();
    EXPECT_EQ(names.size(), 195u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    // Families of the record, counted by their name patterns.
    int use = 0, dial = 0, order = 0, solved = 0, letterHits = 0;
    // A name counts once, in the first branch that fits. i18_Hit4 is a use flag because "_Hit" may
    // stand anywhere in it, and Ghit10 is a letter hit because only the three characters after its
    // first are compared.
    for (const auto& n : names) {
        if (n[0] == 'i' && n.find("_Hit") != std::string::npos) ++use;
        else if (n.rfind("num", 0) == 0 && n.find("_Corrected") != std::string::npos) ++dial;
        else if (n.rfind("puzzlesolved", 0) == 0) ++order;
        else if (n.size() == 7 && n.substr(1) == "solved") ++solved;
        else if (n.size() >= 5 && n.substr(1, 3) == "hit") ++letterHits;
    }
    EXPECT_EQ(use, 64);
    EXPECT_EQ(dial, 20);
    EXPECT_EQ(order, 5);
    EXPECT_EQ(solved, 8);
    EXPECT_EQ(letterHits, 53);
    // The families add up to 150 of the 195 names, which leaves 45 in none of them. Adding a flag
    // changes the total and one of these counts.
    EXPECT_EQ(static_cast<int>(names.size()) - use - dial - order - solved - letterHits, 45);
}

TEST_F(DataTest, NamesReachTheFieldsThemselves) {
    struct Case {
        const char* name;
        bool* field;
    } cases[] = {{"key_taken1", &Data::key_taken1}, {"wet_Cloth", &Data::wet_Cloth},
                 {"D4_move", &Data::D4_move},       {"i18_Hit4", &Data::i18_Hit4},
                 {"Ghit10", &Data::Ghit10},         {"num20_Corrected", &Data::num20_Corrected}};
    for (const auto& c : cases) {
        // Comparing addresses catches two names wired to each other's field; set and get alone
        // would still agree with each other.
        EXPECT_EQ(Data::flag(c.name), c.field) << c.name;
        EXPECT_TRUE(Data::set(c.name, true));
        EXPECT_TRUE(*c.field) << c.name;
        EXPECT_TRUE(Data::get(c.name));
    }
    // Names are matched letter for letter.
    for (const char* wrong : {"Wet_Cloth", "d4_move", "key_taken6", "", "i56_Hit"}) {
        EXPECT_EQ(Data::flag(wrong), nullptr) << wrong;
        EXPECT_FALSE(Data::set(wrong, true));
        EXPECT_FALSE(Data::get(wrong));
    }
}

TEST_F(DataTest, ResetsGivesANewPlayThroughButKeepsTheGameClip) {
    rt::MovieClip clip;
    Data::stageIns = &clip;
    // These values differ from the ones expected after the reset, so each check below proves that
    // resets wrote the field.
    Data::langvar = 0;
    Data::volumse = 0.3;
    Data::bgsoundon = Data::effctsound = true;
    Data::timeCount = 77;
    Data::currentlabel = "zoom17";
    for (const auto& n : Data::flagNames()) Data::set(n, true);

    Data::resets();
    EXPECT_EQ(Data::stageIns, &clip);
    EXPECT_EQ(Data::langvar, 1);  // its start value is 0
    EXPECT_EQ(Data::volumse, 1);
    EXPECT_FALSE(Data::bgsoundon);
    EXPECT_FALSE(Data::effctsound);
    EXPECT_EQ(Data::timeCount, 0);
    EXPECT_EQ(Data::currentlabel, "main1");
    for (const auto& n : Data::flagNames()) EXPECT_FALSE(Data::get(n)) << n;
}

TEST_F(DataTest, InputSwitchIsNotCounted) {
    rt::MovieClip clip;
    Data::stageIns = &clip;
    Data::enablefalse();
    // Switched off twice and on once: if the calls were counted, the clip would still be off after
    // the single enabletrue.
    Data::enablefalse();
    EXPECT_FALSE(clip.mouseEnabled);
    EXPECT_FALSE(clip.mouseChildren);
    Data::enabletrue();
    EXPECT_TRUE(clip.mouseEnabled);
    EXPECT_TRUE(clip.mouseChildren);
    Data::stageIns = nullptr;
    Data::enablefalse();  // no game clip: nothing to switch, no crash
}

}  // namespace
