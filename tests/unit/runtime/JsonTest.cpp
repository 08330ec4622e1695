// Parsing never throws and refuses documents nested deeper than the limit.
#include <gtest/gtest.h>

#include "rt/Json.h"

namespace {

std::string nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST(JsonTest, ParsesOrRefusesWithAReason) {
    struct Case {
        const char* what;
        std::string text;
        bool ok;
        const char* reason;  // part of the error text
    };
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
        std::string err = "unchanged";
        auto j = rt::parseJson(c.text, &err);
        EXPECT_EQ(j.has_value(), c.ok);
        if (c.ok)
            EXPECT_TRUE(err.empty());
        else
            EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    }
}

TEST(JsonTest, DeepObjectsInsideArraysCountToo) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "{\"k\":[";
    text += "1";
    for (int i = 0; i < 40; ++i) text += "]}";
    std::string err;
    EXPECT_FALSE(rt::parseJson(text, &err).has_value());
    EXPECT_NE(err.find("nested deeper"), std::string::npos) << err;
    EXPECT_FALSE(rt::parseJson(text).has_value()) << "no error pointer is fine";
}

}  // namespace
