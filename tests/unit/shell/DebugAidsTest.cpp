// The trace facility, the record utilities and the performance monitor's refresh rule.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>
#include <chrono>
#include <cctype>
#include <cstring>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "debug/Debug.h"
#include "support/Headless.h"
#include "debug/MovieMonitor.h"
#include "rt/Display.h"
#include "rt/Log.h"
#include "utils/Util.h"

namespace {

using debug::Debug;

// Debug keeps its switches, log and handler in static members, so each test resets them on both
// sides.
class DebugTrace : public ::testing::Test {
  protected:
    void SetUp() override {
        Debug::resetForTest();
        rt::setLogToStderr(false);
        rt::clearRecentLog();
    }
    void TearDown() override { Debug::resetForTest(); }
};

TEST_F(DebugTrace, ChannelsFilterOnlyTheDebugOutput) {
    auto field = std::make_shared<rt::TextField>();
    Debug::DEBUG = true;
    Debug::enabledLog = true;
    Debug::textField = field;
    Debug::channels = std::vector<std::string>{"UI", "AD"};
    // The kept log and the output are separate: "[REF]lookup,failed" is held back from the output
    // because REF is not listed, yet it still joins Debug::log and the text field.
    struct Case {
        const char* channel;
        const char* line;
        bool toOutput;
    } const cases[] = {
        {"REF", "[REF]lookup,failed", false},
        {"UI", "[UI]lookup,failed", true},
        {"", "lookup,failed", true},  // no channel always passes
    };
    std::string expectLog;
    for (const auto& c : cases) {
        // Cleared on each round, so logContains can only find the line of this case, while
        // expectLog keeps growing like Debug::log.
        rt::clearRecentLog();
        Debug::traceValues(c.channel, "lookup", "failed");
        expectLog += std::string(c.line) + "\n";
        EXPECT_EQ(rt::logContains(c.line), c.toOutput) << c.channel;
        EXPECT_EQ(Debug::log, expectLog);
        EXPECT_EQ(field->text(), expectLog);
    }
    // Without a channel list every channel passes; with DEBUG off nothing reaches the output.
    Debug::channels.reset();
    rt::clearRecentLog();
    Debug::trace("REF", {"x"});
    EXPECT_TRUE(rt::logContains("[REF]x"));
    Debug::DEBUG = false;
    rt::clearRecentLog();
    // enabledLog is still on, so this line is kept although DEBUG no longer lets it out.
    Debug::trace("REF", {"y"});
    EXPECT_TRUE(rt::recentLog().empty());
    EXPECT_NE(Debug::log.find("[REF]y\n"), std::string::npos);
}

// Relies on the reset in SetUp leaving both DEBUG and enabledLog off.
TEST_F(DebugTrace, AllSwitchesOffWritesNothing) {
    Debug::trace("REF", {"quiet"});
    Debug::traceAll({"a", "b"});
    EXPECT_TRUE(rt::recentLog().empty());
    EXPECT_EQ(Debug::log, "");
}

TEST_F(DebugTrace, ErrorRaisesOnlyForAText) {
    // An empty text counts as no error. With a real text and no handler set, the error is thrown.
    EXPECT_NO_THROW(Debug::error(""));
    EXPECT_THROW(Debug::error("bad value"), std::runtime_error);
    // A handler that returns lets error go on: the kept log is not posted without logUrl.
    std::vector<std::string> got;
    Debug::errorHandler = [&](const std::string& m) { got.push_back(m); };
    Debug::enabledLog = true;
    Debug::trace("", {"kept"});
    Debug::error("x");
    EXPECT_EQ(got, std::vector<std::string>{"x"});
    EXPECT_EQ(Debug::log, "kept\n");
}

// The virtual destructor makes these types polymorphic, so the real type behind a Base pointer can
// be told at run time. The restriction and isIn tests both pass Base pointers.
struct Base {
    virtual ~Base() = default;
};
struct Left : Base {};
struct Right : Base {};

TEST_F(DebugTrace, RestrictionNamesTheAllowedTypes) {
    std::vector<std::string> got;
    Debug::errorHandler = [&](const std::string& m) { got.push_back(m); };
    Left l;
    Right r;
    Debug::restriction<Left, Right>(static_cast<Base*>(&l));
    // A null pointer passes the restriction, so the handler stays silent.
    Debug::restriction<Left>(static_cast<Base*>(nullptr));
    EXPECT_TRUE(got.empty());
    Debug::restriction<Left>(static_cast<Base*>(&r));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NE(got[0].find("Left"), std::string::npos);
    // rfind with position 0 can only match at the start, which makes this a prefix test. The
    // Chinese words say that the type must be limited to the list that follows.
    EXPECT_EQ(got[0].rfind("类型必须限定为[", 0), 0u);
}

TEST_F(DebugTrace, ObjectValuesListGivenOrAllKeys) {
    rt::Json o = {{"a", 1}, {"b", "t"}};
    // With a key list only those fields are shown; without one, all of them are.
    EXPECT_EQ(Debug::getObjectValues("Rec", o, {"b"}), "Rec b=t");
    EXPECT_EQ(Debug::getObjectValues("Rec", o), "Rec a=1 b=t");
    Debug::DEBUG = true;
    Debug::traceObject("OBJ", "Rec", o, {"a"});
    EXPECT_TRUE(rt::logContains("[OBJ][Rec a=1]"));
}

TEST(Util, RecordsAndLists) {
    rt::Json list = {1, 2, 1};
    // Only the first equal element goes: 1, 2, 1 becomes 2, 1.
    EXPECT_TRUE(utils::Util::remove(list, 1));
    EXPECT_EQ(list, (rt::Json{2, 1}));
    rt::Json obj = {{"k", 5}, {"m", 6}};
    // In an object the match is on the value, not the key: 6 removes "m". A value that is not
    // found gives false.
    EXPECT_TRUE(utils::Util::remove(obj, 6));
    EXPECT_FALSE(utils::Util::remove(obj, 9));
    EXPECT_EQ(obj, (rt::Json{{"k", 5}}));

    // Both records have "y", and the value from the second argument wins.
    rt::Json a = {{"x", 1}, {"y", 1}}, b = {{"y", 2}};
    EXPECT_EQ(utils::Util::unionObject(a, b), (rt::Json{{"x", 1}, {"y", 2}}));
    EXPECT_TRUE(utils::Util::isEmpty(rt::Json::object()));
    EXPECT_FALSE(utils::Util::isEmpty(a));

    rt::Json deep = {{"n", {{"m", {1, 2}}}}};
    rt::Json c = utils::Util::clone(deep);
    // Writes two levels down, which would show through in deep if clone shared any nested part.
    c["n"]["m"][0] = 9;
    EXPECT_EQ(deep["n"]["m"][0], 1);
    EXPECT_TRUE(utils::Util::equal(deep, utils::Util::clone(deep)));
    EXPECT_FALSE(utils::Util::equal(deep, c));
    EXPECT_EQ(utils::Util::copy(b, a), (rt::Json{{"x", 1}, {"y", 2}}));
    // A null first argument leaves just the content of the second.
    EXPECT_EQ(utils::Util::createObject(rt::Json(nullptr), b), b);

    Left l;
    EXPECT_TRUE((utils::Util::isIn<Right, Left>(static_cast<Base*>(&l))));
    EXPECT_FALSE((utils::Util::isIn<Right>(static_cast<Base*>(&l))));
    // An empty type list matches nothing.
    EXPECT_FALSE((utils::Util::isIn<>(static_cast<Base*>(&l))));
}

TEST(MovieMonitor, FirstRefreshAfterMoreThanOneSecond) {
    debug::MovieMonitor m;
    EXPECT_EQ(m.value("Minute average: "), "-");
    // The last frame of the loop is at exactly 1000, which is not yet more than a second, so there
    // is no refresh.
    for (int t = 0; t <= 1000; t += 40) m.onFrame(t);
    EXPECT_TRUE(m.fpsVector.empty());
    EXPECT_EQ(m.value("Minute average: "), "-");
    m.onFrame(1001);
    ASSERT_EQ(m.fpsVector.size(), 1u);
    EXPECT_EQ(m.fpsVector[0], 26);  // frames at 0, 40, ..., 1000
    EXPECT_EQ(m.lastTimeCheck, 1001u);
    EXPECT_EQ(m.value("Minute average: "), "26");
    // The 1 matches the gap between the last two frames, at 1000 and 1001, and not an average over
    // the second.
    EXPECT_EQ(m.value("ms per frame: "), "1");
}

TEST(MovieMonitor, AverageCoversOnlyTheLastSixtyRefreshes) {
    debug::MovieMonitor m;
    int t = 0;
    // 71 refreshes; refresh k records the k - 1 frames counted since the one before.
    for (int k = 1; k <= 71; ++k) {
        t += 1001;
        m.onFrame(t);  // the refresh, counting the frames since the previous one
        // These frames come at most 70 ms after the refresh, so none starts another. The
        // refreshing frame counts towards the next figure: for k = 3 it and two more make the 3
        // that refresh 4 records.
        for (int f = 1; f < k; ++f) m.onFrame(t + f);
    }
    // Of 71 figures the oldest 11 have been dropped.
    ASSERT_EQ(m.fpsVector.size(), 60u);
    // Kept: the counts of refreshes 12..71, that is 11..70: average 40.5, rounded 41.
    EXPECT_EQ(m.fpsVector.front(), 11);
    EXPECT_EQ(m.fpsVector.back(), 70);
    EXPECT_EQ(m.value("Minute average: "), "41");
}

// The headless fixture supplies host(), whose text measuring the box size is checked against.
class MonitorOnTheProcess : public support::HeadlessTest {};

// Where a test's allocation escapes to, so the compiler keeps it.
char* volatile g_escape = nullptr;

// The memory figures are the process's own: they follow what the program allocates and the
// highest one stays. The text field is sized to the text it shows.
TEST_F(MonitorOnTheProcess, MemoryFiguresFollowTheProcessAndTheFieldFitsItsText) {
    debug::MovieMonitor m;
    // The figures show "-" until a refresh, so the first one is forced here to get a starting
    // value.
    m.onFrame(1001);
    ASSERT_NE(m.value("Direct: "), "-");
    const double before = std::stod(m.value("Direct: "));
    EXPECT_GT(before, 0);
    EXPECT_GT(std::stod(m.value("Total: ")), 0);
    EXPECT_NE(m.value("Garbage: "), "-");
    {
        std::vector<char> block(64 << 20, 1);  // written, so it is resident
        g_escape = block.data();
        m.onFrame(2002);
        // The block is 64 MiB; asking for 60 leaves room for other memory given back in the
        // meantime.
        EXPECT_GE(std::stod(m.value("Direct: ")) - before, 60.0) << "64 MiB more in use";
        EXPECT_EQ(m.value("Max direct: "), m.value("Direct: "));
        // Cleared while the block still exists, so the pointer never outlives its memory.
        g_escape = nullptr;
    }
    // Another 1001 ms on, so this frame refreshes too. The block is freed by now, but the maximum
    // must not follow it down.
    m.onFrame(3003);
    EXPECT_GE(std::stod(m.value("Max direct: ")), before + 60) << "the highest figure stays";

    // The field's box: the widest line, a margin of 2 and one unit to spare; 13 lines.
    const auto& field = m.field();
    EXPECT_EQ(field->text(), m.documentText());
    // Built from the field's own format, so the lines are measured in the font they are shown in.
    const rt::Font font{field->format().font, field->format().size, field->format().bold, false};
    double widest = 0;
    std::string line;
    for (std::istringstream lines(field->text()); std::getline(lines, line);)
        widest = std::max(widest, host().measureText(line, font));
    EXPECT_GT(widest, 50);
    // The 5 is the margin of 2 on both sides plus the spare unit.
    EXPECT_DOUBLE_EQ(field->boxWidth(), std::ceil(widest) + 5);
    // Each line takes 11 * 1.25 = 13.75, so 13 lines need 178.75, and the margins above and below
    // bring it to 182.75.
    EXPECT_DOUBLE_EQ(field->boxHeight(), 13 * 11 * 1.25 + 4);
}

TEST(TextField, CondensedWhiteSpaceKeepsOneBlankInsideALine) {
    rt::TextField f;
    f.setCondenseWhite(true);
    // Runs of blanks and tabs shrink to one blank and vanish at the ends of a line, but the line
    // break itself stays.
    f.setText("  FPS:   24 \t/ 24  \n\tWidth:  800 ");
    EXPECT_EQ(f.text(), "FPS: 24 / 24\nWidth: 800");
}

TEST(MovieMonitor, CountsDisplayObjectsThroughAllLevels) {
    rt::Sprite root;
    auto a = std::make_shared<rt::Sprite>();
    a->addChild(std::make_shared<rt::Shape>());
    a->addChild(std::make_shared<rt::Sprite>());
    root.addChild(a);
    root.addChild(std::make_shared<rt::Shape>());
    // Counts a, its two children and the shape beside it; root itself is not included.
    EXPECT_EQ(debug::MovieMonitor::countChildren(root), 4);
}

}  // namespace

