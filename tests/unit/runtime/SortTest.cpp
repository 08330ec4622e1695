// The short-list sort orders by the key and keeps equal keys in their first order.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rt/Sort.h"

namespace {

TEST(SortTest, SortsAndKeepsEqualKeysInOrder) {
    using Row = std::pair<int, std::string>;
    const std::vector<std::pair<std::vector<Row>, std::string>> cases = {
        {{}, ""},
        {{{1, "a"}}, "a"},
        {{{3, "a"}, {1, "b"}, {2, "c"}}, "bca"},
        {{{2, "a"}, {1, "b"}, {2, "c"}, {1, "d"}, {2, "e"}, {0, "f"}}, "fbdace"},
        {{{5, "a"}, {5, "b"}, {5, "c"}}, "abc"},
    };
    for (const auto& [rows, order] : cases) {
        std::vector<Row> v = rows;
        rt::stableSortShort(v, [](const Row& x, const Row& y) { return x.first < y.first; });
        std::string got;
        for (const Row& r : v) got += r.second;
        EXPECT_EQ(got, order);
    }
}

}  // namespace
