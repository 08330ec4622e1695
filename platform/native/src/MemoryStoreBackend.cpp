/*
 * Keeps stores as text in a map for as long as the object lives: nothing reaches the disk, write
 * replaces the whole text, and remove succeeds even for an unknown name.
 */
#include "native/MemoryStoreBackend.h"

namespace platform::native {

std::optional<std::string> MemoryStoreBackend::read(const std::string& name) {
    auto it = docs_.find(name);
    if (it == docs_.end()) return std::nullopt;
    return it->second;
}

bool MemoryStoreBackend::write(const std::string& name, const std::string& text) {
    docs_[name] = text;
    return true;
}

bool MemoryStoreBackend::remove(const std::string& name) {
    docs_.erase(name);
    return true;
}

std::vector<std::string> MemoryStoreBackend::list() {
    std::vector<std::string> names;
    for (auto& [name, text] : docs_) names.push_back(name);
    return names;
}

}  // namespace platform::native
