#pragma once
// The remote manifest record: 105 flags, 32-bit integers and texts, readable and writable by
// name, with the conversion rules for JSON members of the wrong type.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ads/model/AdManifestFields.h"
#include "rt/Json.h"
#include "utils/ReflectUtil.h"

namespace ads {

enum class ManifestFieldType { Flag, Integer, Text };

struct ManifestFieldInfo {
    const char* name;
    ManifestFieldType type;
};

struct AdManifest : public utils::Reflectable {
#define IRONHOLD_MF_FLAG bool
#define IRONHOLD_MF_INT std::int32_t
#define IRONHOLD_MF_TEXT std::string
#define IRONHOLD_MF_MEMBER(kind, name, def, china) IRONHOLD_MF_##kind name = def;
    IRONHOLD_AD_MANIFEST_FIELDS(IRONHOLD_MF_MEMBER)
#undef IRONHOLD_MF_MEMBER
#undef IRONHOLD_MF_FLAG
#undef IRONHOLD_MF_INT
#undef IRONHOLD_MF_TEXT

    // The record defaults, then the build's values from the "manifest" section of the config.
    AdManifest();
    ~AdManifest() override = default;
    AdManifest(const AdManifest&) = default;
    AdManifest& operator=(const AdManifest&) = default;

    // The fields in the record's order.
    static const std::vector<ManifestFieldInfo>& fields();
    static bool hasField(const std::string& name);
    static const ManifestFieldInfo* fieldInfo(const std::string& name);

    // A field's value as JSON (bool, integer, string; null for an absent text or an unknown name).
    rt::Json getField(const std::string& name) const;
    // Sets a field from any JSON value by the conversion rules; false for an unknown name.
    bool setField(const std::string& name, const rt::Json& value);
    // Every field by name.
    rt::Json toJson() const;
    // Sets every field that has a member of the same name in obj; other members are ignored.
    void applyJson(const rt::Json& obj);

    // The conversion rules for JSON members.
    // Truth: false, null, 0 (and NaN) and "" are false; anything else, "false" included, true.
    static bool toFlag(const rt::Json& v);
    // A number truncated toward zero and wrapped to 32 bits; numeric texts are read as numbers;
    // null, false, a text that is no number, arrays and objects give 0; true gives 1.
    static std::int32_t toInteger(const rt::Json& v);
    // The textual form; null gives an absent text (nullopt).
    static std::optional<std::string> toText(const rt::Json& v);

    // utils::Reflectable
    std::string qualifiedTypeName() const override { return "ads.model::AdManifest"; }
    utils::TypeDescription describeType() const override;
    bool hasProperty(const std::string& name) const override { return hasField(name); }
    rt::Json readProperty(const std::string& name) const override { return getField(name); }

  protected:
    // Overlays the build's values from one section of config/build.json.
    void applyBuildSection(const char* section);

  private:
    // Texts set to null: read back as absent while the text stays empty.
    std::vector<char> absentText_;
};

// The same fields with the China defaults; only ever a source of default values.
struct AdManifest_china : public AdManifest {
    AdManifest_china();
    std::string qualifiedTypeName() const override { return "ads.model::AdManifest_china"; }
};

}  // namespace ads
