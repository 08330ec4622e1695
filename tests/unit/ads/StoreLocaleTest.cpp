// Named-store access and the language tests.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "AdsFixture.h"
#include "rt/Device.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/Store.h"
#include "utils/LocationUtil.h"
#include "utils/SharedObjectUtil.h"

using utils::LocationUtil;
using utils::SharedObjectUtil;

namespace adstest {
namespace {

// Checks the language tests against the device language, and the named stores through
// SharedObjectUtil: what a read gives for absent or empty values, what happens when a store cannot
// be opened, and when changes reach the disk. Writes change the store in memory at once, while the
// file follows at the end of the runtime's turn. The last test therefore reads the stored document
// directly, from inside a turn and from the one after it.
class StoreLocaleTest : public AdsTest {};

TEST_F(StoreLocaleTest, LanguageTestsAreByLanguageOnly) {
    struct Case { const char* lang; bool china, taiwan, russian; };
    // The match is on the whole language tag: a plain "zh" counts as neither China nor Taiwan.
    const Case cases[] = {{"zh-CN", true, false, false}, {"zh-TW", false, true, false}, {"ru", false, false, true},
                          {"en", false, false, false},   {"zh", false, false, false}};
    for (const auto& c : cases) {
        // The language is changed while the runtime is running, so the tests must read it from the
        // device on every call and not remember an earlier answer.
        rt::device().language = c.lang;
        EXPECT_EQ(LocationUtil::language(), c.lang);
        EXPECT_EQ(LocationUtil::isLocatedInChina(), c.china) << c.lang;
        EXPECT_EQ(LocationUtil::isLocatedInTaiwan(), c.taiwan) << c.lang;
        EXPECT_EQ(LocationUtil::isLocatedInRussian(), c.russian) << c.lang;
    }
}

TEST_F(StoreLocaleTest, ReadsGiveNothingForAbsentKeysAndTheEmptyTextForAnEmptyValue) {
    EXPECT_TRUE(SharedObjectUtil::getProperty("never_written", "k").is_null());
    SharedObjectUtil::setProperty("s1", "empty", "");
    SharedObjectUtil::setProperty("s1", "n", 5);
    EXPECT_EQ(SharedObjectUtil::getProperty("s1", "empty"), "");
    EXPECT_EQ(SharedObjectUtil::getProperty("s1", "n"), 5);
    EXPECT_TRUE(logged("Traced Log:\tsetProperty s1 n 5 "));
    SharedObjectUtil::removeProperty("s1", "n");
    EXPECT_TRUE(SharedObjectUtil::getProperty("s1", "n").is_null());
    SharedObjectUtil::clear("s1");
    // A cleared store reads as an empty object, not as null.
    EXPECT_EQ(SharedObjectUtil::getSharedObjectData("s1"), rt::Json::object());
}

TEST_F(StoreLocaleTest, AStoreThatCannotBeOpenedIsLoggedAndReadsAsAbsent) {
    for (const char* name : {"", "../escape", "a/b"}) {
        // Cleared for each name, so that the error line of one name cannot satisfy the check for
        // the next.
        rt::clearRecentLog();
        SharedObjectUtil::setProperty(name, "k", 1);
        EXPECT_TRUE(SharedObjectUtil::getProperty(name, "k").is_null()) << name;
        EXPECT_TRUE(logged("Error Log:\tSharedObjectUtil.setProperty Error ")) << name;
    }
}

// Several changes of one store in one turn reach the disk as one document at the end of that
// turn: nothing is written while the turn runs, and the next input already finds all of them.
TEST_F(StoreLocaleTest, ChangesOfATurnAreWrittenAtItsEndBeforeTheNextInput) {
    platform::headless::HeadlessOptions o;
    o.dataDir = tempDir();
    restart(o);
    const std::string store = "Ironhold2_kqm_so";
    // The store document as the next start would read it.
    auto onDisk = [&] {
        // Reads the document through the host, not through SharedObjectUtil, whose view already
        // includes changes that are not yet written. A missing or unreadable document gives null.
        auto text = host().stores().read(store);
        auto doc = text ? rt::parseJson(*text) : std::nullopt;
        return doc ? *doc : rt::Json();
    };
    SharedObjectUtil::setProperty(store, "n", 1);
    // Ends a turn so that a known document, {"n": 1}, is on disk before the turn under test.
    host().turn();
    ASSERT_EQ(onDisk(), (rt::Json{{"n", 1}}));

    std::vector<rt::Json> duringTurn;
    // Posted so that the whole loop runs within one turn. The disk is sampled after each pair of
    // changes, three times in all.
    rt::Runtime::get().post([&] {
        for (int v = 2; v <= 4; ++v) {
            SharedObjectUtil::setProperty(store, "n", v);
            SharedObjectUtil::setProperty(store, "k" + std::to_string(v), true);
            duringTurn.push_back(onDisk());
        }
        // Added and removed in the same turn, so k2 must be missing from the final document.
        SharedObjectUtil::removeProperty(store, "k2");
    });
    host().turn();
    ASSERT_EQ(duringTurn.size(), 3u);
    for (const auto& seen : duringTurn) EXPECT_EQ(seen, (rt::Json{{"n", 1}}));

    rt::Json atNextInput;
    // Posted work stands for the next input, which must already find the finished document: the
    // last n, which is 4, and the keys k3 and k4.
    rt::Runtime::get().post([&] { atNextInput = onDisk(); });
    host().turn();
    EXPECT_EQ(atNextInput, (rt::Json{{"n", 4}, {"k3", true}, {"k4", true}}));
}

}  // namespace
}  // namespace adstest
