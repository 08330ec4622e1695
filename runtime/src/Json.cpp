// The JSON value, its text form and its parser. Parsing never throws and refuses deep
// documents while parsing (copying or dumping a very deep tree would recurse and crash).
#include "rt/Json.h"

#include <cmath>
#include <cstring>
#include <ostream>

#include "rt/Decimal.h"
#include "rt/Format.h"

namespace rt {

// Objects, arrays and strings own a heap payload from construction on, which is why the other
// methods dereference v_ for these kinds without a null check.
Json::Json(value_t t) : t_(t) {
    switch (t) {
        case value_t::object: v_.o = new object_t(); break;
        case value_t::array: v_.a = new array_t(); break;
        case value_t::string: v_.s = new std::string(); break;
        default: break;
    }
}

Json::Json(std::string&& s) : t_(value_t::string) { v_.s = new std::string(std::move(s)); }

// A non-empty list whose elements are all two-element arrays starting with a string becomes an
// object, anything else an array. {{"x", 1}, {"y", 2}} is an object because each inner list was
// first built as an array; {1, 2} is an array. Use array() or object() where the content could be
// taken for the other kind.
Json::Json(std::initializer_list<Json> init) {
    bool pairs = true;
    for (const Json& e : init)
        if (!e.is_array() || e.v_.a->size() != 2 || !(*e.v_.a)[0].is_string()) {
            pairs = false;
            break;
        }
    // An empty list leaves pairs true, so the size test is what makes it an array.
    if (pairs && init.size() > 0) {
        t_ = value_t::object;
        v_.o = new object_t();
        // A repeated key keeps the last value given.
        for (const Json& e : init) (*v_.o)[*(*e.v_.a)[0].v_.s] = (*e.v_.a)[1];
    } else {
        t_ = value_t::array;
        v_.a = new array_t(init);
    }
}

// A deep copy: the containers copy their elements through this constructor again, so two values
// never share a payload. The default case copies the union as a whole, which covers booleans and
// numbers.
Json::Json(const Json& other) : t_(other.t_) {
    switch (t_) {
        case value_t::object: v_.o = new object_t(*other.v_.o); break;
        case value_t::array: v_.a = new array_t(*other.v_.a); break;
        case value_t::string: v_.s = new std::string(*other.v_.s); break;
        default: v_ = other.v_; break;
    }
}

// Frees the payload but leaves t_ and v_ as they were, so the value must be overwritten or at the
// end of its life afterwards.
void Json::destroy() noexcept {
    switch (t_) {
        case value_t::object: delete v_.o; break;
        case value_t::array: delete v_.a; break;
        case value_t::string: delete v_.s; break;
        default: break;
    }
}

// Skips the guess made by the list constructor: a list of key and value pairs stays an array of
// two-element arrays.
Json Json::array(std::initializer_list<Json> init) {
    Json j(value_t::array);
    j.v_.a->assign(init.begin(), init.end());
    return j;
}

// Elements that are not a pair with a string key are silently left out, and an empty list gives an
// empty object.
Json Json::object(std::initializer_list<Json> init) {
    Json j(value_t::object);
    for (const Json& e : init)
        if (e.is_array() && e.v_.a->size() == 2 && (*e.v_.a)[0].is_string())
            (*j.v_.o)[*(*e.v_.a)[0].v_.s] = (*e.v_.a)[1];
    return j;
}

const std::string& Json::emptyString() {
    static const std::string empty;
    return empty;
}

// One shared object stands in for every failed lookup. It is reset on each call, so whatever was
// written through an earlier reference does not show up in the next lookup.
Json& Json::nullValue() {
    static Json null;
    null = Json();
    return null;
}

// Tells a missing key (nullptr) from a member that holds null, which operator[] cannot do.
const Json* Json::member(std::string_view key) const {
    if (t_ != value_t::object) return nullptr;
    auto it = v_.o->find(key);
    return it == v_.o->end() ? nullptr : &it->second;
}

// Reading a missing key through this overload inserts it with a null value; use the const
// overload, member or contains to look without changing. A null value turns into an object first,
// while a write to any other kind lands in the shared null and is lost.
Json& Json::operator[](std::string_view key) {
    if (t_ == value_t::null) *this = Json(value_t::object);
    if (t_ != value_t::object) return nullValue();
    auto it = v_.o->find(key);
    if (it == v_.o->end()) it = v_.o->emplace(std::string(key), Json()).first;
    return it->second;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* v = member(key);
    return v ? *v : nullValue();
}

// Grows the array to make the index valid: index 3 on an array of one element leaves four, the new
// ones null. A huge index therefore allocates that many elements.
Json& Json::element(std::size_t index) {
    if (t_ == value_t::null) *this = Json(value_t::array);
    if (t_ != value_t::array) return nullValue();
    if (index >= v_.a->size()) v_.a->resize(index + 1);
    return (*v_.a)[index];
}

// Unlike the overload above, this one does not grow the array; an index past the end reads as
// null.
const Json& Json::element(std::size_t index) const {
    if (t_ != value_t::array || index >= v_.a->size()) return nullValue();
    return (*v_.a)[index];
}

bool Json::contains(std::string_view key) const { return member(key) != nullptr; }

// A string counts as one value, so this gives 1 for it and not its length.
std::size_t Json::size() const noexcept {
    switch (t_) {
        case value_t::null: return 0;
        case value_t::object: return v_.o->size();
        case value_t::array: return v_.a->size();
        default: return 1;
    }
}

// Empties the value but keeps its kind: a string becomes "" and a number 0, not null.
void Json::clear() noexcept {
    switch (t_) {
        case value_t::object: v_.o->clear(); break;
        case value_t::array: v_.a->clear(); break;
        case value_t::string: v_.s->clear(); break;
        case value_t::boolean: v_.b = false; break;
        case value_t::number_integer:
        case value_t::number_unsigned: v_.u = 0; break;
        case value_t::number_float: v_.d = 0; break;
        default: break;
    }
}

// The argument is taken by value, so an element of this same array can be pushed even if the
// vector reallocates. On a kind other than null or array the call does nothing.
void Json::push_back(Json v) {
    if (t_ == value_t::null) *this = Json(value_t::array);
    if (t_ == value_t::array) v_.a->push_back(std::move(v));
}

std::size_t Json::erase(std::string_view key) {
    if (t_ != value_t::object) return 0;
    auto it = v_.o->find(key);
    if (it == v_.o->end()) return 0;
    v_.o->erase(it);
    return 1;
}

void Json::erase(std::size_t index) {
    if (t_ == value_t::array && index < v_.a->size()) v_.a->erase(v_.a->begin() + static_cast<std::ptrdiff_t>(index));
}

// An iterator carries both a map position and an array index, and the kind of the value decides
// which one counts. After an array erase the same index already names the next element. For an
// object `it` must point at a member, as only the array branch checks its range.
Json::iterator Json::erase(iterator it) {
    if (t_ == value_t::object) return {this, v_.o->erase(it.m_), 0};
    if (t_ == value_t::array && it.i_ < v_.a->size()) {
        v_.a->erase(v_.a->begin() + static_cast<std::ptrdiff_t>(it.i_));
        return {this, {}, it.i_};
    }
    return end();
}

// Merges one level only: updating {"a": {"x": 1}} with {"a": {"y": 2}} replaces the inner object
// and x is gone. A null target becomes an empty object even if `other` turns out not to be an
// object.
void Json::update(const Json& other) {
    if (t_ == value_t::null) *this = Json(value_t::object);
    if (t_ != value_t::object || !other.is_object()) return;
    for (const auto& [k, v] : *other.v_.o) (*v_.o)[k] = v;
}

Json::iterator Json::find(std::string_view key) {
    if (t_ != value_t::object) return end();
    return {this, v_.o->find(key), 0};
}

Json::const_iterator Json::find(std::string_view key) const {
    if (t_ != value_t::object) return end();
    return {this, v_.o->find(key), 0};
}

namespace {

// -1, 0 or 1 for two numbers of any kind.
int compareNumbers(const Json& a, const Json& b) {
    using V = Json::value_t;
    // One real operand makes it a comparison of doubles, so integers beyond 2^53 may be rounded
    // first. A NaN is neither less nor greater and gives 0.
    if (a.type() == V::number_float || b.type() == V::number_float) {
        double x = a.get<double>(), y = b.get<double>();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Signs are settled before the unsigned comparison below, because -1 converted to uint64_t
    // would be the largest value of all. Two negatives compare as signed, everything else left
    // fits unsigned.
    bool an = a.type() == V::number_integer && a.get<std::int64_t>() < 0;
    bool bn = b.type() == V::number_integer && b.get<std::int64_t>() < 0;
    if (an != bn) return an ? -1 : 1;
    if (an) {
        std::int64_t x = a.get<std::int64_t>(), y = b.get<std::int64_t>();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    std::uint64_t x = a.get<std::uint64_t>(), y = b.get<std::uint64_t>();
    return x < y ? -1 : x > y ? 1 : 0;
}

}  // namespace

bool operator==(const Json& a, const Json& b) noexcept {
    using V = Json::value_t;
    if (a.is_number() && b.is_number()) {
        // Reals are compared directly here because compareNumbers answers 0 for NaN, which would
        // make NaN equal to every number.
        if (a.is_number_float() || b.is_number_float()) return a.get<double>() == b.get<double>();
        return compareNumbers(a, b) == 0;
    }
    // Numbers have been dealt with by now, so 1 equals 1.0 although their kinds differ; otherwise
    // a different kind means unequal.
    if (a.t_ != b.t_) return false;
    switch (a.t_) {
        case V::null: return true;
        case V::boolean: return a.v_.b == b.v_.b;
        case V::string: return *a.v_.s == *b.v_.s;
        case V::array: return *a.v_.a == *b.v_.a;
        case V::object: return *a.v_.o == *b.v_.o;
        // A discarded value ends up here and equals nothing, itself included.
        default: return false;
    }
}

bool operator<(const Json& a, const Json& b) noexcept {
    using V = Json::value_t;
    if (a.is_number() && b.is_number()) return compareNumbers(a, b) < 0;
    // Values of different kinds sort by the order of the value_t enumerators, which makes that
    // order part of the behaviour.
    if (a.t_ != b.t_) return a.t_ < b.t_;
    switch (a.t_) {
        case V::boolean: return a.v_.b < b.v_.b;
        case V::string: return *a.v_.s < *b.v_.s;
        case V::array: return *a.v_.a < *b.v_.a;
        case V::object: return *a.v_.o < *b.v_.o;
        default: return false;
    }
}

// ---- Text form ----

namespace {

constexpr char kHex[] = "0123456789abcdef";

// The shortest digits that read back as the same double, laid out as 1.5, 100.0, 0.001, 1e+20.
void appendDouble(std::string& out, double d) {
    // JSON has no notation for infinity or NaN, so these do not survive a round trip: they read
    // back as null.
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    const Digits g = digitsOf(d);
    if (g.negative) out += '-';
    const std::string_view digits(g.digits, static_cast<std::size_t>(g.count));
    const int k = g.count;
    const int n = g.exponent + 1;  // the decimal point's place after the first n digits
    // 100.0 has the digit "1" and n = 3, so two zeros are filled in. The ".0" matters: without it
    // the parser would read the number back as an integer.
    if (k <= n && n <= 15) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
        out += ".0";
    } else if (0 < n && n <= 15) {
        out += digits.substr(0, static_cast<std::size_t>(n));
        out += '.';
        // For 0.001 the digit is "1" and n is -2, giving "0." plus two zeros plus the digit.
        // 0.00001 has n = -4 and falls through to the exponent form.
        out += digits.substr(static_cast<std::size_t>(n));
    } else if (-4 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        // The exponent form puts one digit before the point, hence e = n - 1: 1e20 has n = 21 and
        // prints the exponent 20. A single digit gets no point at all.
        out += digits[0];
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        const int e = n - 1;
        out += e < 0 ? '-' : '+';
        appendDecimal(out, static_cast<unsigned>(e < 0 ? -e : e), 2);
    }
}

// Length of the UTF-8 sequence at s[i] (1 to 4), or 0 when the bytes there are not one;
// *bad is then the length of the broken start of a sequence (at least the byte at i).
std::size_t utf8Length(std::string_view s, std::size_t i, std::size_t* bad = nullptr) {
    const unsigned c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    // Lead bytes C0 and C1 could only start overlong forms, and those above F4 would pass
    // U+10FFFF. They get length 1, as stray continuation bytes do, and fail below.
    const std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 1;
    std::size_t k = 1;
    for (; n > 1 && k < n && i + k < s.size(); ++k) {
        const unsigned b = static_cast<unsigned char>(s[i + k]);
        unsigned lo = 0x80, hi = 0xBF;
        // Only the second byte has narrower limits: after E0 and F0 they exclude overlong forms,
        // after ED the surrogates, and after F4 codes beyond U+10FFFF.
        if (k == 1) {
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        }
        if (b < lo || b > hi) break;
    }
    if (n > 1 && k == n) return n;
    // k counts the bytes that still fitted. In E2 82 41 that is 2, so a caller skips the broken
    // pair and keeps the 41 as a character of its own.
    if (bad) *bad = k;
    return 0;
}

// Writes exactly four hex digits, so the code must fit 16 bits; larger ones have to be split into
// surrogates first.
void appendEscape(std::string& out, unsigned code) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(code >> shift) & 0xF];
}

void appendString(std::string& out, std::string_view s, bool ensureAscii) {
    out += '"';
    // No increment in the loop head, since a step may cover one byte, a whole sequence or a broken
    // one.
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            std::size_t bad = 1;
            std::size_t n = utf8Length(s, i, &bad);
            if (n == 0) {
                // Not UTF-8: the broken sequence goes out as one U+FFFD.
                if (ensureAscii)
                    out += "\\ufffd";
                else
                    out += "\xEF\xBF\xBD";
                i += bad;
                continue;
            }
            if (!ensureAscii) {
                out.append(s, i, n);
            } else {
                // The mask drops the length bits of the lead byte: 0x1F for two bytes, 0x0F for
                // three, 0x07 for four. Each further byte then adds six bits.
                unsigned code = c & (0xFF >> (n + 1));
                for (std::size_t k = 1; k < n; ++k) code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
                if (code >= 0x10000) {
                    code -= 0x10000;
                    appendEscape(out, 0xD800 + (code >> 10));
                    appendEscape(out, 0xDC00 + (code & 0x3FF));
                } else {
                    appendEscape(out, code);
                }
            }
            i += n;
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || (c == 0x7F && ensureAscii))
                    appendEscape(out, c);
                else
                    out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}

