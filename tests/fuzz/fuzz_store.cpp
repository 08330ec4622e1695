// Reading a store file from the data folder: the game's save slot and the settings store, then
// a change written back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzRuntime.h"
#include "model/LibConsts.h"
#include "rt/Store.h"
#include "utils/SharedObjectUtil.h"

namespace {
const std::string& dataDir() {
    // Never destroyed, so that the clean-up at exit can still read it.
    static const std::string* dir = [] {
        char tmpl[] = "/tmp/ironhold-fuzz-store-XXXXXX";
        const char* d = mkdtemp(tmpl);
        if (!d) std::abort();
        // The folder goes when the fuzzer ends (its normal end is an exit).
        std::atexit([] { std::error_code ec; std::filesystem::remove_all(dataDir(), ec); });
        return new std::string(d);
    }();
    return *dir;
}

void put(const std::string& path, const std::string& text) {
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzsupport::FuzzRuntime* runtime = new fuzzsupport::FuzzRuntime(dataDir());
    (void)runtime;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string settings = model::LibConsts::SHARED_OBJECT_NAME;
    put(dataDir() + "/abcd.json", text);
    put(dataDir() + "/" + settings + ".json", text);
    rt::SharedObject::resetAll();

    auto save = rt::SharedObject::getLocal("abcd");
    for (const char* key : {"saved", "labelname", "timeCount", "langvar"}) (void)save->get(key).dump(-1, ' ', false, rt::Json::error_handler_t::replace);
    save->set("timeCount", 1);
    save->flush();
    (void)utils::SharedObjectUtil::getProperty(settings, "game_ad_manifest");
    utils::SharedObjectUtil::setProperty(settings, "fuzz", true);
    utils::SharedObjectUtil::flush(settings);
    rt::SharedObject::resetAll();
    return 0;
}
