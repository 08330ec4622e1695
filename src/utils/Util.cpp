/*
 * Edits, merges and compares JSON values, and detaches display nodes. remove() changes the
 * collection it is given, while the merging helpers return a new value and leave their inputs
 * untouched. Input of an unexpected kind is skipped or replaced by an empty object rather than
 * reported.
 */
#include "utils/Util.h"

#include "rt/Display.h"
#include "rt/Function.h"

namespace utils {

bool Util::remove(rt::Json& collection, const rt::Json& value) {
    if (collection.is_array()) {
        for (std::size_t i = 0; i < collection.size(); ++i) {
            if (collection[i] == value) {
                collection.erase(i);
                // Returning right after the erase means the shifted indexes are never used; later
                // duplicates stay in place.
                return true;
            }
        }
    } else if (collection.is_object()) {
        for (auto it = collection.begin(); it != collection.end(); ++it) {
            if (*it == value) {
                collection.erase(it);
                return true;
            }
        }
    }
    return false;
}

void Util::removeXMLNote(rt::DisplayObject& node) {
    // A node without a parent is left as it is.
    if (auto* p = node.parent()) p->removeChild(&node);
}

rt::Json Util::unionObject(const rt::Json& a, const rt::Json& b) {
    rt::Json out = rt::Json::object();
    // Since b is copied second, {x:1, y:1} and {y:2} give {x:1, y:2}. An argument that isn't an
    // object adds nothing.
    for (const rt::Json* src : {&a, &b})
        if (src->is_object())
            for (auto it = src->begin(); it != src->end(); ++it) out[it.key()] = *it;
    return out;
}

std::vector<rt::Json> Util::doAll(const rt::Function<rt::Json(const rt::Json&)>& fn,
                                  const std::vector<rt::Json>& list) {
    std::vector<rt::Json> out;
    out.reserve(list.size());
    // An empty function yields a null per element, so the result keeps the length of the list.
    for (const auto& v : list) out.push_back(fn ? fn(v) : rt::Json());
    return out;
}

rt::Json Util::createObject(const rt::Function<rt::Json()>& factory, const rt::Json& properties) {
    return createObject(factory ? factory() : rt::Json::object(), properties);
}

rt::Json Util::createObject(rt::Json object, const rt::Json& properties) {
    // Null becomes an empty object that can take the properties; an array or a scalar is returned
    // unchanged.
    if (object.is_null()) object = rt::Json::object();
    if (object.is_object() && properties.is_object())
        for (auto it = properties.begin(); it != properties.end(); ++it) object[it.key()] = *it;
    return object;
}

bool Util::isEmpty(const rt::Json& object) {
    // Scalars and null count as empty too, so 5 and "text" both give true.
    return !(object.is_object() || object.is_array()) || object.empty();
}

rt::Json Util::clone(const rt::Json& object) { return object; }

rt::Json Util::copy(const rt::Json& from, rt::Json to) {
    // to was passed by value, so the caller's own object is not altered; use the returned one.
    if (!to.is_object()) to = rt::Json::object();
    if (from.is_object())
        for (auto it = from.begin(); it != from.end(); ++it) to[it.key()] = *it;
    return to;
}

bool Util::equal(const rt::Json& a, const rt::Json& b) {
    return a.dump() == b.dump();
}

}  // namespace utils
