/*
 * Keeps one shared description per type name and uses it to list a record's fields as JSON. A
 * lookup by record or by name ends in cached(), which returns the stored description or builds it
 * from the record or from the registered describer. Describers live apart from the cache, so
 * clearing the cache leaves registered types buildable. The static maps have no locking of their
 * own, so calls from several threads need outside ordering.
 */
#include "utils/ReflectUtil.h"

#include "debug/Debug.h"

namespace utils {

namespace {

// Failed lookups are traced on this channel.
constexpr const char* kChannel = "REF";

// The types known by name; kept across resetForTest (types register once per run).
std::map<std::string, ReflectUtil::Describer>& describers() {
    static std::map<std::string, ReflectUtil::Describer> d;
    return d;
}

struct Cache {
    std::map<std::string, std::shared_ptr<const TypeDescription>> byName;
    int built = 0;
};

Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

namespace {

// Built from the record when there is one, else by the type's describer.
std::shared_ptr<const TypeDescription> cached(const std::string& name, const Reflectable* record,
                                              ReflectUtil::Describer describe) {
    auto& c = cache();
    auto it = c.byName.find(name);
    if (it != c.byName.end()) return it->second;
    auto d = std::make_shared<TypeDescription>(record ? record->describeType() : describe());
    // A description without a name takes the lookup key, so traces that print d->name still
    // identify the type.
    if (d->name.empty()) d->name = name;
    ++c.built;
    c.byName[name] = d;
    return d;
}

}  // namespace

std::shared_ptr<const TypeDescription> ReflectUtil::getDescribeTypeCache(const Reflectable& record) {
    return cached(record.qualifiedTypeName(), &record, nullptr);
}

std::shared_ptr<const TypeDescription> ReflectUtil::getDescribeTypeCache(const std::string& qualifiedName) {
    auto it = describers().find(qualifiedName);
    if (it == describers().end()) {
        // An unregistered type can still be found here if a record of it was described earlier,
        // because both lookups share the cache.
        auto known = cache().byName.find(qualifiedName);
        if (known != cache().byName.end()) return known->second;
        debug::Debug::trace(kChannel, {"getDescribeTypeCache", qualifiedName, "no such type"});
        return nullptr;
    }
    return cached(qualifiedName, nullptr, it->second);
}

bool ReflectUtil::registerType(const std::string& qualifiedName, Describer describe) {
    if (!describe) return false;
    // Registering a name again replaces its describer, but a description already cached under it
    // stays in use until the cache is reset.
    describers()[qualifiedName] = describe;
    return true;
}

rt::Json ReflectUtil::getPropertyList(const Reflectable& record, bool writableOnly) {
    auto d = getDescribeTypeCache(record);
    rt::Json out = rt::Json::object();
    for (const auto& name : d->propertys) {
        if (!record.hasProperty(name)) {
            debug::Debug::trace(kChannel, {"getPropertyList", d->name, name, "not on the record"});
            continue;
        }
        if (writableOnly) {
            // Plain fields have no access entry, so a missing entry counts as writable and just
            // "readonly" is left out.
            auto a = d->propertysAccess.find(name);
            if (a != d->propertysAccess.end() && a->second == "readonly") continue;
        }
        out[name] = record.readProperty(name);
    }
    return out;
}

int ReflectUtil::describedCount() { return cache().built; }

void ReflectUtil::resetForTest() { cache() = Cache{}; }

}  // namespace utils
