/*
 * Collects the start options from the page's address, asking the browser for the language when the
 * address names none and keeping the default device when it is not given.
 */
#include "web/PageOptions.h"

#include <cstdlib>

#include "rt/Log.h"
#include "web/Bridge.h"

namespace platform::web {

PageOptions readPageOptions() {
    PageOptions o;
    std::string device = takeText(ihw_page_param("device"));
    if (!device.empty()) o.device = device;
    o.language = takeText(ihw_page_param("lang"));
    if (o.language.empty()) o.language = takeText(ihw_language());
    o.studioUrl = takeText(ihw_same_origin("/"));
    std::string manifest = takeText(ihw_page_param("manifest"));
    if (!manifest.empty()) {
        // An empty answer leaves manifestUrl empty, and the log line is the only sign of it.
        o.manifestUrl = takeText(ihw_same_origin(manifest.c_str()));
        if (o.manifestUrl.empty())
            rt::logLine("web: the manifest address in the page address is not on this page's server; the built-in one is used");
    }
    return o;
}

}  // namespace platform::web
