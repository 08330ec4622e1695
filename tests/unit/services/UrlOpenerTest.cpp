/*
 * Puts a small shell script in the place of the opener program, so that what PosixUrlOpener passes
 * on can be read back from a file. Each test has its own temporary directory for the script and
 * its output. An accepted address must arrive there unchanged, while a refused one must leave no
 * output.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "ServicesFixture.h"
#include "native/PosixUrlOpener.h"

namespace svc_test {
namespace {

// The opener is a script that writes how many arguments it got and the first one.
class UrlOpenerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::setLogToStderr(false);
        dir_ = makeTempDir();
        script_ = dir_ + "/opener";
        // The script writes to out.tmp and then renames it, so a reader that sees "out" sees the
        // finished text.
        writeFile(script_, "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > \"" + dir_ + "/out.tmp\"\nmv \"" + dir_ +
                               "/out.tmp\" \"" + dir_ + "/out\"\n");
        ::chmod(script_.c_str(), 0700);
    }
    void TearDown() override { removeTree(dir_); }
    std::string waitForOutput() {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (::access((dir_ + "/out").c_str(), F_OK) != 0 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return readFile(dir_ + "/out");
    }
    std::string dir_, script_;
};

TEST_F(UrlOpenerTest, TheAddressIsOneArgumentAndNoShellReadsIt) {
    platform::native::PosixUrlOpener opener(script_);
    // The address is full of shell syntax. Were a shell to read it, the touch would create
    // "pwned".
    const std::string url = "https://example.test/a?x=1&y=$(touch " + dir_ + "/pwned);z=`id` 'q'";
    opener.open(url);
    EXPECT_EQ(waitForOutput(), "1\n" + url);
    EXPECT_NE(::access((dir_ + "/pwned").c_str(), F_OK), 0);
}

TEST_F(UrlOpenerTest, RefusedAddressesAreNotHandedOn) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "-x https://a", "https://a\nb", "http://",
                            ""}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(platform::native::PosixUrlOpener::acceptable(url));
    }
    for (const char* url : {"http://a.test/", "HTTPS://a.test/", "market://details?id=x", "itms-apps://x",
                            "amzn://apps/android?p=x", "samsungapps://ProductDetail/x"})
        EXPECT_TRUE(platform::native::PosixUrlOpener::acceptable(url)) << url;

    platform::native::PosixUrlOpener opener(script_);
    opener.open("file:///etc/passwd");
    // Nothing reports that a launch did not happen, so the wait gives a wrongly started script
    // time to write.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_NE(::access((dir_ + "/out").c_str(), F_OK), 0);
}

}  // namespace
}  // namespace svc_test
