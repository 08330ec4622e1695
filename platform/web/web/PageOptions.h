#pragma once
// Options from the page address: ?device=PROFILE, ?lang=CODE and ?manifest=ADDRESS. The
// language defaults to navigator.language, the device to android-phone. A manifest address is
// taken only on the page's own origin (an address in a link must not point the game at another
// server's ads and links).
#include <string>

namespace platform::web {

struct PageOptions {
    std::string device = "android-phone";
    std::string language;
    std::string manifestUrl;
    // The studio base address: the page's own origin, so the site works on any static host.
    std::string studioUrl;
};

PageOptions readPageOptions();

}  // namespace platform::web
