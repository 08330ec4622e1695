// The headless host: stepping the virtual clock, downloads that finish inside a wait, audio that
// keeps time, scripted answers, screenshots and stores in a data folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "rt/Http.h"
#include "rt/Sound.h"
#include "rt/Store.h"
#include "rt/Time.h"
#include "support/Headless.h"

// These tests run the runtime without a display and move its clock by hand with advance, so waits
// cost no matching real time. Downloads come from a local Python server in a child process or from
// scripted answers, and their events are collected by listeners until the wait returns. Sounds are
// checked on both sides of their end, while stores and screenshots are checked through the files
// they leave. A restart between steps gives a fresh runtime with other options.
extern char** environ;

namespace {

// python3 -m http.server on 127.0.0.1 over `dir`, on a port the system picks.
class FileServer {
  public:
    // Starts the server with its output on a pipe and blocks until its first line names the port.
    // If the pipe, the start or the reading fails, the port stays 0, which the caller must check.
    explicit FileServer(const std::string& dir) {
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        // The server logs its requests to standard error, which would otherwise mix with the test
        // output.
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        // Without -u Python buffers output to a pipe, and the line with the port could stay in the
        // child while the loop below waits for it.
        std::vector<std::string> args = {"python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", dir};
        // These pointers lead into the strings of args, which must stay unchanged until the spawn.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "python3", &fa, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&fa);
        // The parent's write end has to be closed before reading: while it is open, a child that
        // exits early would give no end of file and the loop would hang.
        close(out[1]);
        std::string line;
        char ch;
        while (pid_ && read(out[0], &ch, 1) == 1 && ch != '\n') line += ch;
        close(out[0]);
        // The searched text is 6 characters long, so the number starts 6 past the match; atoi
        // stops at the first character that is no digit.
        auto at = line.find(" port ");
        if (at != std::string::npos) port_ = std::atoi(line.c_str() + at + 6);
    }
    ~FileServer() {
        // The guard matters because kill with pid 0 signals the whole process group. The wait then
        // reaps the child so no zombie is left.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  private:
    pid_t pid_ = 0;
    int port_ = 0;
};

using HeadlessHostTest = support::HeadlessTest;

TEST_F(HeadlessHostTest, ARealDownloadFinishesWithinAWait) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // server starts.
    std::ofstream(tempDir() + "/hello.txt") << "hello over loopback";
    FileServer server(tempDir());
    ASSERT_NE(server.port(), 0) << "python3 -m http.server did not start";
    auto loader = rt::UrlLoader::create();
    std::string got, error;
    loader->addEventListener(rt::ev::Complete, [&](rt::Event&) { got = loader->data(); });
    loader->addEventListener(rt::ev::IoError, [&](rt::Event& e) { error = e.text; });
    loader->load(server.url("/hello.txt"));
    advance(2000);
    EXPECT_EQ(got, "hello over loopback") << error;
    EXPECT_EQ(rt::getTimer(), 2000) << "the virtual clock moved by the wait, whatever the real time";
}

TEST_F(HeadlessHostTest, ScriptedAnswersArriveInALaterTurn) {
    restart({"", false});
    host().scriptedHttp().respondText("http://manifest.test/m.json", "{\"a\":1}");
    std::vector<std::string> seen;
    for (const char* url : {"http://manifest.test/m.json", "http://manifest.test/missing", "file:///etc/passwd"}) {
        auto l = rt::UrlLoader::create();
        // The listeners hold the loader as a raw pointer: a shared one would make the loader own
        // itself through its own listeners. The loader outlives its events here because l lasts
        // for the whole round.
        for (const char* type : {rt::ev::Complete, rt::ev::IoError, rt::ev::SecurityError})
            l->addEventListener(type, [&seen, l = l.get(), type](rt::Event&) {
                seen.push_back(std::string(type) + " " + l->data());
            });
        l->load(url);
        advance(1);
        l->close();
    }
    // One event for each address, in order. The last two entries end in a blank because their
    // loaders have no data.
    EXPECT_EQ(seen, (std::vector<std::string>{"complete {\"a\":1}", "ioError ", "securityError "}));
}

TEST_F(HeadlessHostTest, SoundsPlayForTheirDurationOnTheVirtualClock) {
    auto pcm = std::make_shared<rt::PcmBuffer>();
    pcm->sampleRate = 1000;
    pcm->channels = 1;
    // 500 samples at 1000 a second last 500 ms, so one round ends at 500 and three rounds at 1500.
    // The checks below fall at 400, 600 and 1600.
    pcm->samples.assign(500, 0);  // half a second
    rt::Sound::registerSound("beep", pcm);
    auto once = rt::Sound("beep").play(0, 1);
    auto thrice = rt::Sound("beep").play(0, 3);
    advance(400);
    EXPECT_TRUE(once->playing());
    advance(200);
    EXPECT_FALSE(once->playing());
    EXPECT_TRUE(thrice->playing());
    advance(1000);
    EXPECT_FALSE(thrice->playing());
    // Plays are counted, not rounds: three rounds are one play.
    EXPECT_EQ(host().nullAudio().playCount(), 2);
}

TEST_F(HeadlessHostTest, StoresGoToTheDataFolderWhenOneIsGiven) {
    std::string dir = tempDir() + "/data";
    restart({dir, false});
    rt::SharedObject::getLocal("progress")->set("level", 3);
    advance(1);  // written at the end of the turn
    EXPECT_TRUE(std::filesystem::exists(dir + "/progress.json"));
    // The new runtime has nothing in memory from the old one, so the level must come from the
    // file.
    restart({dir, false});
    EXPECT_EQ(rt::SharedObject::getLocal("progress")->get("level"), 3);
    EXPECT_EQ(host().dataDir(), dir);
}

TEST_F(HeadlessHostTest, ScreenshotWritesAPng) {
    auto s = std::make_shared<rt::Shape>();
    s->setPainter([](rt::Canvas& c) {
        c.setFill(rt::Color::rgb(0x336699));
        c.fillRect(0, 0, 800, 480);
    }, {0, 0, 800, 480});
    stage().addChild(s);
    std::string path = tempDir() + "/shot.png";
    ASSERT_TRUE(host().screenshot(path, 400, 240));
    std::ifstream f(path, std::ios::binary);
    std::string head(8, '\0');
    f.read(head.data(), 8);
    EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));
    // Signature, header chunk, end chunk and an empty data chunk take 8 + 25 + 12 + 12 = 57 bytes,
    // so a larger file also carries image data.
    EXPECT_GT(std::filesystem::file_size(path), 60u);
}

}  // namespace