// A negative indent writes everything on one line without spaces; 0 still breaks lines but adds no
// indentation.
struct Writer {
    std::string out;
    int indent;
    char indentChar;
    bool ensureAscii;

    void newline(int level) {
        out += '\n';
        out.append(static_cast<std::size_t>(indent * level), indentChar);
    }

    // Calls itself for each nested value, so stack use grows with the depth of the tree. `level`
    // is the depth of the container being written, and its closing bracket lines up with that
    // level.
    void write(const Json& j, int level) {
        using V = Json::value_t;
        switch (j.type()) {
            case V::object: {
                // Returns before any line break, so an empty object stays "{}" even in indented
                // output.
                if (j.empty()) {
                    out += "{}";
                    return;
                }
                out += '{';
                bool first = true;
                for (auto it = j.begin(); it != j.end(); ++it) {
                    if (!first) out += ',';
                    first = false;
                    if (indent >= 0) newline(level + 1);
                    appendString(out, it.key(), ensureAscii);
                    out += indent >= 0 ? ": " : ":";
                    write(*it, level + 1);
                }
                if (indent >= 0) newline(level);
                out += '}';
                return;
            }
            case V::array: {
                if (j.empty()) {
                    out += "[]";
                    return;
                }
                out += '[';
                bool first = true;
                for (const Json& e : j) {
                    if (!first) out += ',';
                    first = false;
                    if (indent >= 0) newline(level + 1);
                    write(e, level + 1);
                }
                if (indent >= 0) newline(level);
                out += ']';
                return;
            }
            case V::string: appendString(out, j.get_ref<const std::string&>(), ensureAscii); return;
            case V::boolean: out += j.get<bool>() ? "true" : "false"; return;
            case V::number_integer: {
                std::int64_t n = j.get<std::int64_t>();
                if (n < 0) out += '-';
                // The magnitude is taken in unsigned arithmetic because -n would overflow for
                // INT64_MIN; this way it comes out as 9223372036854775808.
                appendDecimal(out, n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n));
                return;
            }
            case V::number_unsigned: appendDecimal(out, j.get<std::uint64_t>()); return;
            case V::number_float: appendDouble(out, j.get<double>()); return;
            // Deliberately not JSON text: parseJson refuses it at the "<".
            case V::discarded: out += "<discarded>"; return;
            default: out += "null"; return;
        }
    }
};

}  // namespace

