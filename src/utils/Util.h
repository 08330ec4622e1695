#pragma once
// Small record and list utilities. Records are JSON values; objects keep their keys in order of
// insertion where the runtime's JSON does (it sorts them, so "a, then b" means b wins on clashes).
#include "rt/Function.h"
#include <vector>

#include "rt/Json.h"

namespace rt { class DisplayObject; }

namespace utils {

struct Util {
#ifdef __cpp_rtti
    // value is an instance of one of Types (false for an empty list). Needs RTTI (native builds).
    template <class... Types, class V>
    static bool isIn(const V* value) {
        if constexpr (sizeof...(Types) == 0) {
            return false;
        } else {
            return value && (... || (dynamic_cast<const Types*>(value) != nullptr));
        }
    }
#endif
    // Removes the first equal element of a list, or the first key holding the value. Returns
    // whether something was removed.
    static bool remove(rt::Json& collection, const rt::Json& value);
    // Takes a node of the display tree off its parent.
    static void removeXMLNote(rt::DisplayObject& node);
    // A new object with the keys of a, then of b.
    static rt::Json unionObject(const rt::Json& a, const rt::Json& b);
    static std::vector<rt::Json> doAll(const rt::Function<rt::Json(const rt::Json&)>& fn,
                                       const std::vector<rt::Json>& list);
    // Creates from the factory (when given) or starts from `object`, then assigns the properties.
    static rt::Json createObject(const rt::Function<rt::Json()>& factory, const rt::Json& properties);
    static rt::Json createObject(rt::Json object, const rt::Json& properties);
    static bool isEmpty(const rt::Json& object);
    // A deep copy.
    static rt::Json clone(const rt::Json& object);
    // Shallow copy of from's keys into to (a new object when to is null).
    static rt::Json copy(const rt::Json& from, rt::Json to = nullptr);
    // The text serialisations are equal (1 and 1.0 differ).
    static bool equal(const rt::Json& a, const rt::Json& b);
};

}  // namespace utils
