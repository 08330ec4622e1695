#pragma once
// Kind checks without RTTI (the web build has none). The root of a class family declares
// RT_KIND_ROOT(Root); a class that code casts to declares RT_KIND(Self, Base) in its public part.
// Each declared class has a tag linked to its base's tag, and every object reports the tag of
// its most derived declared class; rt::as<T>(p) is p as a T, or nullptr when it is none. A class
// that declares no kind of its own counts as its nearest declared base, and casting to it does
// not compile.
#include <memory>
#include <type_traits>

namespace rt {

struct Kind {
    const Kind* base;
};

#define RT_KIND_ROOT(Self)                              \
    using KindSelf = Self;                              \
    static constexpr ::rt::Kind kKind{nullptr};         \
    virtual const ::rt::Kind* kind() const { return &kKind; }

#define RT_KIND(Self, Base)                             \
    using KindSelf = Self;                              \
    static constexpr ::rt::Kind kKind{&Base::kKind};    \
    const ::rt::Kind* kind() const override { return &kKind; }

// Whether kind k is `of` or lies below it.
inline bool isKind(const Kind* k, const Kind* of) {
    for (; k; k = k->base)
        if (k == of) return true;
    return false;
}

template <class T, class From>
std::conditional_t<std::is_const_v<From>, const T, T>* as(From* p) {
    static_assert(std::is_same_v<typename T::KindSelf, T>, "the class declares no kind of its own (RT_KIND)");
    using To = std::conditional_t<std::is_const_v<From>, const T, T>;
    return p && isKind(p->kind(), &T::kKind) ? static_cast<To*>(p) : nullptr;
}

template <class T, class From>
std::shared_ptr<T> as(const std::shared_ptr<From>& p) {
    return as<T>(p.get()) ? std::static_pointer_cast<T>(p) : nullptr;
}

}  // namespace rt
