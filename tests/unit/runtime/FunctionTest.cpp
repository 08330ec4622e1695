// The runtime's callable: empty states, copies that own their own callable, moves, and the
// callable destroyed exactly once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rt/Function.h"

namespace {

// Small callables are put into rt::Function and then called, copied, moved, swapped and dropped to
// show who owns what. Counters captured by value show that a copy has its own state, while a
// counter captured by reference is shared. A weak pointer watches a captured token to show when
// the callables are gone.
int twice(int v) { return v * 2; }

TEST(FunctionTest, EmptyStatesCompareEqualToNull) {
    int (*none)(int) = nullptr;
    // The third case is a typed null pointer: wrapped as an ordinary callable it would make the
    // holder look full.
    const rt::Function<int(int)> cases[] = {rt::Function<int(int)>(), nullptr, none};
    for (const auto& f : cases) {
        EXPECT_FALSE(f);
        EXPECT_TRUE(f == nullptr);
        EXPECT_FALSE(nullptr != f);
    }
    rt::Function<int(int)> fromPointer = &twice, fromName = twice;
    EXPECT_EQ(fromPointer(4), 8);
    EXPECT_EQ(fromName(5), 10);
    // The call runs in a child process, so the tests go on after it dies; the empty pattern
    // accepts any message.
    EXPECT_DEATH(cases[0](1), "") << "calling an empty one ends the program";
}

TEST(FunctionTest, CopiesOwnTheirCallableAndMovesLeaveTheSourceEmpty) {
    int counter = 0;
    rt::Function<int()> a = [n = 0, &counter]() mutable { ++counter; return ++n; };
    EXPECT_EQ(a(), 1);
    rt::Function<int()> b = a;  // copies the state: n is 1 in both
    EXPECT_EQ(a(), 2);
    EXPECT_EQ(b(), 2);
    EXPECT_EQ(counter, 3);

    rt::Function<int()> c = std::move(a);
    EXPECT_FALSE(a);
    EXPECT_EQ(c(), 3);
    // The copy takes n at 3, so emptying c afterwards leaves a able to count on to 4.
    a = c;
    c = nullptr;
    EXPECT_FALSE(c);
    EXPECT_EQ(a(), 4);
}

TEST(FunctionTest, TheCallableIsDestroyedOnceWhateverHappensToItsHolders) {
    auto token = std::make_shared<int>(7);
    std::weak_ptr<int> watch = token;
    {
        rt::Function<int()> f = [t = std::move(token)] { return *t; };
        rt::Function<int()> g = f;
        rt::Function<int()> h = std::move(g);
        f = h;           // assigning over a holder releases what it held
        f.swap(h);
        // The token was moved into f, and g copied it, making two owners. h took over g's, and f
        // dropped its own for a copy of h's, so f and h hold one each.
        EXPECT_EQ(watch.use_count(), 2);
        EXPECT_EQ(f() + h(), 14);
    }
    EXPECT_TRUE(watch.expired());
}

TEST(FunctionTest, ArgumentsKeepTheirKindAndAResultMayBeDropped) {
    std::string seen;
    rt::Function<void(std::string&, std::string)> append = [](std::string& out, std::string more) {
        out += more;
        return out.size();  // a void signature drops the result
    };
    append(seen, "ab");
    append(seen, std::string("cd"));
    EXPECT_EQ(seen, "abcd");
    auto big = std::make_unique<int>(3);
    // The argument can't be copied, so the holder has to move it through to the callable.
    rt::Function<int(std::unique_ptr<int>)> take = [](std::unique_ptr<int> p) { return *p; };
    EXPECT_EQ(take(std::move(big)), 3);
}

}  // namespace
