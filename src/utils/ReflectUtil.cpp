#include "utils/ReflectUtil.h"

namespace utils {

namespace {

struct Cache {
    std::map<std::string, std::shared_ptr<const TypeDescription>> byName;
    int built = 0;
};

Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

std::shared_ptr<const TypeDescription> ReflectUtil::getDescribeTypeCache(const Reflectable& record) {
    auto& c = cache();
    const std::string name = record.qualifiedTypeName();
    auto it = c.byName.find(name);
    if (it != c.byName.end()) return it->second;
    auto d = std::make_shared<TypeDescription>(record.describeType());
    if (d->name.empty()) d->name = name;
    ++c.built;
    c.byName[name] = d;
    return d;
}

std::shared_ptr<const TypeDescription> ReflectUtil::getDescribeTypeCache(const std::string& qualifiedName) {
    auto& c = cache();
    auto it = c.byName.find(qualifiedName);
    return it == c.byName.end() ? nullptr : it->second;
}

rt::Json ReflectUtil::getPropertyList(const Reflectable& record, bool writableOnly) {
    auto d = getDescribeTypeCache(record);
    rt::Json out = rt::Json::object();
    for (const auto& name : d->propertys) {
        if (!record.hasProperty(name)) continue;
        if (writableOnly) {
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
