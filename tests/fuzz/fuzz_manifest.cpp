// Applying a manifest text: straight to the record, and through the loader (fetched answer,
// cache, ad managers started from the record).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRuntime.h"
#include "ads/ManifestUtil_IOS.h"
#include "rt/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzsupport::FuzzRuntime* runtime = new fuzzsupport::FuzzRuntime();
    static int runs = 0;
    if (++runs % 200 == 0) runtime->restart();
    const std::string text(reinterpret_cast<const char*>(data), size);

    auto direct = std::make_shared<ads::ManifestUtil_IOS>();
    direct->_manifest = std::make_shared<ads::AdManifest>();
    direct->updateAdManifest(text);
    (void)direct->_manifest->toJson().dump(-1, ' ', false, rt::Json::error_handler_t::replace);

    // The whole loader (ad managers started from the record) is slow: every eighth input.
    if (runs % 8 != 0) return 0;
    auto loader = std::make_shared<ads::ManifestUtil_IOS>();
    runtime->host().scriptedHttp().respondText(loader->manifestAddress(), text);
    loader->initialize("");
    runtime->host().advance(50);
    runtime->host().scriptedHttp().forget(loader->manifestAddress());
    return 0;
}
