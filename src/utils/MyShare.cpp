/*
 * Passes share requests on to the share extension and can save a picture of the stage for them.
 * drawScreen goes from the host's picture through JPEG bytes to a file, and gives up with "" at
 * the first step that fails, so a caller must check for an empty path before sharing.
 */
#include "utils/MyShare.h"

#include <cstdio>

#include "ane/share/ShareExtension.h"
#include "rt/Log.h"
#include "rt/Runtime.h"

namespace utils {

MyShare& MyShare::getInstance() {
    // Built on the first call and shared from then on; the private constructor keeps other code
    // from making a second one.
    static MyShare instance;
    return instance;
}

void MyShare::shareText(const std::string& title, const std::string& message, const std::string& label) {
    ane::ShareExtension::getInstance()->shareText(title, message, label);
}

void MyShare::shareImage(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    ane::ShareExtension::getInstance()->shareImage(a, b, c, d);
}

void MyShare::sendSMS(const std::string& number, const std::string& text) {
    ane::ShareExtension::getInstance()->sendSMS(number, text);
}

void MyShare::toast(const std::string& text, bool longDisplay) {
    ane::ShareExtension::getInstance()->toast(text, longDisplay);
}

void MyShare::dispose() { ane::ShareExtension::getInstance()->dispose(); }

std::string MyShare::drawScreen() {
    rt::Runtime& r = rt::Runtime::get();
    // Checked before the host is asked for, so an early call ends here without a log line.
    if (!r.started()) return "";
    rt::Host& host = r.host();
#ifdef __EMSCRIPTEN__
    // The page has no documents folder (and no file system to write one).
    (void)host;
    rt::logLine("drawScreen: no documents folder on this platform; nothing written");
    return "";
#else
    const std::string dir = host.dataDir();
    if (dir.empty()) {
        rt::logLine("drawScreen: no documents folder on this platform; nothing written");
        return "";
    }
    auto picture = host.renderStageImage(SHOT_WIDTH, SHOT_HEIGHT);
    // A missing picture becomes empty bytes, so one test below covers both a failed drawing and a
    // failed encoding.
    const std::string bytes = picture ? host.encodeJpeg(*picture, SHOT_QUALITY) : std::string();
    if (bytes.empty()) {
        rt::logLine("drawScreen: this platform cannot draw or encode the stage; nothing written");
        return "";
    }
    const std::string path = dir + "/" + SHOT_FILE;
    // The file name is fixed and "wb" empties an existing file, so each picture replaces the one
    // before it.
    std::FILE* out = std::fopen(path.c_str(), "wb");
    bool ok = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // Closing flushes buffered bytes, so a full disk may show up only here; without this test the
    // path of a cut-off file could be returned.
    if (out && std::fclose(out) != 0) ok = false;
    if (!ok) {
        rt::logLine("drawScreen: could not write " + path);
        return "";
    }
    return path;
#endif
}

}  // namespace utils
