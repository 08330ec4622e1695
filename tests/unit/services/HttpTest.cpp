/*
 * Runs the text and image loaders and the curl client against two real python servers on the
 * loopback address. The suite writes its sample files once, starts a plain file server and one
 * with special routes, and shares both between the tests. A loader test ties one Seen record to
 * the three closing events, starts a load and turns the runtime until an event is counted, then
 * compares type, status and data. The last two tests leave the runtime's loop out and call poll()
 * on a client of their own.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <regex>

#include "ServicesFixture.h"
#include "rt/Http.h"

extern char** environ;

namespace svc_test {
namespace {

// A python HTTP server on 127.0.0.1 with a port chosen by the system, read back from its output.
class ServerProcess {
  public:
    // Blocks until the child prints a line with its port or its output ends. On a failed pipe, a
    // failed spawn or an early exit port_ stays 0, which SetUp turns into a test failure.
    explicit ServerProcess(std::vector<std::string> args) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
        posix_spawn_file_actions_addclose(&fa, fds[0]);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);  // request lines
        // The pointers refer to the strings in args, which outlive the spawn call; the list has to
        // end with a null.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (::posix_spawnp(&pid_, argv[0], &fa, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&fa);
        ::close(fds[1]);
        std::string out;
        char c;
        std::smatch m;
        static const std::regex portRe("port (\\d+)");
        // The parent's copy of the write end is closed by now, so a child that dies ends this loop
        // with a read of 0 instead of blocking it. The match waits for the newline because half a
        // line could give half a number, 80 for port 8080.
        while (pid_ && ::read(fds[0], &c, 1) == 1) {
            out += c;
            if (c == '\n' && std::regex_search(out, m, portRe)) {
                port_ = std::stoi(m[1]);
                break;
            }
        }
        ::close(fds[0]);
    }
    ~ServerProcess() {
        // With pid_ 0 there is no child, and kill(0, ...) would hit the test's own process group.
        // The wait reaps the killed child so that no zombie stays behind.
        if (pid_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }

  private:
    pid_t pid_ = 0;
    // 0 until the port line has been read.
    int port_ = 0;
};

// Routes the plain file server lacks: chunked answers, redirects and a stalled answer.
const char* kRoutes = R"PY(
import http.server, sys, time
class H(http.server.SimpleHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    def log_message(self, *a): pass
    def chunked(self, blocks, size):
        self.send_response(200)
        self.send_header('Transfer-Encoding', 'chunked')
        self.end_headers()
        try:
            for _ in range(blocks):
                self.wfile.write(b'%x\r\n' % size + b'y' * size + b'\r\n')
            self.wfile.write(b'0\r\n\r\n')
        except OSError:
            pass
    def moved(self, where):
        self.send_response(302)
        self.send_header('Location', where)
        self.send_header('Content-Length', '0')
        self.end_headers()
    def do_GET(self):
        if self.path == '/chunked-big': return self.chunked(40, 65536)
        if self.path == '/chunked-small': return self.chunked(3, 4)
        if self.path == '/to-file': return self.moved('file:///etc/passwd')
        if self.path == '/to-ftp': return self.moved('ftp://127.0.0.1/x')
        if self.path == '/to-text': return self.moved('/hello.txt')
        if self.path == '/stall':
            self.send_response(200)
            self.send_header('Content-Length', '100')
            self.end_headers()
            self.wfile.write(b'x')
            self.wfile.flush()
            time.sleep(30)
            return
        return super().do_GET()
http.server.ThreadingHTTPServer.daemon_threads = True
srv = http.server.ThreadingHTTPServer(('127.0.0.1', 0), lambda *a, **k: H(*a, directory=sys.argv[1], **k))
print('port', srv.server_address[1], flush=True)
srv.serve_forever()
)PY";

// What the listeners saw: the fields of the latest event, and a count that shows a missing or a
// repeated answer.
struct Seen {
    std::string type, text;
    int status = 0;
    int count = 0;
};

// Works for both UrlLoader and ImageLoader. The listeners keep a reference to seen, so it must
// live as long as the loader can still send events.
template <class Loader>
void listen(Loader& l, Seen& seen) {
    for (const char* t : {rt::ev::Complete, rt::ev::IoError, rt::ev::SecurityError})
        l.addEventListener(t, [&seen](rt::Event& e) {
            seen.type = e.type;
            seen.text = e.text;
            // Stays 0 when the event carries no status, as with a connection that was refused.
            seen.status = e.params.is_object() ? e.params.value("status", 0) : 0;
            ++seen.count;
        });
}

// Finds a port with no listener: binding with port 0 lets the system pick a free one, getsockname
// reads it back, and the socket is closed without ever listening.
int refusedPort() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);  // nothing listens there now
    return ntohs(a.sin_port);
}

class HttpTest : public ServicesTest {
  protected:
    HttpTest() : ServicesTest(false) {}

    // Runs once, before the first test. The files must be written before the servers start, since
    // routes.py is itself one of them.
    static void SetUpTestSuite() {
        files_ = makeTempDir();
        writeFile(files_ + "/hello.txt", "hello from the server\n");
        // This file and the next sit on either side of the text limit: exactly kMaxText bytes must
        // load, one more must fail.
        writeFile(files_ + "/exact.bin", std::string(rt::UrlLoader::kMaxText, 'a'));
        writeFile(files_ + "/over.bin", std::string(rt::UrlLoader::kMaxText + 1, 'a'));
        writeFile(files_ + "/pic.png", "\x89PNG\r\n\x1a\n picture");
        // Starts with the PNG signature, so TestHost::decodeImage would accept it; at kMaxImage +
        // 4 bytes it is the size that is wrong.
        writeFile(files_ + "/big.png", "\x89PNG" + std::string(rt::ImageLoader::kMaxImage, 'p'));
        writeFile(files_ + "/note.png", "not a picture");
        writeFile(files_ + "/routes.py", kRoutes);
        // Port 0 asks the system for a free port. The -u switch turns off python's output
        // buffering, so the port line reaches the pipe at once.
        plain_ = new ServerProcess({"python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", files_});
        routes_ = new ServerProcess({"python3", "-u", files_ + "/routes.py", files_});
    }
    // The servers are killed before the folder they serve is removed.
    static void TearDownTestSuite() {
        delete plain_;
        delete routes_;
        removeTree(files_);
    }
    void SetUp() override {
        ServicesTest::SetUp();
        ASSERT_NE(plain_->port(), 0) << "python3 -m http.server did not start";
        ASSERT_NE(routes_->port(), 0) << "routes server did not start";
    }

    // Loads one address and returns what was reported. An answer must come from a later turn, not
    // from inside load(), so the count is still 0 right after the call. If nothing arrives before
    // turnUntil gives up, the count returned is 0.
    Seen loadText(const std::string& url, std::string* data = nullptr) {
        Seen seen;
        auto loader = rt::UrlLoader::create();
        listen(*loader, seen);
        loader->load(url);
        EXPECT_EQ(seen.count, 0) << "answered inside load()";
        turnUntil([&] { return seen.count > 0; });
        // Copied out here because the loader is gone once this function returns.
        if (data) *data = loader->data();
        return seen;
    }

    static std::string files_;
    static ServerProcess* plain_;
    static ServerProcess* routes_;
};

std::string HttpTest::files_;
ServerProcess* HttpTest::plain_ = nullptr;
ServerProcess* HttpTest::routes_ = nullptr;

struct TextCase {
    const char* path;
    bool routes;  // the routes server rather than the plain file server
    const char* event;
    std::size_t size;  // of data() on complete
    // Compared on Complete; for a failure it is compared only when it is 404.
    int status;
};

TEST_F(HttpTest, TextAnswers) {
    // The greeting is 22 bytes with its newline, and chunked-small sends 3 chunks of 4, so 12.
    // chunked-big sends 40 * 65536 = 2621440 bytes without a Content-Length, so its size is not
    // known from the headers. The relative redirect of to-text ends at the same hello.txt, as both
    // servers share the folder, while redirects to file: and ftp: must end as security errors.
    const TextCase cases[] = {
        {"/hello.txt", false, rt::ev::Complete, 22, 200},
        {"/missing.txt", false, rt::ev::IoError, 0, 404},
        {"/exact.bin", false, rt::ev::Complete, rt::UrlLoader::kMaxText, 200},
        {"/over.bin", false, rt::ev::IoError, 0, 200},
        {"/chunked-small", true, rt::ev::Complete, 12, 200},
        {"/chunked-big", true, rt::ev::IoError, 0, 200},
        {"/to-text", true, rt::ev::Complete, 22, 200},
        {"/to-file", true, rt::ev::SecurityError, 0, 0},
        {"/to-ftp", true, rt::ev::SecurityError, 0, 0},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.path);
        std::string data;
        Seen seen = loadText((c.routes ? routes_ : plain_)->url(c.path), &data);
        EXPECT_EQ(seen.count, 1);
        EXPECT_EQ(seen.type, c.event) << seen.text;
        if (seen.type == rt::ev::Complete) {
            EXPECT_EQ(data.size(), c.size);
            EXPECT_EQ(seen.status, c.status);
        } else {
            // A failed load must not leave a partial body behind, even when part of it had already
            // arrived.
            EXPECT_TRUE(data.empty());
            EXPECT_FALSE(seen.text.empty());
            if (c.status == 404) {
                EXPECT_EQ(seen.status, 404);
            }
        }
        if (std::string(c.path) == "/hello.txt") {
            EXPECT_EQ(data, "hello from the server\n");
        }
    }
    // Finished, failed and refused loads must all have left the client's count of running
    // transfers.
    EXPECT_EQ(host_->http().active(), 0);
}

TEST_F(HttpTest, RefusedConnectionIsAnIoError) {
    Seen seen = loadText("http://127.0.0.1:" + std::to_string(refusedPort()) + "/x");
    EXPECT_EQ(seen.type, rt::ev::IoError);
    // No HTTP answer came, so there is no status to report.
    EXPECT_EQ(seen.status, 0);
}

TEST_F(HttpTest, OnlyHttpAddressesAreFetched) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)", "", "127.0.0.1/x"}) {
        SCOPED_TRACE(url);
        Seen seen = loadText(url);
        EXPECT_EQ(seen.type, rt::ev::SecurityError);
    }
    // The scheme is compared without regard to case.
    Seen upper = loadText("HTTP://127.0.0.1:" + std::to_string(plain_->port()) + "/hello.txt");
    EXPECT_EQ(upper.type, rt::ev::Complete);
}

// Covers three ways to give up a load: close(), destroying a loader in mid-transfer, and
// destroying one whose address was refused but not yet reported.
TEST_F(HttpTest, ALoaderClosedOrDestroyedSendsNothing) {
    Seen seen;
    auto kept = rt::UrlLoader::create();
    listen(*kept, seen);
    kept->load(plain_->url("/hello.txt"));
    kept->close();
    {
        auto dropped = rt::UrlLoader::create();
        dropped->load(plain_->url("/exact.bin"));
        auto bad = rt::UrlLoader::create();
        bad->load("file:///etc/passwd");
    }
    // Checked before any turn runs: closing or destroying a loader takes its transfer out at once.
    EXPECT_EQ(host_->http().active(), 0);
    // These turns give a late answer its chance to arrive; none may be delivered, nor may a
    // destroyed loader be reached.
    for (int i = 0; i < 50; ++i) rt::Runtime::get().tick(1);
    EXPECT_EQ(seen.count, 0);

    // A loader can be used again after close.
    kept->load(plain_->url("/hello.txt"));
    // The listeners added before close() are still in place and report the second load.
    turnUntil([&] { return seen.count > 0; });
    EXPECT_EQ(seen.type, rt::ev::Complete);
    EXPECT_EQ(kept->data(), "hello from the server\n");
}

TEST_F(HttpTest, Images) {
    struct {
        const char* path;
        const char* event;
    } cases[] = {
        {"/pic.png", rt::ev::Complete},
        {"/note.png", rt::ev::IoError},
        {"/big.png", rt::ev::IoError},
        {"/none.png", rt::ev::IoError},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        Seen seen;
        auto loader = rt::ImageLoader::create();
        listen(*loader, seen);
        loader->load(plain_->url(c.path));
        turnUntil([&] { return seen.count > 0; });
        EXPECT_EQ(seen.count, 1);
        EXPECT_EQ(seen.type, c.event) << seen.text;
        // An image must be there after Complete and must be absent after a failure.
        EXPECT_EQ(loader->image() != nullptr, seen.type == rt::ev::Complete);
    }
}

// A callback may cancel another transfer that finished in the same poll: it is not told.
TEST_F(HttpTest, CancelInsideACallbackOfTheSamePoll) {
    platform::native::CurlHttpClient client;
    std::vector<int> ran;
    // The first callback reads this by reference. It is set only after both requests are queued,
    // which works because get() runs no callback itself.
    std::uint64_t second = 0;
    rt::HttpRequest bad;
    bad.url = "file:///etc/passwd";
    client.get(bad, [&](const rt::HttpResponse&) {
        ran.push_back(1);
        client.cancel(second);
    });
    second = client.get(bad, [&](const rt::HttpResponse&) { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    // Refused requests still count as active until poll() has reported them.
    EXPECT_EQ(client.active(), 2);
    client.poll();
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_EQ(client.active(), 0);
}

// The route sends 1 of 100 promised bytes and then sleeps for 30 seconds. The stall limit is 1
// second and the loop gives up after 10, so an answer within the loop cannot come from the server
// finishing.
TEST_F(HttpTest, AStalledAnswerTimesOut) {
    platform::native::CurlHttpClient client;
    rt::HttpRequest req;
    req.url = routes_->url("/stall");
    req.stallTimeoutMs = 1000;
    std::optional<rt::HttpResponse> got;
    client.get(req, [&](const rt::HttpResponse& r) { got = r; });
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!got && std::chrono::steady_clock::now() < end) {
        client.poll();
        ::usleep(5000);
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->outcome, rt::HttpResponse::Outcome::IoError);
    EXPECT_FALSE(got->error.empty());
}

}  // namespace
}  // namespace svc_test