// The error handler argument is ignored: broken UTF-8 is replaced whatever the caller passes.
std::string Json::dump(int indent, char indentChar, bool ensureAscii, error_handler_t) const {
    Writer w{std::string(), indent, indentChar, ensureAscii};
    w.write(*this, 0);
    return std::move(w.out);
}

std::ostream& operator<<(std::ostream& out, const Json& j) { return out << j.dump(); }

// ---- Parser ----

namespace {

// A recursive descent parser with one shared cursor i. Each method starts at i and, when it
// succeeds, leaves i just behind what it read. Failure travels up as false, and the text behind
// `s` must outlive the parser.
struct Parser {
    std::string_view s;
    std::size_t i = 0;
    std::string error;

    // Keeps only the first error. Line and column are worked out here from the start of the text,
    // so parsing itself need not track them, but i must stand at the offending place when this is
    // called. Columns count bytes, not characters.
    bool fail(const char* what) {
        if (error.empty()) {
            std::size_t line = 1, column = 1;
            for (std::size_t k = 0; k < i && k < s.size(); ++k) {
                if (s[k] == '\n') {
                    ++line;
                    column = 1;
                } else {
                    ++column;
                }
            }
            error = what;
            error += " at line ";
            appendDecimal(error, line);
            error += ", column ";
            appendDecimal(error, column);
        }
        return false;
    }

