// Named-store access and the language tests.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "rt/Device.h"
#include "rt/Log.h"
#include "rt/Store.h"
#include "utils/LocationUtil.h"
#include "utils/SharedObjectUtil.h"

using utils::LocationUtil;
using utils::SharedObjectUtil;

namespace adstest {
namespace {

class StoreLocaleTest : public AdsTest {};

TEST_F(StoreLocaleTest, LanguageTestsAreByLanguageOnly) {
    struct Case { const char* lang; bool china, taiwan, russian; };
    const Case cases[] = {{"zh-CN", true, false, false}, {"zh-TW", false, true, false}, {"ru", false, false, true},
                          {"en", false, false, false},   {"zh", false, false, false}};
    for (const auto& c : cases) {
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
    EXPECT_EQ(SharedObjectUtil::getSharedObjectData("s1"), rt::Json::object());
}

TEST_F(StoreLocaleTest, AStoreThatCannotBeOpenedIsLoggedAndReadsAsAbsent) {
    for (const char* name : {"", "../escape", "a/b"}) {
        rt::clearRecentLog();
        SharedObjectUtil::setProperty(name, "k", 1);
        EXPECT_TRUE(SharedObjectUtil::getProperty(name, "k").is_null()) << name;
        EXPECT_TRUE(logged("Error Log:\tSharedObjectUtil.setProperty Error ")) << name;
    }
}

TEST_F(StoreLocaleTest, SetPropertyWritesAtOnce) {
    platform::headless::HeadlessOptions o;
    o.dataDir = tempDir();
    restart(o);
    SharedObjectUtil::setProperty("Ironhold2_kqm_so", "game_ad_manifest", "{\"a\":1}");
    // Read the store document as the next start would, without another turn of this one.
    auto text = host().stores().read("Ironhold2_kqm_so");
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("game_ad_manifest"), std::string::npos);
}

}  // namespace
}  // namespace adstest
