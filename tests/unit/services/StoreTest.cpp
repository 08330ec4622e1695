/*
 * Checks that SharedObject keeps its values in one JSON file per name and copes with damaged
 * files, odd file types and failing disks. A typical test sets values, ends the turn with tick()
 * or calls flush(), and reads the file directly; restart() then drops the loaded objects so that
 * getLocal has to read the disk again. Tests of damage put a bad file in place before the first
 * getLocal, because that call reads it and logs the outcome. The sync tests use FileStoreBackend
 * on its own, without a runtime.
 */
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>

#include "ServicesFixture.h"
#include "rt/Store.h"

namespace svc_test {
namespace {

using rt::Json;
using rt::SharedObject;

class StoreTest : public ServicesTest {
  protected:
    // The path where the file backend keeps the store of that name.
    std::string file(const std::string& name) const { return dir_ + "/" + name + ".json"; }
    bool exists(const std::string& name) const { return ::access(file(name).c_str(), F_OK) == 0; }
};

TEST_F(StoreTest, ValuesSurviveARestart) {
    const Json values = {{"text", "h\u00e9llo \u4e2d\u6587 \"quoted\"\n"},
                         {"flag", true},
                         {"off", false},
                         {"int", 66},
                         {"negative", -3},
                         {"real", 12.5},
                         {"list", Json::array({1, "two", false, Json::array({3})})},
                         {"empty", ""}};
    auto so = SharedObject::getLocal("abcd");
    for (auto& [k, v] : values.items()) so->set(k, v);
    rt::Runtime::get().tick(1);  // end of turn writes dirty stores

    restart();
    auto again = SharedObject::getLocal("abcd");
    EXPECT_EQ(again->data(), values);
    // A key that was never set reads as JSON null.
    EXPECT_EQ(again->get("missing"), Json());
    // Loading a document does not count as a change.
    EXPECT_FALSE(again->dirty());
}

TEST_F(StoreTest, OneObjectPerNameAndWrittenAtTheEndOfTheTurn) {
    auto a = SharedObject::getLocal("slot");
    // Both calls must give the same object, not two copies that could overwrite each other.
    EXPECT_EQ(a, SharedObject::getLocal("slot"));
    a->set("k", 1);
    EXPECT_TRUE(a->dirty());
    EXPECT_FALSE(exists("slot"));
    rt::Runtime::get().tick(1);
    EXPECT_FALSE(a->dirty());
    EXPECT_EQ(readFile(file("slot")), R"({"k":1})");

    a->erase("k");
    // flush() writes at once, without waiting for the end of the turn. With its last key erased
    // the document stays as an empty object, whereas clear() removes the file.
    EXPECT_TRUE(a->flush());
    EXPECT_EQ(readFile(file("slot")), "{}");
}

TEST_F(StoreTest, ClearRemovesKeysAndTheDocument) {
    auto so = SharedObject::getLocal("abcd");
    so->set("saved", true);
    ASSERT_TRUE(so->flush());
    ASSERT_TRUE(exists("abcd"));
    so->clear();
    EXPECT_TRUE(so->data().empty());
    // The file is gone before any turn has run.
    EXPECT_FALSE(exists("abcd"));
    restart();
    EXPECT_TRUE(SharedObject::getLocal("abcd")->data().empty());
}

// Text that is not valid UTF-8 must not stop the store from being written.
TEST_F(StoreTest, InvalidUtf8IsWrittenNotThrown) {
    auto so = SharedObject::getLocal("raw");
    // The bytes ff and fe cannot occur in UTF-8, and the JSON library's default output throws on
    // them. Only the other key is compared after the restart, so the form the text comes back in
    // is left open.
    so->set("bytes", std::string("ok\xff\xfe"));
    so->set("n", 1);
    ASSERT_TRUE(so->flush());
    restart();
    EXPECT_EQ(SharedObject::getLocal("raw")->get("n"), 1);
}

// One damaged document and what loading it must leave behind.
struct Corrupt {
    const char* what;
    std::optional<std::string> bytes;  // nullopt: no file
    // Log lines that name the store in quotes.
    int errorLines;
    bool keptAside;  // the damaged document is kept under another name
};

// Copies of damaged documents of one store, oldest first.
std::vector<std::string> keptCopies(const std::string& dir, const std::string& name) {
    std::vector<std::string> out;
    for (const std::string& n : listDir(dir))
        if (n.rfind(name + ".json.bad.", 0) == 0) out.push_back(n);
    return out;
}

TEST_F(StoreTest, UnreadableDocumentsGiveAnEmptyStoreAndAreKeptAside) {
    // An empty file is reported but leaves no copy, as there is nothing to keep. The array and the
    // text are valid JSON but not objects, and the deep case is a valid object whose 100 nested
    // arrays go past what the store accepts.
    const std::vector<Corrupt> cases = {
        {"missing", std::nullopt, 0, false},
        {"empty", "", 1, false},
        {"truncated", R"({"saved":true,"labelname":"ma)", 1, true},
        {"not JSON", "saved=true", 1, true},
        {"binary", "\x01\x02\xff", 1, true},
        {"JSON array", "[1,2,3]", 1, true},
        {"JSON text", "\"abc\"", 1, true},
        {"too deep", "{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}", 1, true},
    };
    // The whole line for a case of each kind (the kept copy's name follows where there is one).
    const std::map<std::string, std::string> lines = {
        {"empty", "is empty; starting with an empty store"},
        {"not JSON",
         "is unreadable (not JSON: unexpected character at line 1, column 1); starting with an empty store; "
         "the damaged copy is kept as "},
        {"JSON array", "holds no JSON object; starting with an empty store; the damaged copy is kept as "},
    };
    // The game's save and the settings store.
    for (const std::string name : {"abcd", "Ironhold2_kqm_so"}) {
        for (const Corrupt& c : cases) {
            SCOPED_TRACE(name + ": " + c.what);
            // The restart drops the object of the case before, so getLocal reads the file again.
            // removeTree takes the folder itself away too, which is why it is made anew.
            restart();
            removeTree(dir_);
            ::mkdir(dir_.c_str(), 0700);
            rt::clearRecentLog();
            if (c.bytes) writeFile(file(name), *c.bytes);
            auto so = SharedObject::getLocal(name);
            EXPECT_TRUE(so->data().is_object());
            EXPECT_TRUE(so->data().empty());
            EXPECT_EQ(logCount("\"" + name + "\""), c.errorLines);
            std::vector<std::string> kept = keptCopies(dir_, name);
            // Must stop the test on failure, since kept[0] is read below.
            ASSERT_EQ(kept.size(), c.keptAside ? 1u : 0u);
            // Only the kinds listed in lines have their full text compared. Where a copy was kept,
            // the line ends with that copy's path.
            if (auto line = lines.find(c.what); line != lines.end()) {
                const std::string want = "Error: store \"" + name + "\" " + line->second + (c.keptAside ? dir_ + "/" + kept[0] : "");
                EXPECT_EQ(std::count(rt::recentLog().begin(), rt::recentLog().end(), want), 1) << want;
            }
            if (c.keptAside) {
                EXPECT_EQ(readFile(dir_ + "/" + kept[0]), *c.bytes);
                EXPECT_EQ(logCount(kept[0]), 1);
            }
            // The store still works and replaces the bad document; the copy stays.
            so->set("saved", true);
            ASSERT_TRUE(so->flush());
            EXPECT_EQ(readFile(file(name)), R"({"saved":true})");
            // Replacing the bad document by a good one adds no further copy.
            EXPECT_EQ(keptCopies(dir_, name), kept);
        }
    }
}

// Files that are no store document, in the store's place: refused at once in one line, kept
// aside, and the store works on.
TEST_F(StoreTest, SpecialFilesAreRefusedAndKeptAside) {
    struct Special {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    // Opening a FIFO to read normally waits for a writer, and /dev/zero has no end, so reading
    // either like a plain file would hang. The 1 GiB file is stretched by truncate and takes up
    // hardly any disk space.
    const std::vector<Special> cases = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"link to /dev/zero", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }},
        {"folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); }},
        {"1 GiB file", [](const std::string& p) { ASSERT_EQ(::truncate((writeFile(p, "{"), p).c_str(), 1L << 30), 0); }},
        {"one byte over the cap",
         [](const std::string& p) {
             // The text around the padding is 8 characters before and 2 after, so kMaxStoreBytes -
             // 9 of padding gives one byte more than the cap.
             writeFile(p, "{\"pad\":\"" + std::string(platform::native::FileStoreBackend::kMaxStoreBytes - 9, 'x') + "\"}");
         }},
    };
    for (const Special& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        removeTree(dir_);
        ::mkdir(dir_.c_str(), 0700);
        // Made after the restart and the wipe, so that the special file is what getLocal finds.
        c.make(file("abcd"));
        rt::clearRecentLog();
        auto so = SharedObject::getLocal("abcd");
        EXPECT_TRUE(so->data().empty());
        EXPECT_EQ(logCount("abcd"), 1);
        EXPECT_EQ(keptCopies(dir_, "abcd").size(), 1u);
        // A normal file must be able to take the place the FIFO, link or folder held.
        so->set("saved", true);
        ASSERT_TRUE(so->flush());
        EXPECT_EQ(readFile(file("abcd")), R"({"saved":true})");
    }
    // A document right at the cap is still read.
    restart();
    // With 10 characters around it, this padding makes exactly kMaxStoreBytes.
    writeFile(file("abcd"), "{\"pad\":\"" + std::string(platform::native::FileStoreBackend::kMaxStoreBytes - 10, 'x') + "\"}");
    EXPECT_EQ(SharedObject::getLocal("abcd")->get("pad").get<std::string>().size(),
              static_cast<std::size_t>(platform::native::FileStoreBackend::kMaxStoreBytes - 10));
}

// The error failingSync reports. It is a global because the function receives just one int and has
// no other way to be told.
int syncFailsWith = 0;
int failingSync(int) {
    errno = syncFailsWith;
    return -1;
}

// A file system that cannot sync: the stores are written without it, said once; any other sync
// failure is a failed write.
TEST(FileStoreSyncTest, WithoutSyncStoresAreWrittenAndItIsSaidOnce) {
    struct Case {
        int err;
        bool written;
    };
    // EINVAL and ENOTSUP mean that syncing is not possible here, so the write goes through. EIO
    // and ENOSPC are real failures, so write() returns false and no document appears.
    for (const Case c : {Case{EINVAL, true}, Case{ENOTSUP, true}, Case{EIO, false}, Case{ENOSPC, false}}) {
        SCOPED_TRACE(std::strerror(c.err));
        std::string dir = makeTempDir();
        syncFailsWith = c.err;
        rt::clearRecentLog();
        {
            platform::native::FileStoreBackend stores(dir, failingSync);
            for (int i = 0; i < 3; ++i) {
                const std::string text = "{\"n\":" + std::to_string(i) + "}";
                EXPECT_EQ(stores.write("abcd", text), c.written);
                // readFile gives an empty text for a file that does not exist.
                EXPECT_EQ(readFile(dir + "/abcd.json"), c.written ? text : "");
            }
            // Three writes, yet one line about this folder, in the failing cases too.
            EXPECT_EQ(logCount(dir), 1);
            // A failed write must also clean up its temporary file. The backend is still open
            // here, and listDir leaves out its lock file.
            EXPECT_EQ(listDir(dir), c.written ? std::vector<std::string>{"abcd.json"} : std::vector<std::string>{});
        }
        removeTree(dir);
    }
}

// A scratch folder's backend (no sync at all) still replaces files whole.
TEST(FileStoreSyncTest, AScratchFolderIsWrittenWithoutSyncs) {
    std::string dir = makeTempDir();
    {
        platform::native::FileStoreBackend stores(dir, nullptr);
        EXPECT_TRUE(stores.write("abcd", R"({"n":1})"));
        EXPECT_TRUE(stores.write("abcd", R"({"n":2})"));
        EXPECT_EQ(readFile(dir + "/abcd.json"), R"({"n":2})");
        // Even without syncs no temporary file may be left beside the document.
        EXPECT_EQ(listDir(dir), std::vector<std::string>{"abcd.json"});
    }
    removeTree(dir);
}

// A turn that changes a value and sets it back leaves the file alone (a write would replace it
// through a rename, with a new inode); a real change is written.
TEST_F(StoreTest, ATurnThatEndsWithTheDocumentOnDiskWritesNothing) {
    // Gives 0 when the file is missing, so the check below also proves that the first turn wrote
    // it.
    auto inode = [&] {
        struct stat st {};
        return ::stat(file("abcd").c_str(), &st) == 0 ? st.st_ino : 0;
    };
    auto so = SharedObject::getLocal("abcd");
    so->set("labelname", "main1");
    rt::Runtime::get().tick(1);
    const auto first = inode();
    ASSERT_NE(first, 0u);
    so->set("labelname", "main2");
    so->set("labelname", "main1");
    // Setting a value marks the store dirty even if it ends where it began; the comparison with
    // the disk comes at the end of the turn.
    EXPECT_TRUE(so->dirty());
    rt::Runtime::get().tick(1);
    EXPECT_FALSE(so->dirty());
    EXPECT_EQ(inode(), first);
    so->set("labelname", "main2");
    rt::Runtime::get().tick(1);
    // The new file exists beside the old one until the rename, so the two cannot share an inode
    // number.
    EXPECT_NE(inode(), first);
    EXPECT_EQ(readFile(file("abcd")), R"({"labelname":"main2"})");
    // After a clear the file is gone: the same values are written again.
    so->clear();
    so->set("labelname", "main2");
    rt::Runtime::get().tick(1);
    EXPECT_EQ(readFile(file("abcd")), R"({"labelname":"main2"})");
}

TEST_F(StoreTest, OnlyTheNewestDamagedCopiesAreKept) {
    // Each round damages the file, loads it, which sets the damaged copy aside, and writes a good
    // document over it. Of the copies 0 to 4 the newest three remain, so the oldest one kept is 2.
    for (int i = 0; i < 5; ++i) {
        restart();
        writeFile(file("abcd"), "damaged " + std::to_string(i));
        SharedObject::getLocal("abcd")->set("n", i);
        rt::Runtime::get().tick(1);
    }
    std::vector<std::string> kept = keptCopies(dir_, "abcd");
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(readFile(dir_ + "/" + kept[0]), "damaged 2");
    EXPECT_EQ(readFile(dir_ + "/" + kept[2]), "damaged 4");
    EXPECT_EQ(readFile(file("abcd")), R"({"n":4})");
}

TEST_F(StoreTest, RefusedNamesLiveInMemoryOnly) {
    // Covers path separators, a leading dot, a space, a newline and a name one character over the
    // limit of 64.
    const std::string names[] = {"../x", "a/b", "", std::string(65, 'n'), ".hidden", "a\\b", "a b", "..", "x\n"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        rt::clearRecentLog();
        EXPECT_FALSE(rt::isValidStoreName(name));
        auto so = SharedObject::getLocal(name);
        EXPECT_EQ(logCount("refused"), 1);
        const std::string want = "Error: store name \"" + name.substr(0, 80) +
                                 "\" refused (letters, digits, '_', '-', '.' only, 1 to 64 characters); kept in memory only";
        EXPECT_EQ(std::count(rt::recentLog().begin(), rt::recentLog().end(), want), 1) << want;
        so->set("k", 1);
        // A store held in memory reports success although nothing reaches the disk; the folder is
        // checked after the loop.
        EXPECT_TRUE(so->flush());
        EXPECT_EQ(so->get("k"), 1);
    }
    rt::Runtime::get().tick(1);
    EXPECT_TRUE(listDir(dir_).empty());
    // Dots are fine inside a name, and 64 characters is the longest name allowed.
    for (const std::string& ok : std::vector<std::string>{"abcd", "Ironhold2_kqm_so", "a.b-c_d", std::string(64, 'n')})
        EXPECT_TRUE(rt::isValidStoreName(ok)) << ok;
}

TEST_F(StoreTest, ManyRewritesLeaveOneWholeFileAndNoTemporaryFile) {
    auto so = SharedObject::getLocal("abcd");
    for (int i = 0; i < 100; ++i) {
        so->set("count", i);
        // Seven keys are rewritten with changing lengths, so values shrink as well as grow: pad4
        // goes from 32 * 13 = 416 characters at i = 32 to 507 % 500 = 7 at i = 39. A shorter
        // document must not keep the tail of a longer one.
        so->set("pad" + std::to_string(i % 7), std::string(static_cast<std::size_t>(i * 13 % 500), 'x'));
        rt::Runtime::get().tick(1);
    }
    EXPECT_EQ(listDir(dir_), std::vector<std::string>{"abcd.json"});
    restart();
    EXPECT_EQ(SharedObject::getLocal("abcd")->get("count"), 99);
}

// The data folder disappears under the game (a file stands in its place), then comes back.
TEST_F(StoreTest, AFailedWriteKeepsTheValuesAndIsRetried) {
    auto so = SharedObject::getLocal("abcd");
    so->set("saved", true);
    rt::Runtime::get().tick(1);
    removeTree(dir_);
    // With a plain file at the folder's path, no file can be created below it.
    writeFile(dir_, "not a folder");
    rt::clearRecentLog();
    so->set("timeCount", 42);
    // Three seconds of runtime time, enough for several tries; the log must not grow with each of
    // them.
    for (int i = 0; i < 30; ++i) rt::Runtime::get().tick(100);
    EXPECT_TRUE(so->dirty());
    EXPECT_EQ(so->get("timeCount"), 42);
    EXPECT_EQ(logCount("abcd"), 2);  // the reason and the retry notice, once each
    EXPECT_EQ(std::count(rt::recentLog().begin(), rt::recentLog().end(),
                         std::string("Error: store \"abcd\" could not be written; will retry")),
              1);
    // With nothing else to do, the loop still wakes for the next try.
    const double now = rt::Runtime::get().now(), due = rt::Runtime::get().nextDue();
    // The next try lies ahead, at most a second away, so the single turn of 1000 below is sure to
    // reach it.
    EXPECT_GT(due, now);
    EXPECT_LE(due, now + 1000);

    ::unlink(dir_.c_str());
    ::mkdir(dir_.c_str(), 0700);
    rt::Runtime::get().tick(1000);
    EXPECT_FALSE(so->dirty());
    EXPECT_EQ(readFile(file("abcd")), R"({"saved":true,"timeCount":42})");
    // Once the write succeeded no retry is left waiting, so the loop has nothing due.
    EXPECT_EQ(rt::Runtime::get().nextDue(), INFINITY);
}

TEST_F(StoreTest, LeftoverTemporaryFilesAreRemovedAtStart) {
    // Put there after SetUp has already started a backend, so it is the new backend of the restart
    // that must remove it, while the finished document beside it stays.
    writeFile(dir_ + "/.abcd.json.tmpAbC123", "{\"half");
    writeFile(file("abcd"), R"({"saved":true})");
    restart();
    EXPECT_EQ(listDir(dir_), std::vector<std::string>{"abcd.json"});
    EXPECT_EQ(SharedObject::getLocal("abcd")->get("saved"), true);
}

}  // namespace
}  // namespace svc_test