    void space() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    }

    bool literal(const char* word) {
        std::size_t n = std::strlen(word);
        // substr stops at the end of the text, so a cut-off "tru" just compares unequal. In
        // "truex" the word matches and the caller trips over the x.
        if (s.substr(i, n) != word) return fail("not JSON: invalid literal");
        i += n;
        return true;
    }

    bool hex4(unsigned& out) {
        if (i + 4 > s.size()) return fail("not JSON: '\\u' must be followed by 4 hex digits");
        out = 0;
        for (int k = 0; k < 4; ++k) {
            char c = s[i++];
            // 16 marks a character that is no hex digit, as real digits end at 15.
            unsigned v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 16;
            if (v == 16) return fail("not JSON: '\\u' must be followed by 4 hex digits");
            out = out * 16 + v;
        }
        return true;
    }

    // Surrogates do not get here, because string() joins or refuses them. U+20AC takes the
    // three-byte branch and gives E2 82 AC.
    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Must be called with i on the opening quote and with `out` empty, as text is only appended.
    // On failure `out` may hold the part read so far.
    bool string(std::string& out) {
        ++i;  // the opening quote
        for (;;) {
            if (i >= s.size()) return fail("not JSON: unterminated string");
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (c == '"') {
                ++i;
                return true;
            }
            if (c < 0x20) return fail("not JSON: control character in a string");
            if (c >= 0x80) {
                // Sequences are checked and copied whole, so a string that parses holds valid
                // UTF-8 only.
                std::size_t n = utf8Length(s, i);
                if (n == 0) return fail("not JSON: invalid UTF-8 in a string");
                out.append(s, i, n);
                i += n;
                continue;
            }
            ++i;
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (i >= s.size()) return fail("not JSON: unterminated string");
            switch (s[i++]) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned code;
                    if (!hex4(code)) return false;
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        unsigned low;
                        if (i + 2 > s.size() || s[i] != '\\' || s[i + 1] != 'u') return fail("not JSON: lone surrogate");
                        i += 2;
                        if (!hex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) return fail("not JSON: lone surrogate");
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code <= 0xDFFF) {
                        return fail("not JSON: lone surrogate");
                    }
                    appendUtf8(out, code);
                    break;
                }
                // Steps back so that the error position is that of the bad letter and not the one
                // behind it.
                default: --i; return fail("not JSON: invalid escape");
            }
        }
    }

    // Checks the JSON grammar first and converts afterwards, so forms a general number reader
    // might accept, such as "+1" or ".5", do not get through.
    bool number(Json& out) {
        const std::size_t start = i;
        const auto digit = [&] { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };
        bool negative = false, integral = true;
        if (s[i] == '-') {
            negative = true;
            ++i;
        }
        if (!digit()) return fail("not JSON: invalid number");
        // A leading zero ends the integer part. "012" reads as 0, and the caller then fails on the
        // "12" left over.
        if (s[i] == '0')
            ++i;
        else
            while (digit()) ++i;
        if (i < s.size() && s[i] == '.') {
            integral = false;
            ++i;
            if (!digit()) return fail("not JSON: invalid number");
            while (digit()) ++i;
        }
        if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
            integral = false;
            ++i;
            if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
            if (!digit()) return fail("not JSON: invalid number");
            while (digit()) ++i;
        }
        std::string text(s.substr(start, i - start));
        if (integral) {
            // Integers stay integers while they fit 64 bits, else they read as reals.
            std::uint64_t n = 0;
            bool fits = true;
            for (std::size_t k = negative ? 1 : 0; k < text.size(); ++k) {
                unsigned dgt = static_cast<unsigned>(text[k] - '0');
                // Tests before multiplying, since unsigned overflow would wrap unnoticed.
                // 18446744073709551615 still fits; with a last digit of 6 the limit drops to
                // 1844674407370955160, one less than n, and the number is read as a real.
                if (n > (UINT64_MAX - dgt) / 10) {
                    fits = false;
                    break;
                }
                n = n * 10 + dgt;
            }
            if (fits && !negative) {
                out = Json(n);
                return true;
            }
            // The magnitude may be one more than INT64_MAX, as INT64_MIN is. That value cannot be
            // negated as int64_t and is named directly; anything lower falls through to the real
            // conversion.
            if (fits && n <= static_cast<std::uint64_t>(INT64_MAX) + 1) {
                out = Json(n == static_cast<std::uint64_t>(INT64_MAX) + 1 ? INT64_MIN : -static_cast<std::int64_t>(n));
                return true;
            }
        }
        double d = parseDecimal(text.c_str());
        if (!std::isfinite(d)) {
            // Back to the first digit or sign, so the error names where the number begins.
            i = start;
            return fail(("number out of range: " + text).c_str());
        }
        out = Json(d);
        return true;
    }

    // depth: the containers around this value.
    bool value(Json& out, int depth) {
        // Skips only the space in front of the value; what follows it is left to the caller.
        space();
        if (i >= s.size()) return fail("not JSON: unexpected end of input");
        switch (s[i]) {
            case '{':
            // The outermost container has depth 0, so exactly kMaxJsonDepth nested levels are
            // accepted. The test comes before the recursion, which is what bounds the stack.
            case '[': {
                // Objects and arrays share the walk: a member has a key and ':' before its value.
                if (depth >= kMaxJsonDepth) return fail(("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels").c_str());
                const bool object = s[i++] == '{';
                const char close = object ? '}' : ']';
                out = Json(object ? Json::value_t::object : Json::value_t::array);
                space();
                // The only place where a closing bracket may come without a value before it. After
                // a comma the loop demands another item, so "[1,]" and {"a":1,} are refused.
                if (i < s.size() && s[i] == close) {
                    ++i;
                    return true;
                }
                for (;;) {
                    std::string key;
                    if (object) {
                        space();
                        if (i >= s.size() || s[i] != '"') return fail("not JSON: expected a key");
                        if (!string(key)) return false;
                        space();
                        if (i >= s.size() || s[i] != ':') return fail("not JSON: expected ':'");
                        ++i;
                    }
                    Json item;
                    if (!value(item, depth + 1)) return false;
                    // A key that occurs twice keeps its later value, because operator[] finds the
                    // existing member and the assignment replaces it.
                    if (object)
                        out[key] = std::move(item);
                    else
                        out.push_back(std::move(item));
                    space();
                    if (i < s.size() && s[i] == ',') {
                        ++i;
                        continue;
                    }
                    if (i < s.size() && s[i] == close) {
                        ++i;
                        return true;
                    }
                    return fail(object ? "not JSON: expected ',' or '}'" : "not JSON: expected ',' or ']'");
                }
            }
            case '"': {
                std::string text;
                if (!string(text)) return false;
                out = Json(std::move(text));
                return true;
            }
            // The value is set before the word is checked; if the check fails, parseJson drops the
            // whole document anyway.
            case 't': out = true; return literal("true");
            case 'f': out = false; return literal("false");
            case 'n': out = nullptr; return literal("null");
            default:
                if (s[i] == '-' || (s[i] >= '0' && s[i] <= '9')) return number(out);
                return fail("not JSON: unexpected character");
        }
    }
};

}  // namespace

// Returns a document only if the entire text is one valid value, never a partial one. The text
// "null" gives an optional that holds a null value, so test the optional itself for failure.
// `error` is cleared on success.
std::optional<Json> parseJson(std::string_view text, std::string* error) {
    Parser p{text, 0, std::string()};
    // Skipped here because value() would refuse it as an unexpected character. Its three bytes
    // still count in the columns of errors on the first line.
    if (p.s.substr(0, 3) == "\xEF\xBB\xBF") p.i = 3;  // a byte order mark
    Json doc;
    bool ok = p.value(doc, 0);
    if (ok) {
        p.space();
        // Only white space may follow, so "1 2" fails although its first value was read without
        // trouble.
        if (p.i != p.s.size()) ok = p.fail("not JSON: text after the value");
    }
    if (!ok) {
        if (error) *error = p.error;
        return std::nullopt;
    }
    if (error) error->clear();
    return doc;
}

}  // namespace rt
