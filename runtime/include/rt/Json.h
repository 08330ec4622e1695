#pragma once
// A JSON value: null, booleans, numbers (signed and unsigned integers stay integers, reals are
// doubles), strings, arrays and objects with their keys in sorted order. Reading a missing key
// or index of a const value gives null, a value of another kind converts to a default; nothing
// here throws. Parsing goes through parseJson only: it refuses documents nested deeper than
// kMaxJsonDepth (copying and dumping recurse).
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace rt {

class Json {
public:
    enum class value_t : std::uint8_t {
        null,
        object,
        array,
        string,
        boolean,
        number_integer,
        number_unsigned,
        number_float,
        discarded,
    };
    // How dump treats bytes that are not UTF-8: every handler writes U+FFFD in their place.
    enum class error_handler_t { strict, replace, ignore };
    using object_t = std::map<std::string, Json, std::less<>>;
    using array_t = std::vector<Json>;

    Json() noexcept {}
    Json(std::nullptr_t) noexcept {}
    Json(value_t t);
    Json(bool b) noexcept : t_(value_t::boolean) { v_.b = b; }
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T>, int> = 0>
    Json(T n) noexcept : t_(value_t::number_integer) {
        v_.i = n;
    }
    template <class T,
              std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T>, int> = 0>
    Json(T n) noexcept : t_(value_t::number_unsigned) {
        v_.u = n;
    }
    template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    Json(T n) noexcept : t_(value_t::number_float) {
        v_.d = static_cast<double>(n);
    }
    Json(const char* s) : Json(std::string(s)) {}
    Json(std::string_view s) : Json(std::string(s)) {}
    Json(const std::string& s) : Json(std::string(s)) {}
    Json(std::string&& s);
    template <class T>
    Json(const std::vector<T>& list) : Json(value_t::array) {
        v_.a->reserve(list.size());
        for (const T& e : list) v_.a->emplace_back(e);
    }
    template <class T>
    Json(const std::map<std::string, T>& map) : Json(value_t::object) {
        for (const auto& [k, e] : map) v_.o->emplace(k, Json(e));
    }
    // An object when every element is a two-element array with a string first ({"key", value}
    // pairs), an array otherwise.
    Json(std::initializer_list<Json> init);
    Json(const Json& other);
    Json(Json&& other) noexcept : t_(other.t_), v_(other.v_) {
        other.t_ = value_t::null;
        other.v_.u = 0;
    }
    Json& operator=(Json other) noexcept {
        std::swap(t_, other.t_);
        std::swap(v_, other.v_);
        return *this;
    }
    ~Json() { destroy(); }

    static Json array(std::initializer_list<Json> init = {});
    static Json object(std::initializer_list<Json> init = {});

    value_t type() const noexcept { return t_; }
    bool is_null() const noexcept { return t_ == value_t::null; }
    bool is_boolean() const noexcept { return t_ == value_t::boolean; }
    bool is_number() const noexcept { return is_number_integer() || t_ == value_t::number_float; }
    bool is_number_integer() const noexcept {
        return t_ == value_t::number_integer || t_ == value_t::number_unsigned;
    }
    bool is_number_unsigned() const noexcept { return t_ == value_t::number_unsigned; }
    bool is_number_float() const noexcept { return t_ == value_t::number_float; }
    bool is_string() const noexcept { return t_ == value_t::string; }
    bool is_array() const noexcept { return t_ == value_t::array; }
    bool is_object() const noexcept { return t_ == value_t::object; }
    bool is_discarded() const noexcept { return t_ == value_t::discarded; }
    bool is_primitive() const noexcept { return !is_structured() && !is_discarded(); }
    bool is_structured() const noexcept { return is_array() || is_object(); }

    // Numbers convert to any arithmetic type (booleans to 0 and 1), strings to std::string;
    // anything else gives the type's default value.
    template <class T>
    T get() const {
        using U = std::remove_cv_t<std::remove_reference_t<T>>;
        if constexpr (std::is_same_v<U, Json>) {
            return *this;
        } else if constexpr (std::is_same_v<U, bool>) {
            return t_ == value_t::boolean ? v_.b : false;
        } else if constexpr (std::is_arithmetic_v<U>) {
            switch (t_) {
                case value_t::number_integer: return static_cast<U>(v_.i);
                case value_t::number_unsigned: return static_cast<U>(v_.u);
                case value_t::number_float: return static_cast<U>(v_.d);
                case value_t::boolean: return static_cast<U>(v_.b);
                default: return U{};
            }
        } else if constexpr (std::is_same_v<U, std::string>) {
            return t_ == value_t::string ? *v_.s : std::string();
        } else {
            U out{};
            if (t_ == value_t::array)
                for (const Json& e : *v_.a) out.push_back(e.get<typename U::value_type>());
            return out;
        }
    }
    template <class T>
    void get_to(T& out) const {
        out = get<T>();
    }
    // The string itself (an empty one when this is no string).
    template <class T>
    const std::string& get_ref() const {
        static_assert(std::is_same_v<T, const std::string&>, "get_ref gives strings only");
        return t_ == value_t::string ? *v_.s : emptyString();
    }

    // Objects: a missing key reads as null; writing through a null makes it an object.
    Json& operator[](std::string_view key);
    const Json& operator[](std::string_view key) const;
    Json& operator[](const char* key) { return (*this)[std::string_view(key)]; }
    const Json& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    // Arrays: writing past the end grows the array with nulls; a null becomes an array.
    template <class I, std::enable_if_t<std::is_integral_v<I>, int> = 0>
    Json& operator[](I index) {
        return element(static_cast<std::size_t>(index));
    }
    template <class I, std::enable_if_t<std::is_integral_v<I>, int> = 0>
    const Json& operator[](I index) const {
        return element(static_cast<std::size_t>(index));
    }
    // Reading only: null when the key or index is missing.
    const Json& at(std::string_view key) const { return (*this)[key]; }
    const Json& at(std::size_t index) const { return element(index); }

    bool contains(std::string_view key) const;
    std::size_t count(std::string_view key) const { return contains(key) ? 1 : 0; }
    // The member's value when this is an object that holds the key and the member converts to
    // the default's kind, else the default.
    template <class T>
    T value(std::string_view key, const T& fallback) const {
        const Json* v = member(key);
        if (!v) return fallback;
        if constexpr (std::is_same_v<T, Json>) {
            return *v;
        } else if constexpr (std::is_same_v<T, bool>) {
            return v->is_boolean() ? v->v_.b : fallback;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return v->is_number() || v->is_boolean() ? v->get<T>() : fallback;
        } else {
            return v->is_string() ? T(*v->v_.s) : fallback;
        }
    }
    std::string value(std::string_view key, const char* fallback) const {
        return value(key, std::string(fallback));
    }

    // Null and containers count their elements; any other value counts one.
    std::size_t size() const noexcept;
    bool empty() const noexcept { return size() == 0; }
    void clear() noexcept;
    void push_back(Json v);
    template <class... A>
    Json& emplace_back(A&&... args) {
        if (t_ == value_t::null) *this = Json(value_t::array);
        if (t_ != value_t::array) return nullValue();
        return v_.a->emplace_back(std::forward<A>(args)...);
    }
    Json& back() { return t_ == value_t::array && !v_.a->empty() ? v_.a->back() : *this; }
    const Json& back() const { return t_ == value_t::array && !v_.a->empty() ? v_.a->back() : *this; }
    Json& front() { return t_ == value_t::array && !v_.a->empty() ? v_.a->front() : *this; }
    const Json& front() const { return t_ == value_t::array && !v_.a->empty() ? v_.a->front() : *this; }
    std::size_t erase(std::string_view key);
    void erase(std::size_t index);
    // Every member of another object, replacing members of the same key.
    void update(const Json& other);

    // Iteration: the elements of an array, the values of an object (key() names them), a
    // primitive value once, null never.
    template <bool Const>
    class basic_iterator {
    public:
        using owner_t = std::conditional_t<Const, const Json, Json>;
        using map_it = std::conditional_t<Const, object_t::const_iterator, object_t::iterator>;
        using iterator_category = std::forward_iterator_tag;
        using value_type = Json;
        using difference_type = std::ptrdiff_t;
        using pointer = owner_t*;
        using reference = owner_t&;

        basic_iterator() = default;
        basic_iterator(owner_t* owner, map_it m, std::size_t i) : owner_(owner), m_(m), i_(i) {}
        template <bool C = Const, std::enable_if_t<C, int> = 0>
        basic_iterator(const basic_iterator<false>& o) : owner_(o.owner_), m_(o.m_), i_(o.i_) {}

        reference operator*() const {
            if (owner_->is_object()) return m_->second;
            if (owner_->is_array()) return (*owner_->v_.a)[i_];
            return *owner_;
        }
        pointer operator->() const { return &**this; }
        basic_iterator& operator++() {
            if (owner_->is_object())
                ++m_;
            else
                ++i_;
            return *this;
        }
        basic_iterator operator++(int) {
            basic_iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const basic_iterator& o) const {
            return owner_ == o.owner_ && (owner_->is_object() ? m_ == o.m_ : i_ == o.i_);
        }
        bool operator!=(const basic_iterator& o) const { return !(*this == o); }
        // The member's key; an array element's index as text.
        std::string key() const { return owner_->is_object() ? m_->first : std::to_string(i_); }
        reference value() const { return **this; }

    private:
        template <bool>
        friend class basic_iterator;
        friend class Json;
        owner_t* owner_ = nullptr;
        map_it m_{};
        std::size_t i_ = 0;
    };
    using iterator = basic_iterator<false>;
    using const_iterator = basic_iterator<true>;

    iterator begin() { return make<false>(this, true); }
    iterator end() { return make<false>(this, false); }
    const_iterator begin() const { return make<true>(this, true); }
    const_iterator end() const { return make<true>(this, false); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    iterator find(std::string_view key);
    const_iterator find(std::string_view key) const;
    iterator erase(iterator it);

    // Key and value pairs for range-for: `for (auto& [key, value] : j.items())`.
    template <bool Const>
    class item {
    public:
        explicit item(basic_iterator<Const> it) : it_(it) {}
        item& operator*() { return *this; }
        item& operator++() {
            ++it_;
            return *this;
        }
        bool operator!=(const item& o) const { return it_ != o.it_; }
        bool operator==(const item& o) const { return it_ == o.it_; }
        const std::string& key() const {
            key_ = it_.key();
            return key_;
        }
        typename basic_iterator<Const>::reference value() const { return *it_; }
        template <std::size_t N>
        decltype(auto) get() const {
            if constexpr (N == 0)
                return key();
            else
                return value();
        }

    private:
        basic_iterator<Const> it_;
        mutable std::string key_;
    };
    template <bool Const>
    struct item_range {
        basic_iterator<Const> b, e;
        item<Const> begin() const { return item<Const>(b); }
        item<Const> end() const { return item<Const>(e); }
    };
    item_range<false> items() { return {begin(), end()}; }
    item_range<true> items() const { return {begin(), end()}; }

    // Compact with indent < 0, else one member per line indented by indent characters.
    // Non-ASCII text stays UTF-8 unless ensureAscii (then \uXXXX escapes).
    std::string dump(int indent = -1, char indentChar = ' ', bool ensureAscii = false,
                     error_handler_t handler = error_handler_t::strict) const;

    // Numbers compare by value across their kinds; a discarded value equals nothing.
    friend bool operator==(const Json& a, const Json& b) noexcept;
    friend bool operator!=(const Json& a, const Json& b) noexcept { return !(a == b); }
    friend bool operator<(const Json& a, const Json& b) noexcept;

private:
    template <bool Const, class O>
    static basic_iterator<Const> make(O* self, bool first) {
        if (self->is_object())
            return {self, first ? self->v_.o->begin() : self->v_.o->end(), 0};
        std::size_t n = self->is_array() ? self->v_.a->size() : self->is_null() ? 0 : 1;
        return {self, {}, first ? 0 : n};
    }
    const Json* member(std::string_view key) const;
    Json& element(std::size_t index);
    const Json& element(std::size_t index) const;
    void destroy() noexcept;
    static const std::string& emptyString();
    static Json& nullValue();

    value_t t_ = value_t::null;
    union Value {
        bool b;
        std::int64_t i;
        std::uint64_t u;
        double d;
        std::string* s;
        object_t* o;
        array_t* a;
    } v_{};
};

std::ostream& operator<<(std::ostream& out, const Json& j);

constexpr int kMaxJsonDepth = 64;

// The parsed document, or nullopt with a reason in *error (not JSON, too deep, number out of range).
std::optional<Json> parseJson(std::string_view text, std::string* error = nullptr);

}  // namespace rt

template <bool C>
struct std::tuple_size<rt::Json::item<C>> : std::integral_constant<std::size_t, 2> {};
template <bool C>
struct std::tuple_element<0, rt::Json::item<C>> {
    using type = const std::string&;
};
template <bool C>
struct std::tuple_element<1, rt::Json::item<C>> {
    using type = typename rt::Json::basic_iterator<C>::reference;
};