namespace {

// One HTTP exchange on a loopback port, served from a thread: the request as it arrived.
class OneRequestServer {
  public:
    // The port is left at 0, so the system picks a free one and getsockname reads it back. If any
    // step fails, port_ stays 0 and no thread starts, which is why users check port() first. The
    // socket listens before the constructor returns, so a client may connect even if accept has
    // not been reached.
    OneRequestServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), n) != 0 || ::listen(fd_, 1) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return;
        port_ = ntohs(a.sin_port);
        // Started in the constructor body, when all the members that serve() uses have been built.
        thread_ = std::thread([this] { serve(); });
    }
    ~OneRequestServer() {
        ::shutdown(fd_, SHUT_RDWR);  // wakes a pending accept
        // Joined before the close, so serve() cannot use a descriptor number that is already
        // closed. After a failed setup there is no thread to join.
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }
    int port() const { return port_; }
    // Atomic, so a test can poll it without the lock. True means that reading has ended, also when
    // the client closed early, so the request may be incomplete.
    bool done() const { return done_; }
    // The whole request: head, blank line, body.
    std::string request() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return request_;
    }

  private:
    // Handles a single connection. It collects bytes until the head and the announced body are
    // there, publishes them for request(), and only then answers.
    void serve() {
        int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        std::string got;
        char buf[4096];
        for (;;) {
            // One recv may bring any part of the request, so the end is looked for again after
            // each piece. With a 25-byte body the loop stops once 25 bytes follow the four of the
            // blank line.
            std::size_t head = got.find("\r\n\r\n");
            if (head != std::string::npos) {
                std::size_t length = 0;
                // Header names ignore case, so the search runs on a lower-case copy. Its offsets
                // fit the original, as the length does not change. A match beyond the head is body
                // text and is ignored.
                std::size_t at = lower(got).find("content-length:");
                // 15 is the length of "content-length:"; stoul skips the blank after it.
                if (at != std::string::npos && at < head) length = std::stoul(got.substr(at + 15));
                if (got.size() >= head + 4 + length) break;
            }
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            // 0 means the client closed and a negative value is an error; either way what has
            // arrived is kept.
            if (n <= 0) break;
            got.append(buf, static_cast<std::size_t>(n));
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            request_ = got;
            // Set after the text is stored, so whoever sees done() as true gets that text from
            // request().
            done_ = true;
        }
        // The zero length lets the client finish without waiting for a body. MSG_NOSIGNAL keeps a
        // client that has already gone from ending the test process with SIGPIPE.
        const char* answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        ::send(c, answer, std::strlen(answer), MSG_NOSIGNAL);
        ::close(c);
    }
    static std::string lower(std::string s) {
        // The cast matters because tolower is undefined for negative char values.
        for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    }
    int fd_ = -1, port_ = 0;
    std::thread thread_;
    // Mutable so that the const request() can lock it.
    mutable std::mutex mutex_;
    std::string request_;
    std::atomic<bool> done_{false};
};

