// Local stores: one JSON object per name, read once when first opened, written whole when dirty.
#include "rt/Store.h"

#include "rt/Log.h"
#include "rt/Runtime.h"

namespace rt {
namespace {

std::map<std::string, std::shared_ptr<SharedObject>>& registry() {
    static std::map<std::string, std::shared_ptr<SharedObject>> r;
    return r;
}

StoreBackend* backend() {
    Runtime& rt = Runtime::get();
    return rt.started() ? &rt.host().stores() : nullptr;
}

// Stores whose last write failed, with the time of that failure: the turn's flush retries them
// once a second and the failure is logged once until a write succeeds again.
std::map<std::string, double>& failedWrites() {
    static std::map<std::string, double> f;
    return f;
}
constexpr double kRetryMs = 1000;

// The line "Error: store "<name>" <rest>".
void logStoreError(const std::string& name, std::string_view rest) {
    std::string line = "Error: store \"";
    line += name;
    line += "\" ";
    line += rest;
    logLine(line);
}

// Dumping never throws: text that is not valid UTF-8 is written with replacement characters.
std::string dumpDocument(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

bool isValidStoreName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name[0] == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

SharedObject::SharedObject(std::string name, bool persistent)
    : name_(std::move(name)), persistent_(persistent) {}

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name) {
    auto& reg = registry();
    auto it = reg.find(name);
    if (it != reg.end()) return it->second;

    if (!isValidStoreName(name)) {
        logLine("Error: store name \"" + name.substr(0, 80) +
                "\" refused (letters, digits, '_', '-', '.' only, 1 to 64 characters); kept in memory only");
        auto so = std::make_shared<SharedObject>(name, false);
        reg[name] = so;
        return so;
    }

    StoreBackend* b = backend();
    if (!b) logStoreError(name, "opened before the runtime started; kept in memory only");
    auto so = std::make_shared<SharedObject>(name, b != nullptr);
    if (b) {
        std::optional<std::string> text = b->read(name);
        if (text) {
            std::string why;
            if (text->empty()) {
                logStoreError(name, "is empty; starting with an empty store");
            } else if (auto doc = parseJson(*text, &why)) {
                if (doc->is_object())
                    so->data_ = std::move(*doc);
                else
                    why = "holds no JSON object";
            } else {
                why = "is unreadable (" + why + ")";
            }
            if (!why.empty()) {
                // Keep the damaged document: the next write would replace it.
                std::string kept = b->moveAside(name);
                why += "; starting with an empty store";
                if (!kept.empty()) {
                    why += "; the damaged copy is kept as ";
                    why += kept;
                }
                logStoreError(name, why);
            }
        }
    }
    reg[name] = so;
    return so;
}

std::map<std::string, std::shared_ptr<SharedObject>> SharedObject::opened() { return registry(); }

void SharedObject::flushAll() {
    // Copy: a flush never opens a store, but keep iteration independent of the map anyway.
    double now = Runtime::get().now();
    for (auto& [name, so] : opened()) {
        if (!so->dirty()) continue;
        auto failed = failedWrites().find(name);
        if (failed != failedWrites().end() && now >= failed->second && now - failed->second < kRetryMs) continue;
        so->flush();
    }
}

double SharedObject::nextRetry() {
    double next = -1;
    for (auto& [name, so] : registry()) {
        auto failed = failedWrites().find(name);
        if (!so->dirty() || failed == failedWrites().end()) continue;
        double at = failed->second + kRetryMs;
        if (next < 0 || at < next) next = at;
    }
    return next;
}

void SharedObject::resetAll() {
    registry().clear();
    failedWrites().clear();
}

bool SharedObject::has(const std::string& key) const { return data_.contains(key); }

Json SharedObject::get(const std::string& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? Json() : *it;
}

void SharedObject::set(const std::string& key, Json value) {
    data_[key] = std::move(value);
    dirty_ = true;
}

bool SharedObject::has(const char* key) const { return has(std::string(key)); }
Json SharedObject::get(const char* key) const { return get(std::string(key)); }
void SharedObject::set(const char* key, Json value) { set(std::string(key), std::move(value)); }

void SharedObject::erase(const std::string& key) {
    if (data_.erase(key)) dirty_ = true;
}

void SharedObject::clear() {
    data_ = Json::object();
    dirty_ = false;
    written_.clear();
    if (!persistent_) return;
    if (StoreBackend* b = backend()) {
        if (!b->remove(name_)) logStoreError(name_, "could not be removed");
    }
}

bool SharedObject::flush() {
    if (!persistent_) {
        dirty_ = false;
        return true;
    }
    StoreBackend* b = backend();
    if (!b) return false;
    std::string text = dumpDocument(data_);
    if (!written_.empty() && text == written_) {
        dirty_ = false;
        return true;
    }
    if (!b->write(name_, text)) {
        // The values stay in memory and dirty, so a later turn writes them.
        if (failedWrites().count(name_) == 0)
            logStoreError(name_, "could not be written; will retry");
        failedWrites()[name_] = Runtime::get().now();
        return false;
    }
    failedWrites().erase(name_);
    written_ = std::move(text);
    dirty_ = false;
    return true;
}

}  // namespace rt
