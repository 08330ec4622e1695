// Parsing never throws and refuses documents nested deeper than the limit; the text form keeps
// integers integers, reads reals back exactly and refuses what is not JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

#include "rt/Json.h"

namespace {

// JSON text is parsed and values are written, and the two are played against each other: what was
// written must read back with the same kind and value. Refused texts are checked for the reason
// and the place given in the error. The helper here builds arrays inside arrays, as many as asked,
// to reach the depth limit exactly, pass it by one or go far beyond it. The last test covers
// building, reading and growing values in code.
std::string nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST(JsonTest, ParsesOrRefusesWithAReason) {
    struct Case {
        const char* what;
        std::string text;
        bool ok;
        const char* reason;  // part of the error text
    };
    // The limit itself is accepted and one more is refused. The very deep text must be stopped by
    // the same count, not by running out of stack.
    const Case cases[] = {
        {"object", R"({"a":[1,2,{"b":"c"}],"n":null})", true, ""},
        {"exactly the limit", nested(rt::kMaxJsonDepth), true, ""},
        {"one level too deep", nested(rt::kMaxJsonDepth + 1), false, "nested deeper than 64"},
        {"very deep arrays", nested(100000), false, "nested deeper than 64"},
        {"unclosed", "{\"a\":", false, "not JSON"},
        {"empty", "", false, "not JSON"},
        {"trailing garbage", "{} x", false, "not JSON"},
        {"number out of range", "[1e400]", false, "out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with some text so that a successful parse is seen to clear it.
        std::string err = "unchanged";
        auto j = rt::parseJson(c.text, &err);
        EXPECT_EQ(j.has_value(), c.ok);
        if (c.ok)
            EXPECT_TRUE(err.empty());
        else
            EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    }
}

TEST(JsonTest, ErrorTextNamesTheFaultAndWhereItIs) {
    // Lines and columns count from 1. A missing part is reported where it was expected: in [1.]
    // that is the bracket at column 4. A wrong literal or a number out of range is reported at its
    // start. In the last row the object is level 1, so level 65 is the 64th bracket, and after 5
    // characters that is column 69.
    const std::pair<std::string, const char*> cases[] = {
        {"{\"a\" 1}", "not JSON: expected ':' at line 1, column 6"},
        {"{\"a\":1 \"b\"}", "not JSON: expected ',' or '}' at line 1, column 8"},
        {"[1,\n 2 3]", "not JSON: expected ',' or ']' at line 2, column 4"},
        {"{1:2}", "not JSON: expected a key at line 1, column 2"},
        {"[tru]", "not JSON: invalid literal at line 1, column 2"},
        {"[-]", "not JSON: invalid number at line 1, column 3"},
        {"[1.]", "not JSON: invalid number at line 1, column 4"},
        {"\n\n [1e999]", "number out of range: 1e999 at line 3, column 3"},
        {"[\"\\x\"]", "not JSON: invalid escape at line 1, column 4"},
        {"[\"\\ud800x\"]", "not JSON: lone surrogate at line 1, column 9"},
        {"[\"\\u12g4\"]", "not JSON: '\\u' must be followed by 4 hex digits at line 1, column 8"},
        {"[\"abc", "not JSON: unterminated string at line 1, column 6"},
        {"[] ]", "not JSON: text after the value at line 1, column 4"},
        {"[@]", "not JSON: unexpected character at line 1, column 2"},
        {"[[[", "not JSON: unexpected end of input at line 1, column 4"},
        {nested(rt::kMaxJsonDepth + 1), "nested deeper than 64 levels at line 1, column 65"},
        {"{\"a\":" + nested(rt::kMaxJsonDepth), "nested deeper than 64 levels at line 1, column 69"},
    };
    for (const auto& [text, error] : cases) {
        std::string err;
        EXPECT_FALSE(rt::parseJson(text, &err).has_value()) << text;
        EXPECT_EQ(err, error) << text;
    }
}

TEST(JsonTest, DeepObjectsInsideArraysCountToo) {
    std::string text;
    // 40 objects and 40 arrays make 80 levels. Neither kind alone passes 64, so the text is
    // refused only if both are counted together.
    for (int i = 0; i < 40; ++i) text += "{\"k\":[";
    text += "1";
    for (int i = 0; i < 40; ++i) text += "]}";
    std::string err;
    EXPECT_FALSE(rt::parseJson(text, &err).has_value());
    EXPECT_NE(err.find("nested deeper"), std::string::npos) << err;
    EXPECT_FALSE(rt::parseJson(text).has_value()) << "no error pointer is fine";
}

}  // namespace

namespace {

TEST(JsonTest, TextFormOfValues) {
    struct Case {
        rt::Json value;
        const char* text;
    };
    // Reals keep a point or an exponent, so 100.0 does not come back as an integer. Plain digits
    // reach up to below 1e15, where the exponent form starts. JSON has no NaN or infinity, so
    // those become null. Bytes that are not UTF-8 are replaced, the cut-off sequence at the end by
    // a single mark. Object keys come out sorted, whatever order they were given in.
    const Case cases[] = {
        {1, "1"},
        {-5, "-5"},
        {std::uint64_t{18446744073709551615u}, "18446744073709551615"},
        {std::int64_t{-9223372036854775807 - 1}, "-9223372036854775808"},
        {1.5, "1.5"},
        {100.0, "100.0"},
        {0.1, "0.1"},
        {-0.0, "-0.0"},
        {0.001, "0.001"},
        {1e-5, "1e-05"},
        {1e20, "1e+20"},
        {1e14, "100000000000000.0"},
        {1e15, "1e+15"},
        {123456789012345680.0, "1.2345678901234568e+17"},
        {1.0 / 3, "0.3333333333333333"},
        {5e-324, "5e-324"},
        {0.0, "0.0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-7, "1e-07"},
        {1e21, "1e+21"},
        {999999999999999.0, "999999999999999.0"},
        {9007199254740993.0, "9.007199254740992e+15"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {std::nan(""), "null"},
        {-HUGE_VAL, "null"},
        {true, "true"},
        {nullptr, "null"},
        {"a\"b\\\n\t\x01\x7f/", R"("a\"b\\\n\t\u0001)" "\x7f" R"(/")"},
        {"h\u00e9 \u4e2d", "\"h\u00e9 \u4e2d\""},
        {"bad \xff byte \xe2\x82", "\"bad \xEF\xBF\xBD byte \xEF\xBF\xBD\""},
        {{{"b", 1}, {"a", rt::Json::array({true, rt::Json::object()})}}, R"({"a":[true,{}],"b":1})"},
        {rt::Json::array({rt::Json::array()}), "[[]]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.dump(), c.text);
        // NaN and infinities are left out, since they were written as null and have no number to
        // read back. The kind is tested first, so the double is taken only from a real.
        if (!c.value.is_number_float() || std::isfinite(c.value.get<double>())) {
            auto back = rt::parseJson(c.value.dump());
            ASSERT_TRUE(back.has_value()) << c.text;
            EXPECT_EQ(back->dump(), c.text) << "reads back as written";
        }
    }
    // The last argument escapes all that is not ASCII. A character above U+FFFF takes two escapes:
    // 0x1D11E less 0x10000 is 0xD11E, whose upper bits give d834 and lower ten bits dd1e.
    EXPECT_EQ(rt::Json("\u00e9\U0001D11E").dump(-1, ' ', true), R"("\u00e9\ud834\udd1e")");
    rt::Json nested = {{"k", rt::Json::array({1, "x"})}, {"e", rt::Json::object()}};
    // Empty containers stay on one line even when indenting.
    EXPECT_EQ(nested.dump(2), "{\n  \"e\": {},\n  \"k\": [\n    1,\n    \"x\"\n  ]\n}");
}

TEST(JsonTest, NumbersKeepTheirKindAndRealsRoundTrip) {
    auto doc = rt::parseJson(R"([0, 7, -7, 18446744073709551615, 18446744073709551616, -9223372036854775809, 2.0, 1e2, -0])");
    ASSERT_TRUE(doc.has_value());
    using V = rt::Json::value_t;
    // Whole numbers without a minus are unsigned and those with one are signed, even -0. The fifth
    // and sixth are one past the ends of the 64-bit ranges and become reals; a point or an
    // exponent makes a real too, whatever the value.
    const V kinds[] = {V::number_unsigned, V::number_unsigned, V::number_integer, V::number_unsigned, V::number_float,
                       V::number_float,    V::number_float,    V::number_float,   V::number_integer};
    // Stops here on a mismatch, so the loop below can't index past the shorter one.
    ASSERT_EQ(doc->size(), std::size(kinds));
    for (std::size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ((*doc)[i].type(), kinds[i]) << i;
    EXPECT_EQ((*doc)[1], 7) << "parsed unsigned equals a written int";
    EXPECT_EQ((*doc)[6], 2) << "and numbers compare by value";
    // Doubles from many bit patterns read back exactly.
    std::uint64_t bits = 0x9E3779B97F4A7C15u;
    // The shifts and xors step through the same patterns on each run, so a failure can be
    // repeated. The start must not be 0, which these steps would leave at 0.
    for (int n = 0; n < 5000; ++n) {
        bits ^= bits << 13;
        bits ^= bits >> 7;
        bits ^= bits << 17;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        // Patterns for NaN and infinity would be written as null.
        if (!std::isfinite(d)) continue;
        auto back = rt::parseJson(rt::Json(d).dump());
        ASSERT_TRUE(back.has_value());
        ASSERT_TRUE(back->is_number_float()) << rt::Json(d).dump();
        const double r = back->get<double>();
        // Compares the bits, because == would take -0.0 for 0.0.
        ASSERT_EQ(std::memcmp(&r, &d, sizeof d), 0) << rt::Json(d).dump();
    }
}

TEST(JsonTest, RefusesWhatIsNotJson) {
    // Includes bad UTF-8 inside strings: a sequence cut short, an encoded surrogate and a value
    // above U+10FFFF. Writing replaces such bytes, but parsing refuses them.
    const char* bad[] = {"01", "1.", "-", ".5", "+1", "[1,]", R"({"a":1,})", "{'a':1}", "tru", "nul",
                         "\"\x01\"", "\"\\x\"", "\"\\ud800\"", "\"\\udc00\"", "\"\\u12\"", "\"\xC3\"",
                         "\"\xED\xA0\x80\"", "\"\xF5\x80\x80\x80\"", "\"abc", "[1 2]", R"({"a" 1})", "{1:2}"};
    for (const char* text : bad) {
        std::string err;
        EXPECT_FALSE(rt::parseJson(text, &err).has_value()) << text;
        EXPECT_NE(err.find("not JSON"), std::string::npos) << text << ": " << err;
    }
    auto doc = rt::parseJson("\xEF\xBB\xBF { \"a\" : 1 , \"a\" : [ ] , \"s\" : \"\\u00e9\\ud834\\udd1e\\/\" } \n");
    ASSERT_TRUE(doc.has_value()) << "a byte order mark and spaces are fine";
    EXPECT_EQ(doc->dump(), "{\"a\":[],\"s\":\"\u00e9\U0001D11E/\"}") << "the last of two equal keys counts";
}

TEST(JsonTest, BracesMakeObjectsOfPairsAndArraysOfTheRest) {
    rt::Json pairs = {{"a", 1}, {"b", "x"}};
    EXPECT_TRUE(pairs.is_object());
    EXPECT_EQ(pairs.value("a", 0), 1);
    EXPECT_EQ(pairs.value("b", "none"), "x");
    EXPECT_EQ(pairs.value("c", "none"), "none");
    EXPECT_EQ(pairs.value("b", 5), 5) << "a member of another kind gives the default";
    EXPECT_TRUE(rt::Json({1, 2}).is_array());
    // The second pair starts with a number, which can't be a key, so the whole list becomes an
    // array of arrays.
    EXPECT_TRUE(rt::Json({{"a", 1}, {2, 1}}).is_array());
    // Asking for an array outright keeps even a list of proper pairs from becoming an object.
    EXPECT_EQ(rt::Json::array({{"a", 1}}).dump(), R"([["a",1]])");
    const rt::Json& c = pairs;
    // Through a const reference a missing key, or an index into an object, gives null and inserts
    // nothing.
    EXPECT_TRUE(c["missing"].is_null());
    EXPECT_TRUE(c[3].is_null());
    EXPECT_FALSE(pairs.contains("missing")) << "reading a const value adds nothing";
    std::string keys;
    for (const auto& [k, v] : pairs.items()) keys += k + "=" + v.dump() + ";";
    EXPECT_EQ(keys, "a=1;b=\"x\";");
    rt::Json grow;
    // Writing by index turns the null value into an array and fills the places before it with
    // nulls.
    grow[2] = 1;
    EXPECT_EQ(grow.dump(), "[null,null,1]");
    grow["x"] = 1;
    EXPECT_EQ(grow.dump(), "[null,null,1]") << "an array takes no key";
}

}  // namespace
