/*
 * Gives the manifest record access to its fields by name, driven by one table generated from the
 * field list macro. setField finds the row of a name, converts the JSON value to the row's type
 * and writes through a member pointer; getField goes the other way. applyJson and toJson run these
 * over whole objects, which lets later texts be laid over earlier ones. The conversions follow
 * script rules and do not reject a value, so a badly typed field gets a defined result. A text set
 * to null is remembered apart from an empty one, by row index in absentText_.
 */
#include "ads/model/AdManifest.h"

#include <cmath>
#include <cstdlib>

#include "app/DecimalText.h"
#include "model/BuildConfig.h"
#include "rt/Decimal.h"
#include "rt/Format.h"

namespace ads {

namespace {

// One of the three member pointers is set, the one that fits info.type, and the other two are
// null. The switches in getField and setField rely on this when they follow a pointer.
struct FieldEntry {
    ManifestFieldInfo info;
    bool AdManifest::*flag;
    std::int32_t AdManifest::*integer;
    std::string AdManifest::*text;
};

#define IRONHOLD_MF_ENTRY_FLAG(name) {{#name, ManifestFieldType::Flag}, &AdManifest::name, nullptr, nullptr}
#define IRONHOLD_MF_ENTRY_INT(name) {{#name, ManifestFieldType::Integer}, nullptr, &AdManifest::name, nullptr}
#define IRONHOLD_MF_ENTRY_TEXT(name) {{#name, ManifestFieldType::Text}, nullptr, nullptr, &AdManifest::name}
// The kind word is pasted into the macro name, so FLAG, INT or TEXT selects the row form. The
// default values are dropped here.
#define IRONHOLD_MF_ENTRY(kind, name, def, china) IRONHOLD_MF_ENTRY_##kind(name),

// The position of a row is also its index in fields() and absentText_, so the three must keep the
// same order and length.
const FieldEntry kEntries[] = {IRONHOLD_AD_MANIFEST_FIELDS(IRONHOLD_MF_ENTRY)};

#undef IRONHOLD_MF_ENTRY
#undef IRONHOLD_MF_ENTRY_FLAG
#undef IRONHOLD_MF_ENTRY_INT
#undef IRONHOLD_MF_ENTRY_TEXT

constexpr std::size_t kEntryCount = sizeof kEntries / sizeof kEntries[0];

// A linear scan of the rows: a hash table of them costs more code than the look-ups cost time.
int findIndex(const std::string& name) {
    for (std::size_t i = 0; i < kEntryCount; ++i)
        if (name == kEntries[i].info.name) return static_cast<int>(i);
    return -1;
}

// Low 32 bits as a signed value, without relying on out-of-range conversions.
std::int32_t wrap32(std::uint64_t u) {
    // Example: 4294967295 is above 0x7fffffff and becomes -1, and 4294967301 keeps its low bits
    // and becomes 5.
    const std::uint32_t low = static_cast<std::uint32_t>(u & 0xffffffffu);
    if (low <= 0x7fffffffu) return static_cast<std::int32_t>(low);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(low) - 4294967296LL);
}

std::int32_t doubleToInt32(double d) {
    // NaN and the infinities give 0, as they have no remainder to take.
    if (!std::isfinite(d)) return 0;
    // fmod keeps the sign of its input, so a negative remainder is lifted into range before the
    // unsigned cast. For -1.5: trunc gives -1, the lift gives 4294967295, and wrap32 gives -1.
    double m = std::fmod(std::trunc(d), 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return wrap32(static_cast<std::uint64_t>(m));
}

// A text read as a number the way a script would: blanks around it allowed, "0x" hexadecimal,
// "" reads as 0; anything else that is not wholly a number is no number.
bool textToNumber(const std::string& s, double* out) {
    const char* b = s.c_str();
    const char* e = b + s.size();
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (b < e && blank(*b)) ++b;
    while (e > b && blank(e[-1])) --e;
    // At least one character must follow the prefix, so a bare "0x" goes to the decimal reader
    // instead. "0x1F" reads as 1 * 16 + 15 = 31.
    if (e - b > 2 && b[0] == '0' && (b[1] == 'x' || b[1] == 'X')) {
        // Summed as a double, so a very long hexadecimal text loses low digits instead of wrapping
        // round.
        double v = 0;
        for (b += 2; b < e; ++b) {
            const char c = *b;
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return false;
            v = v * 16 + d;
        }
        *out = v;
        return true;
    }
    return app::wholeDecimal(b, e, true, out);
}

std::string numberText(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    // Whole numbers below 1e21 are written without a fraction, and the test for 0 turns negative
    // zero into plain "0".
    if (d == std::trunc(d) && std::fabs(d) < 1e21) return rt::fixedText(d == 0 ? 0.0 : d, 0);
    // The shortest text that reads back as the same number.
    return rt::generalText(d, 0);
}

}  // namespace

// absentText_ needs its full length before the build section is applied, because setField writes
// to it by row index.
AdManifest::AdManifest() : absentText_(kEntryCount, false) { applyBuildSection("manifest"); }

// The base constructor has already applied the "manifest" section. Flags and integers from it are
// replaced here, while its texts stay unless "manifest_china" sets them.
AdManifest_china::AdManifest_china() {
    // Flags and integers take their China defaults; the China texts are the build's values.
#define IRONHOLD_MF_CHINA_FLAG(name, china) name = china;
#define IRONHOLD_MF_CHINA_INT(name, china) name = china;
#define IRONHOLD_MF_CHINA_TEXT(name, china)
#define IRONHOLD_MF_CHINA(kind, name, def, china) IRONHOLD_MF_CHINA_##kind(name, china)
    IRONHOLD_AD_MANIFEST_FIELDS(IRONHOLD_MF_CHINA)
#undef IRONHOLD_MF_CHINA
#undef IRONHOLD_MF_CHINA_FLAG
#undef IRONHOLD_MF_CHINA_INT
#undef IRONHOLD_MF_CHINA_TEXT
    applyBuildSection("manifest_china");
}

// A section that is missing or is no object leaves the record as it stands.
void AdManifest::applyBuildSection(const char* section) {
    const rt::Json sec = model::BuildConfig::value(section);
    if (sec.is_object()) applyJson(sec);
}

// Built on the first call and unchanged afterwards, so pointers handed out by fieldInfo stay valid
// for the rest of the run.
const std::vector<ManifestFieldInfo>& AdManifest::fields() {
    static const std::vector<ManifestFieldInfo> list = [] {
        std::vector<ManifestFieldInfo> v;
        for (const FieldEntry& e : kEntries) v.push_back(e.info);
        return v;
    }();
    return list;
}

bool AdManifest::hasField(const std::string& name) { return findIndex(name) >= 0; }

const ManifestFieldInfo* AdManifest::fieldInfo(const std::string& name) {
    const int i = findIndex(name);
    return i < 0 ? nullptr : &fields()[static_cast<std::size_t>(i)];
}

// Null comes back both for an unknown name and for a text last set to null; hasField tells the two
// apart.
rt::Json AdManifest::getField(const std::string& name) const {
    const int i = findIndex(name);
    if (i < 0) return nullptr;
    const FieldEntry& e = kEntries[i];
    switch (e.info.type) {
        case ManifestFieldType::Flag: return this->*e.flag;
        case ManifestFieldType::Integer: return this->*e.integer;
        case ManifestFieldType::Text: {
            const std::string& t = this->*e.text;
            // Both tests are needed: a text assigned straight to the member after a null must not
            // be hidden by the old mark.
            if (t.empty() && absentText_[static_cast<std::size_t>(i)]) return nullptr;
            return t;
        }
    }
    return nullptr;
}

// The result tells whether the name is known, not whether the value fitted: "abc" for an integer
// field stores 0 and returns true.
bool AdManifest::setField(const std::string& name, const rt::Json& value) {
    const int i = findIndex(name);
    if (i < 0) return false;
    const FieldEntry& e = kEntries[i];
    switch (e.info.type) {
        case ManifestFieldType::Flag: this->*e.flag = toFlag(value); break;
        case ManifestFieldType::Integer: this->*e.integer = toInteger(value); break;
        case ManifestFieldType::Text: {
            auto t = toText(value);
            // Null is stored as "" with the mark set, so toJson can write it out as null again.
            this->*e.text = t ? *t : std::string();
            absentText_[static_cast<std::size_t>(i)] = !t;
            break;
        }
    }
    return true;
}

rt::Json AdManifest::toJson() const {
    rt::Json out = rt::Json::object();
    for (const auto& f : fields()) out[f.name] = getField(f.name);
    return out;
}

// Fields the object does not name keep their values, and unknown keys are ignored. This is what
// makes layering of texts work.
void AdManifest::applyJson(const rt::Json& obj) {
    if (!obj.is_object()) return;
    for (auto it = obj.begin(); it != obj.end(); ++it) setField(it.key(), it.value());
}

bool AdManifest::toFlag(const rt::Json& v) {
    switch (v.type()) {
        case rt::Json::value_t::null: return false;
        case rt::Json::value_t::boolean: return v.get<bool>();
        case rt::Json::value_t::number_integer: return v.get<std::int64_t>() != 0;
        case rt::Json::value_t::number_unsigned: return v.get<std::uint64_t>() != 0;
        case rt::Json::value_t::number_float: {
            const double d = v.get<double>();
            return d != 0 && !std::isnan(d);
        }
        // Only the length counts, so the texts "false" and "0" both switch a flag on.
        case rt::Json::value_t::string: return !v.get_ref<const std::string&>().empty();
        case rt::Json::value_t::discarded: return false;
        default: return true;  // objects, arrays
    }
}

std::int32_t AdManifest::toInteger(const rt::Json& v) {
    switch (v.type()) {
        case rt::Json::value_t::boolean: return v.get<bool>() ? 1 : 0;
        case rt::Json::value_t::number_integer:
            // The cast to unsigned is modular, so -1 becomes all one bits and wrap32 returns -1
            // again.
            return wrap32(static_cast<std::uint64_t>(v.get<std::int64_t>()));
        case rt::Json::value_t::number_unsigned: return wrap32(v.get<std::uint64_t>());
        case rt::Json::value_t::number_float: return doubleToInt32(v.get<double>());
        case rt::Json::value_t::string: {
            double d = 0;
            // "12.9" is cut to 12, and a text that is no number gives 0.
            return textToNumber(v.get_ref<const std::string&>(), &d) ? doubleToInt32(d) : 0;
        }
        default: return 0;  // null, arrays, objects
    }
}

// No value stands for JSON null, which setField must tell apart from an empty text.
std::optional<std::string> AdManifest::toText(const rt::Json& v) {
    switch (v.type()) {
        case rt::Json::value_t::null: return std::nullopt;
        case rt::Json::value_t::string: return v.get<std::string>();
        case rt::Json::value_t::boolean: return std::string(v.get<bool>() ? "true" : "false");
        case rt::Json::value_t::number_integer: return rt::integerText(v.get<std::int64_t>());
        case rt::Json::value_t::number_unsigned: return rt::unsignedText(v.get<std::uint64_t>());
        case rt::Json::value_t::number_float: return numberText(v.get<double>());
        // Elements are joined by commas and a null leaves its place empty: [1, null, "a"] gives
        // "1,,a". Nested arrays are flattened by the recursion, so [[1, 2], 3] gives "1,2,3".
        case rt::Json::value_t::array: {
            std::string s;
            bool first = true;
            for (const auto& el : v) {
                if (!first) s += ',';
                first = false;
                if (!el.is_null()) s += toText(el).value_or("");
            }
            return s;
        }
        case rt::Json::value_t::object: return std::string("[object Object]");
        default: return std::string();
    }
}

namespace {
// Both record types can be described by name before any record of them was listed.
const bool kDescribedByName =
    utils::ReflectUtil::registerType("ads.model::AdManifest", [] { return AdManifest().describeType(); }) &&
    utils::ReflectUtil::registerType("ads.model::AdManifest_china", [] { return AdManifest_china().describeType(); });
}  // namespace

utils::TypeDescription AdManifest::describeType() const {
    utils::TypeDescription d;
    d.name = qualifiedTypeName();
    d.methods = {"getField", "setField", "toJson", "applyJson"};
    // The name list and the type map are filled together, so a listed field has a type. A field
    // type other than Flag or Integer is reported as "String".
    for (const auto& f : fields()) {
        d.propertys.push_back(f.name);
        d.propertysType[f.name] = f.type == ManifestFieldType::Flag      ? "Boolean"
                                  : f.type == ManifestFieldType::Integer ? "int"
                                                                         : "String";
    }
    return d;
}

}  // namespace ads
