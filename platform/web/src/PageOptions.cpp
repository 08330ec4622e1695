#include "web/PageOptions.h"

#include <cstdlib>

#include "rt/Log.h"
#include "web/Bridge.h"

namespace platform::web {

namespace {
std::string taken(char* p) {
    if (!p) return {};
    std::string s(p);
    std::free(p);
    return s;
}
}  // namespace

PageOptions readPageOptions() {
    PageOptions o;
    std::string device = taken(ihw_page_param("device"));
    if (!device.empty()) o.device = device;
    o.language = taken(ihw_page_param("lang"));
    if (o.language.empty()) o.language = taken(ihw_language());
    o.studioUrl = taken(ihw_same_origin("/"));
    std::string manifest = taken(ihw_page_param("manifest"));
    if (!manifest.empty()) {
        o.manifestUrl = taken(ihw_same_origin(manifest.c_str()));
        if (o.manifestUrl.empty())
            rt::logLine("web: the manifest address in the page address is not on this page's server; the built-in one is used");
    }
    return o;
}

}  // namespace platform::web
