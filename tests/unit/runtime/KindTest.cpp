// Kind checks of the display tree (rt::as): a cast succeeds for the object's own declared kind
// and every kind above it, fails for kinds beside or below it, and a class that declares no
// kind counts as its nearest declared base.
#include <gtest/gtest.h>

#include <memory>

#include "rt/Library.h"
#include "rt/Stage.h"
#include "support/Headless.h"

namespace {

// A game class declaring its kind, one below it that does not, and one beside it.
class Board : public rt::MovieClip {
  public:
    RT_KIND(Board, rt::MovieClip)
};
// With no RT_KIND of its own it counts as a Board, so the table expects the same flags for it as
// for a real Board.
class PlainBoard : public Board {};
class Other : public rt::MovieClip {
  public:
    RT_KIND(Other, rt::MovieClip)
};

// One object and the expected outcome of casting it to each kind: true means the cast gives a
// pointer, false means null. The rows fill these fields by position, so reordering the flags would
// silently change what is expected.
struct Row {
    const char* what;
    // Owns the object while the loop works on the raw pointer taken from it.
    std::shared_ptr<rt::DisplayObject> obj;
    bool interactive, container, clip, board, bitmap, text;
};

TEST(KindTest, CastsFollowTheDeclaredKinds) {
    // The kinds narrow from row to row: a Bitmap is not even interactive, a Shape is interactive
    // but holds no children, a Sprite is a container but no clip, and Other is a clip but no
    // Board.
    const Row rows[] = {
        {"bitmap", std::make_shared<rt::Bitmap>(), false, false, false, false, true, false},
        {"shape", std::make_shared<rt::Shape>(), true, false, false, false, false, false},
        {"text", std::make_shared<rt::TextField>(), true, false, false, false, false, true},
        {"sprite", std::make_shared<rt::Sprite>(), true, true, false, false, false, false},
        {"clip", std::make_shared<rt::MovieClip>(), true, true, true, false, false, false},
        {"board", std::make_shared<Board>(), true, true, true, true, false, false},
        {"undeclared board", std::make_shared<PlainBoard>(), true, true, true, true, false, false},
        {"other", std::make_shared<Other>(), true, true, true, false, false, false},
    };
    for (const auto& r : rows) {
        rt::DisplayObject* p = r.obj.get();
        EXPECT_EQ(rt::as<rt::DisplayObject>(p), p) << r.what;
        EXPECT_EQ(rt::as<rt::InteractiveObject>(p) != nullptr, r.interactive) << r.what;
        EXPECT_EQ(rt::as<rt::Container>(p) != nullptr, r.container) << r.what;
        EXPECT_EQ(rt::as<rt::MovieClip>(p) != nullptr, r.clip) << r.what;
        EXPECT_EQ(rt::as<Board>(p) != nullptr, r.board) << r.what;
        EXPECT_EQ(rt::as<rt::Bitmap>(p) != nullptr, r.bitmap) << r.what;
        EXPECT_EQ(rt::as<rt::TextField>(p) != nullptr, r.text) << r.what;
        // No row holds a Stage, so this cast must fail even for the containers among them.
        EXPECT_EQ(rt::as<rt::Stage>(p), nullptr) << r.what;
        const rt::DisplayObject* cp = p;
        EXPECT_EQ(rt::as<rt::Container>(cp) != nullptr, r.container) << r.what << " (const)";
    }
    // A bare nullptr has no pointee type to deduce the argument from, hence the static_cast. Null
    // in gives null out.
    EXPECT_EQ(rt::as<rt::Container>(static_cast<rt::DisplayObject*>(nullptr)), nullptr);
}

TEST(KindTest, CastPointersAreTheObjectAndSharedOnesShareOwnership) {
    auto board = std::make_shared<PlainBoard>();
    rt::DisplayPtr any = board;
    Board* raw = rt::as<Board>(any.get());
    EXPECT_EQ(raw, board.get());
    std::shared_ptr<rt::Container> box = rt::as<rt::Container>(any);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box.get(), static_cast<rt::Container*>(board.get()));
    // The three owners are board, any and box; the raw pointer from the first cast adds none.
    EXPECT_EQ(board.use_count(), 3);
    EXPECT_EQ(rt::as<Other>(any), nullptr);
    EXPECT_EQ(board.use_count(), 3) << "a failed cast holds no reference";
}

struct KindTreeTest : support::HeadlessTest {};

TEST_F(KindTreeTest, ChildrenAndLibraryInstancesByKind) {
    auto& lib = rt::Library::instance();
    // The library is a single shared instance, so whatever it already holds is dropped before the
    // symbol is added.
    lib.clear();
    rt::SymbolDef def;
    def.name = "KindBoard";
    lib.addSymbol(def);
    // The factory makes a Board for this symbol name, so createAs can hand it out as Board or as
    // MovieClip, but gives null for Other.
    lib.addClass("KindBoard", [] { return std::make_shared<Board>(); });
    EXPECT_NE(rt::createAs<Board>("KindBoard"), nullptr);
    EXPECT_NE(rt::createAs<rt::MovieClip>("KindBoard"), nullptr);
    EXPECT_EQ(rt::createAs<Other>("KindBoard"), nullptr);

    auto holder = std::make_shared<rt::Sprite>();
    auto b = std::make_shared<Board>();
    b->setName("b");
    holder->addChild(b);
    EXPECT_EQ(holder->child<Board>("b"), b);
    // The name matches but the kind does not, which gives null just as an unknown name does.
    EXPECT_EQ(holder->child<rt::TextField>("b"), nullptr);
    EXPECT_EQ(holder->child<Board>("none"), nullptr);
    // b already has a parent, but holder is not on the stage yet. Adding holder alone is then
    // enough for b to find the stage.
    EXPECT_EQ(b->stage(), nullptr);
    stage().addChild(holder);
    EXPECT_EQ(b->stage(), &stage()) << "the stage is found by its kind";
}

}  // namespace