class DebugPost : public support::HeadlessTest {
  protected:
    void TearDown() override {
        // The handler and logUrl are static, and left set they would make errors in later tests
        // post as well.
        debug::Debug::resetForTest();
        support::HeadlessTest::TearDown();
    }
};

// With a handler that returns, error posts the kept log once as the form field "log" and
// empties it at once, without waiting for the answer.
TEST_F(DebugPost, ErrorPostsTheKeptLogAsAFormField) {
    using debug::Debug;
    OneRequestServer server;
    ASSERT_GT(server.port(), 0);
    // Without a handler error would throw; one that returns lets it go on to the post.
    Debug::errorHandler = [](const std::string&) {};
    Debug::enabledLog = true;
    Debug::logUrl = "http://127.0.0.1:" + std::to_string(server.port()) + "/log";
    Debug::trace("NET", {"a b&c"});
    Debug::error("boom");
    EXPECT_EQ(Debug::log, "");
    // The transfer runs in real time; the turns of the loop poll it.
    for (int i = 0; i < 500 && !server.done(); ++i) {
        // Up to 500 turns of 10 ms give the transfer about five seconds of real time before the
        // test fails.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        advance(10);
    }
    ASSERT_TRUE(server.done()) << "nothing reached the server";
    const std::string req = server.request();
    const std::size_t head = req.find("\r\n\r\n");
    ASSERT_NE(head, std::string::npos) << req;
    EXPECT_EQ(req.substr(0, req.find("\r\n")), "POST /log HTTP/1.1");
    EXPECT_NE(req.substr(0, head).find("Content-Type: application/x-www-form-urlencoded"), std::string::npos) << req;
    // The kept text is "[NET]a b&c" and a line break. The & must become %26, or it would start a
    // second form field; the blank is written as %20, not as a plus sign.
    EXPECT_EQ(req.substr(head + 4), "log=%5BNET%5Da%20b%26c%0A");
}

}  // namespace

