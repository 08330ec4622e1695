#pragma once
// A record's fields by name. Records describe themselves with a field table (there are no
// run-time type descriptions); the description of each type is built once per run and cached.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/Json.h"

namespace utils {

struct TypeDescription {
    std::string name;
    std::vector<std::string> methods;
    // Accessor properties first, then plain fields, in declaration order.
    std::vector<std::string> propertys;
    // Accessor properties only: "readonly", "readwrite" or "writeonly".
    std::map<std::string, std::string> propertysAccess;
    std::map<std::string, std::string> propertysType;
    // Annotations by member name ("this" for the type's own): name -> key -> value.
    std::map<std::string, std::map<std::string, std::map<std::string, std::string>>> metaDatas;
};

// A record that can be listed by name.
class Reflectable {
  public:
    virtual ~Reflectable() = default;
    virtual std::string qualifiedTypeName() const = 0;
    // Builds the description (called once per type and run, through the cache).
    virtual TypeDescription describeType() const = 0;
    virtual bool hasProperty(const std::string& name) const = 0;
    virtual rt::Json readProperty(const std::string& name) const = 0;
};

struct ReflectUtil {
    // The cached description of the record's type, built on first use.
    static std::shared_ptr<const TypeDescription> getDescribeTypeCache(const Reflectable& record);
    // The cached description of a type by its qualified name, built on first use from the
    // type's registered describer; nullptr (and a trace) for a name no type registered.
    static std::shared_ptr<const TypeDescription> getDescribeTypeCache(const std::string& qualifiedName);
    // Makes a type known by its qualified name (a record type registers itself once); a null
    // describer is refused.
    using Describer = TypeDescription (*)();
    static bool registerType(const std::string& qualifiedName, Describer describe);
    // A new object from property name to current value; with writableOnly, read-only
    // accessor properties are left out.
    static rt::Json getPropertyList(const Reflectable& record, bool writableOnly = false);
    // How many descriptions were built in this run.
    static int describedCount();
    static void resetForTest();
};

}  // namespace utils
