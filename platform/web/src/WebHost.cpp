#include "web/WebHost.h"

#include "rt/Log.h"
#include "web/Bridge.h"

namespace platform::web {

void BrowserUrlOpener::open(const std::string& url) { ihw_open_url(url.c_str()); }

std::shared_ptr<rt::Image> WebHost::decodeImage(const std::string& bytes) {
    rt::logLine("web: pictures are not decoded in the browser build (" + std::to_string(bytes.size()) +
                " bytes left unshown)");
    return nullptr;
}

}  // namespace platform::web
