/*
 * Keeps each store as one prefixed localStorage entry; list returns names without the prefix,
 * ready to pass to read or remove.
 */
#include "web/WebStores.h"

#include <cstdlib>

#include "web/Bridge.h"

namespace platform::web {

std::optional<std::string> WebStores::read(const std::string& name) {
    char* p = ihw_store_read((kPrefix + name).c_str());
    // Tested first because takeText turns null into "", making a missing store look empty.
    if (!p) return std::nullopt;
    return takeText(p);
}

bool WebStores::write(const std::string& name, const std::string& text) {
    return ihw_store_write((kPrefix + name).c_str(), text.c_str()) != 0;
}

bool WebStores::remove(const std::string& name) { return ihw_store_remove((kPrefix + name).c_str()) != 0; }

std::vector<std::string> WebStores::list() {
    std::string all = takeText(ihw_store_keys(kPrefix));
    std::vector<std::string> out;
    size_t start = 0;
    while (start < all.size()) {
        size_t nl = all.find('\n', start);
        // The last name may lack a newline: for "a\nb", nl becomes 3 and "b" is kept.
        if (nl == std::string::npos) nl = all.size();
        if (nl > start) out.push_back(all.substr(start, nl - start));
        start = nl + 1;
    }
    return out;
}

}  // namespace platform::web
