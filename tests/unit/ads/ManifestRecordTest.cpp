// The manifest record: its fields by name, the defaults and China defaults, and the conversion
// of JSON members of the wrong type.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "ads/model/AdManifest.h"
#include "debug/Debug.h"
#include "rt/Log.h"
#include "utils/ReflectUtil.h"

using ads::AdManifest;
using ads::AdManifest_china;
using rt::Json;

namespace {

// Exercises the manifest record through its by-name access: a walk over the field table, the two
// sets of defaults, the conversion of mistyped JSON, and the property listing by reflection. The
// conversion cases run first against the static converters and then through setField and
// applyJson, where the result is read back from the record. The reflection cases depend on a
// shared description cache, and the last one also on shared debug settings, so they begin with a
// reset; without it the description counts would include types described by earlier tests.
TEST(AdManifestFields, HundredAndFiveUniqueFieldsEachReadableAndWritableByName) {
    const auto& fields = AdManifest::fields();
    ASSERT_EQ(fields.size(), 105u);
    std::set<std::string> names;
    AdManifest m;
    for (const auto& f : fields) {
        // insert reports false for a name already in the set, so a field listed twice fails here
        // with its name.
        EXPECT_TRUE(names.insert(f.name).second) << f.name;
        // The value follows the declared type. A text value contains the field's own name, for
        // instance "t-sequel_app", so a text write that landed in another field would not read
        // back as expected.
        const Json value = f.type == ads::ManifestFieldType::Flag      ? Json(true)
                           : f.type == ads::ManifestFieldType::Integer ? Json(-77)
                                                                       : Json("t-" + std::string(f.name));
        // Flags that default to true are written false so that every write is seen.
        const Json written = (value.is_boolean() && m.getField(f.name) == Json(true)) ? Json(false) : value;
        ASSERT_TRUE(m.setField(f.name, written)) << f.name;
        EXPECT_EQ(m.getField(f.name), written) << f.name;
    }
    // A name outside the table is refused by setField with false, and getField answers null for
    // one. Neither adds a field.
    EXPECT_FALSE(m.setField("ad_enable_interstitial_vungle", true));
    EXPECT_TRUE(m.getField("no_such_field").is_null());
}

TEST(AdManifestFields, DefaultsAndTheSixteenChinaDefaults) {
    AdManifest en;
    AdManifest_china cn;
    struct Case { const char* field; Json en, cn; };
    // The rows down to ad_banner_ration_iad differ between the records, fourteen in number; the
    // rows after them must be equal. Both expected values stand in one row so that a changed
    // default shows up next to its counterpart.
    const Case cases[] = {
        {"ad_enable_interstitial_admob", true, false},   {"ad_enable_banner_admob", true, false},
        {"ad_show_interstitial_at_game_start_admob", true, false}, {"ad_cache_interstitial_admob", true, false},
        {"ad_interstitial_times_admob", 2, 1},            {"ad_enable_interstitial_chartboost", true, false},
        {"ad_cache_interstitial_chartboost", true, false}, {"ad_enable_interstitial_baidu", false, true},
        {"ad_enable_banner_baidu", false, true},          {"ad_show_interstitial_at_game_start_baidu", false, true},
        {"ad_cache_interstitial_baidu", false, true},     {"ad_interstitial_times_baidu", 2, 1},
        {"ad_banner_ration_baidu", 100, 900},             {"ad_banner_ration_iad", 900, 100},
        // Same in both.
        {"ad_interstitial_ration_admob", 1, 1},           {"ad_interstitial_ration_adcolony", 6, 6},
        {"ad_interstitial_times_chartboost", 999, 999},   {"ad_banner_ration_chartboost", 0, 0},
        {"ad_interstitial_times_adcolony", 0, 0},         {"interstitial_frequency", 5, 5},
        {"interstitial_frequency_gameFail", 1, 1},        {"ad_interstitial_gameFail", "chartboost", "chartboost"},
        {"is_scale_y_large_banner", true, true},          {"is_scale_y_small_banner", false, false},
        {"ad_enable_all", true, true},                    {"is_show_adcolony_video_only_in_wifi", true, true},
        {"promotion_app_by_country", "", ""},             {"is_show_banner_on_game_view", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(en.getField(c.field), c.en) << c.field;
        EXPECT_EQ(cn.getField(c.field), c.cn) << c.field;
    }
    // Apart from the texts (the build's values), the records differ in exactly those 14 fields.
    int differing = 0;
    // The table above names only some of the 105 fields. This pass compares every flag and
    // integer, so a default that differs in one record but has no row in the table still raises
    // the count.
    for (const auto& f : AdManifest::fields())
        if (f.type != ads::ManifestFieldType::Text && en.getField(f.name) != cn.getField(f.name)) ++differing;
    EXPECT_EQ(differing, 14);
}

TEST(AdManifestConversion, FlagsByTruth) {
    // Numbers are false only at zero, and a text only when it is empty, so "false" and "0" are
    // both true. Arrays and objects are true even without members, and null is false.
    const std::pair<Json, bool> cases[] = {
        {false, false}, {nullptr, false}, {0, false}, {0.0, false}, {"", false},
        {true, true},   {1, true},        {-3, true}, {0.5, true},  {"false", true},
        {"0", true},    {Json::array(), true}, {Json::object(), true},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(AdManifest::toFlag(in), out) << in.dump();
}

TEST(AdManifestConversion, IntegersTruncateTowardZeroAndWrapTo32Bits) {
    // The fraction is dropped first, then the result is taken modulo 2^32 into the signed range:
    // 4294967295.5 becomes 4294967295 and then -1, and 2147483648 becomes -2147483648. A text has
    // its outer whitespace removed and must then be a complete decimal or 0x number, so "12abc"
    // and "0x1G" give 0 instead of their leading digits. An array gives 0 even when it holds a
    // single number.
    const std::pair<Json, std::int32_t> cases[] = {
        {7, 7},
        {-7, -7},
        {2.9, 2},
        {-2.9, -2},
        {2147483647, 2147483647},
        {2147483648LL, -2147483647 - 1},
        {4294967296LL, 0},
        {4294967297LL, 1},
        {-2147483649LL, 2147483647},
        {Json(18446744073709551615ULL), -1},
        {1e20, 1661992960},           // 1e20 mod 2^32
        {-1e20, -1661992960},
        {4294967295.5, -1},
        {nullptr, 0},
        {false, 0},
        {true, 1},
        {"12", 12},
        {" 3.7 ", 3},
        {"0x10", 16},
        {"0X1f", 31},
        {"0x1G", 0},
        {"0x", 0},
        {"\v-4e1\f", -40},
        {"1e", 0},
        {"", 0},
        {"twelve", 0},
        {"12abc", 0},
        {"inf", 0},
        {Json::array({5}), 0},
        {Json::object(), 0},
    };
    // The input is printed as JSON on failure, which tells the text "12" from the number 12.
    for (const auto& [in, out] : cases) EXPECT_EQ(AdManifest::toInteger(in), out) << in.dump();
}

TEST(AdManifestConversion, TextsByTheirTextualFormAndNullAsAbsent) {
    // Whole doubles lose their fraction, and minus zero its sign. Below 1e21 the digits are
    // written out, from there an exponent is used. Array members are joined with a comma and no
    // brackets. Null has no text at all, which is why the result is optional.
    const std::pair<Json, std::optional<std::string>> cases[] = {
        {"air.x", std::string("air.x")}, {true, std::string("true")}, {false, std::string("false")},
        {42, std::string("42")},         {-1, std::string("-1")},     {1.5, std::string("1.5")},
        {3.0, std::string("3")},         {Json::array({1, "a"}), std::string("1,a")},
        {-0.0, std::string("0")},        {1e20, std::string("100000000000000000000")},
        {1e21, std::string("1e+21")},    {1e-7, std::string("1e-07")},
        {0.1 + 0.2, std::string("0.30000000000000004")},
        {Json::object(), std::string("[object Object]")}, {nullptr, std::nullopt},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(AdManifest::toText(in), out) << in.dump();

    AdManifest m;
    // Null makes the text absent. By name the field then reads as null, while the C++ member holds
    // an empty string, so code that must tell absent from empty has to go through getField.
    m.setField("sequel_app", nullptr);
    EXPECT_TRUE(m.getField("sequel_app").is_null());
    EXPECT_EQ(m.sequel_app, "");
    // Writing a text afterwards ends the absent state.
    m.setField("sequel_app", "air.y");
    EXPECT_EQ(m.getField("sequel_app"), "air.y");
}

TEST(AdManifestConversion, ApplyJsonSetsOnlyMembersNamedAfterFields) {
    AdManifest m;
    // Each member goes through the conversion for its field's type: the non-empty text "false"
    // turns the flag on, 9.99 is cut to 9, and null becomes 0 for an integer. The member with no
    // matching field is passed over without stopping the others.
    m.applyJson(Json{{"is_show_banner_on_game_view", "false"}, {"ad_interstitial_times_admob", 9.99},
                     {"unknown_member", 1}, {"hints_share", nullptr}});
    EXPECT_TRUE(m.is_show_banner_on_game_view);
    EXPECT_EQ(m.ad_interstitial_times_admob, 9);
    EXPECT_EQ(m.hints_share, 0);
    EXPECT_TRUE(m.ad_enable_all);  // untouched
    m.applyJson(Json::array({1, 2}));  // no members: nothing changes
    EXPECT_EQ(m.ad_interstitial_times_admob, 9);
}

TEST(ReflectUtilTest, PropertyListOfAManifestHoldsEveryFieldAndTheTypeIsDescribedOnce) {
    // The counts below are totals for the cache, so it has to start empty.
    utils::ReflectUtil::resetForTest();
    AdManifest m;
    // Set on this instance so that the listing is seen to carry the instance's value, not just the
    // field names.
    m.hints_rate = 8;
    const Json a = utils::ReflectUtil::getPropertyList(m);
    const Json b = utils::ReflectUtil::getPropertyList(m);
    EXPECT_EQ(a.size(), 105u);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a["hints_rate"], 8);
    // Two listings of the same type leave one description, so the second reused the first.
    EXPECT_EQ(utils::ReflectUtil::describedCount(), 1);
    // The cache key is "ads.model::AdManifest", which is not the C++ name ads::AdManifest. A
    // lookup has to use the key's spelling.
    ASSERT_NE(utils::ReflectUtil::getDescribeTypeCache("ads.model::AdManifest"), nullptr);
    EXPECT_EQ(utils::ReflectUtil::getDescribeTypeCache("ads.model::AdManifest")->propertysType.at("hints_rate"), "int");
    // The China record is a type of its own with the same fields.
    EXPECT_EQ(utils::ReflectUtil::getPropertyList(AdManifest_china()).size(), 105u);
    EXPECT_EQ(utils::ReflectUtil::describedCount(), 2);
}

// By name, a type is described on first use; a failed lookup is traced on channel "REF", which
// reaches the kept log even when the debug output is filtered to other channels.
TEST(ReflectUtilTest, ATypeByNameIsDescribedOnFirstUseAndAFailedLookupIsTraced) {
    using debug::Debug;
    utils::ReflectUtil::resetForTest();
    Debug::resetForTest();
    // An older line that mentions the missing type would spoil the check on the filtered log
    // further down.
    rt::clearRecentLog();
    Debug::DEBUG = true;
    Debug::enabledLog = true;
    // Only "UI" is let through, so a line on "REF" is kept in Debug::log but must not reach the
    // runtime log.
    Debug::channels = std::vector<std::string>{"UI"};
    // No listing has run since the reset, so the description found here must have been built from
    // the name alone.
    auto d = utils::ReflectUtil::getDescribeTypeCache("ads.model::AdManifest");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->propertys.size(), 105u);
    EXPECT_EQ(d->propertysType.at("ad_enable_all"), "Boolean");
    EXPECT_EQ(utils::ReflectUtil::getPropertyList(AdManifest()).size(), 105u);
    EXPECT_EQ(utils::ReflectUtil::describedCount(), 1) << "the listing used the description built by name";
    // Successful lookups trace nothing. The log being empty here also lets the next check compare
    // the whole text.
    EXPECT_EQ(Debug::log, "");
    EXPECT_EQ(utils::ReflectUtil::getDescribeTypeCache("ads.model::NoSuchRecord"), nullptr);
    EXPECT_EQ(Debug::log, "[REF]getDescribeTypeCache,ads.model::NoSuchRecord,no such type\n");
    EXPECT_FALSE(rt::logContains("NoSuchRecord")) << "filtered out of the debug output";
    // The debug settings are static, so the channel filter would otherwise stay in force for the
    // tests that run next.
    Debug::resetForTest();
}

}  // namespace