namespace {

// Each value is followed by a blank, so a line with values ends in one, while a prefix alone stays
// as it is. Whole doubles lose their fraction (4.0 gives 4) and a JSON string is written without
// quotes.
TEST(LogLines, PrefixThenEachValueAndABlank) {
    EXPECT_EQ(app::Log::join("Traced Log:\t", "onActivate"), "Traced Log:\tonActivate ");
    EXPECT_EQ(app::Log::join("Error Log:\t", "n", 3, 2.5, 4.0, true, rt::Json("t"), rt::Json{1}),
              "Error Log:\tn 3 2.5 4 true t [1] ");
    EXPECT_EQ(app::Log::join("Traced Log:\t"), "Traced Log:\t");
    // Every kind of value a line takes, each read back from its own type.
    const char* none = nullptr;
    const char* some = "p";
    const std::string text = "s";
    // A null text pointer is written as "null" instead of being read.
    EXPECT_EQ(app::Log::join("", none, some, text, false, 0.5f, -2.0, rt::Json::array()), "null p s false 0.5 -2 [] ");
    // The values go beyond the range of int, up to the largest 64-bit number, and must keep every
    // digit.
    EXPECT_EQ(app::Log::join("", -7, 4000000000u, -9000000000LL, std::uint64_t{18446744073709551615ull}, std::size_t{5}),
              "-7 4000000000 -9000000000 18446744073709551615 5 ");
    rt::setLogToStderr(false);
    rt::clearRecentLog();
    app::Log::error("lost", 7);
    ASSERT_FALSE(rt::recentLog().empty());
    EXPECT_EQ(rt::recentLog().back(), "Error Log:\tlost 7 ");
}

}  // namespace
