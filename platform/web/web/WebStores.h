#pragma once
// Stores in localStorage: one entry per store, under "ironhold." + the store name, holding the
// store's JSON text. A browser that refuses storage (private mode, quota) reads as empty and
// writes fail; the runtime logs that and keeps the store in memory.
#include "rt/Store.h"

namespace platform::web {

class WebStores : public rt::StoreBackend {
  public:
    static constexpr const char* kPrefix = "ironhold.";
    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
    bool remove(const std::string& name) override;
    std::vector<std::string> list() override;
};

}  // namespace platform::web
