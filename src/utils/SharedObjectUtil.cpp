#include "utils/SharedObjectUtil.h"

#include <exception>
#include <stdexcept>

#include "app/Log.h"
#include "rt/Store.h"

namespace utils {

namespace {

// The store runtime refuses names it cannot turn into a file name (and gives a memory-only
// store); here that counts as a store that cannot be opened.
std::shared_ptr<rt::SharedObject> open(const std::string& name) {
    if (!rt::isValidStoreName(name)) throw std::invalid_argument("invalid store name \"" + name + "\"");
    auto so = rt::SharedObject::getLocal(name);
    if (!so) throw std::runtime_error("store \"" + name + "\" cannot be opened");
    return so;
}

void logFailure(const char* op, const std::exception& e) {
    app::Log::error(std::string("SharedObjectUtil.") + op, "Error", e.what());
}

}  // namespace

rt::Json SharedObjectUtil::getSharedObjectData(const std::string& name, const std::string&) {
    try {
        return open(name)->data();
    } catch (const std::exception& e) {
        logFailure("getSharedObjectData", e);
        return rt::Json::object();
    }
}

rt::Json SharedObjectUtil::getProperty(const std::string& name, const std::string& key, const std::string&) {
    try {
        auto so = open(name);
        return so->has(key) ? so->get(key) : rt::Json();
    } catch (const std::exception& e) {
        logFailure("getProperty", e);
        return nullptr;
    }
}

bool SharedObjectUtil::setProperty(const std::string& name, const std::string& key, const rt::Json& value,
                                   int, const std::string&) {
    try {
        auto so = open(name);
        so->set(key, value);
        app::Log::traced("setProperty", name, key, value);
        return true;
    } catch (const std::exception& e) {
        logFailure("setProperty", e);
        return false;
    }
}

bool SharedObjectUtil::flush(const std::string& name, const std::string&) {
    try {
        auto so = open(name);
        if (so->dirty() && !so->flush()) throw std::runtime_error("store \"" + name + "\" could not be written");
        return true;
    } catch (const std::exception& e) {
        logFailure("flush", e);
        return false;
    }
}

void SharedObjectUtil::removeProperty(const std::string& name, const std::string& key, const std::string&) {
    try {
        open(name)->erase(key);
    } catch (const std::exception& e) {
        logFailure("removeProperty", e);
    }
}

void SharedObjectUtil::clear(const std::string& name, const std::string&) {
    try {
        open(name)->clear();
    } catch (const std::exception& e) {
        logFailure("clear", e);
    }
}

}  // namespace utils
