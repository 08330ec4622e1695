#include "utils/SharedObjectUtil.h"

#include "app/Log.h"
#include "rt/Store.h"

namespace utils {

namespace {

// The failure is logged as "SharedObjectUtil.<op>" and the caller falls back.
void logFailure(const char* op, const std::string& what) {
    app::Log::error(std::string("SharedObjectUtil.") + op, "Error", what);
}

// The store runtime refuses names it cannot turn into a file name (and gives a memory-only
// store); here that counts as a store that cannot be opened. nullptr (logged) on failure.
std::shared_ptr<rt::SharedObject> open(const std::string& name, const char* op) {
    if (!rt::isValidStoreName(name)) {
        logFailure(op, "invalid store name \"" + name + "\"");
        return nullptr;
    }
    auto so = rt::SharedObject::getLocal(name);
    if (!so) logFailure(op, "store \"" + name + "\" cannot be opened");
    return so;
}

}  // namespace

rt::Json SharedObjectUtil::getSharedObjectData(const std::string& name, const std::string&) {
    auto so = open(name, "getSharedObjectData");
    return so ? so->data() : rt::Json::object();
}

rt::Json SharedObjectUtil::getProperty(const std::string& name, const std::string& key, const std::string&) {
    auto so = open(name, "getProperty");
    return so && so->has(key) ? so->get(key) : rt::Json();
}

bool SharedObjectUtil::setProperty(const std::string& name, const std::string& key, const rt::Json& value,
                                   int, const std::string&) {
    auto so = open(name, "setProperty");
    if (!so) return false;
    so->set(key, value);
    app::Log::traced("setProperty", name, key, value);
    return true;
}

bool SharedObjectUtil::flush(const std::string& name, const std::string&) {
    auto so = open(name, "flush");
    if (!so) return false;
    if (so->dirty() && !so->flush()) {
        logFailure("flush", "store \"" + name + "\" could not be written");
        return false;
    }
    return true;
}

void SharedObjectUtil::removeProperty(const std::string& name, const std::string& key, const std::string&) {
    if (auto so = open(name, "removeProperty")) so->erase(key);
}

void SharedObjectUtil::clear(const std::string& name, const std::string&) {
    if (auto so = open(name, "clear")) so->clear();
}

}  // namespace utils
