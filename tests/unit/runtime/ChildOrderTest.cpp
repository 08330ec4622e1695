// The order of a container's children after addChildAt and setChildIndex, moving either way
// and with indexes out of range.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rt/Display.h"

namespace {

// Joins the child names from index 0 upward, so a whole arrangement compares as one string such as
// "abcd".
std::string order(const rt::Container& box) {
    std::string s;
    for (const auto& c : box.children()) s += c->name();
    return s;
}

TEST(ChildOrderTest, AddAtAndMoveKeepTheOthersInOrder) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(rt::Container& box);
        const char* want;
    };
    // Each change starts from "abcd". Indexes out of range are clamped: -5 inserts at the front, 9
    // at the end. A move counts its index with the child already taken out: "a" to 2 leaves "bcd",
    // then gives "bcad".
    const Case cases[] = {
        {"add in the middle", [](rt::Container& b) { auto e = std::make_shared<rt::Sprite>(); e->setName("e"); b.addChildAt(e, 1); }, "aebcd"},
        {"add below the bottom", [](rt::Container& b) { auto e = std::make_shared<rt::Sprite>(); e->setName("e"); b.addChildAt(e, -5); }, "eabcd"},
        {"add past the top", [](rt::Container& b) { auto e = std::make_shared<rt::Sprite>(); e->setName("e"); b.addChildAt(e, 9); }, "abcde"},
        {"move up", [](rt::Container& b) { b.setChildIndex(b.getChildAt(0).get(), 2); }, "bcad"},
        {"move down", [](rt::Container& b) { b.setChildIndex(b.getChildAt(3).get(), 1); }, "adbc"},
        {"move past the top", [](rt::Container& b) { b.setChildIndex(b.getChildAt(1).get(), 99); }, "acdb"},
        {"add an own child again", [](rt::Container& b) { b.addChildAt(b.getChildAt(2), 0); }, "cabd"},
    };
    for (const Case& c : cases) {
        // A fresh box for each case, so no change carries over.
        rt::Sprite box;
        for (const char* n : {"a", "b", "c", "d"}) {
            auto s = std::make_shared<rt::Sprite>();
            s->setName(n);
            box.addChild(s);
        }
        c.change(box);
        EXPECT_EQ(order(box), c.want) << c.what;
        // Re-adding or moving a child must not leave it without its parent.
        for (const auto& ch : box.children()) EXPECT_EQ(ch->parent(), &box) << c.what;
    }
}

}  // namespace
