#pragma once
// Numbers of the constant layout tables stored in 2 bytes instead of 8: a count of 1/Parts as a
// 16-bit whole number (RowNumber: whole units, RowScale: hundredths). A table row (constexpr)
// holding a value that does not fit stops the build. Read back, n / Parts is the double nearest to
// the decimal, which is the same double the literal gave, so the rows convert to exactly the
// numbers they were written as.
#include <cstdint>

#include "rt/Geometry.h"

namespace library::kit {

namespace detail {
// Not constexpr: reaching it while a table is built is a compile error; at run time it stops.
[[noreturn]] void rowNumberNotRepresentable();
}  // namespace detail

template <int Parts>
class RowNumberOf {
public:
    constexpr RowNumberOf() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): rows are written as plain numbers.
    constexpr RowNumberOf(double v) : n_(count(v)) {}
    constexpr operator double() const { return n_ / double(Parts); }

private:
    static constexpr std::int16_t count(double v) {
        const double s = v * Parts;
        if (!(s > -32768 && s < 32768)) detail::rowNumberNotRepresentable();
        const auto n = static_cast<std::int16_t>(s < 0 ? s - 0.5 : s + 0.5);
        if (n / double(Parts) != v) detail::rowNumberNotRepresentable();
        return n;
    }
    std::int16_t n_ = 0;
};
using RowNumber = RowNumberOf<1>;
using RowScale = RowNumberOf<100>;

// A rectangle of a table row; rect() gives it back as the runtime's rectangle.
struct RowRect {
    RowNumber x, y, width, height;
    constexpr RowRect() = default;
    constexpr RowRect(RowNumber px, RowNumber py, RowNumber w, RowNumber h) : x(px), y(py), width(w), height(h) {}
    // NOLINTNEXTLINE(google-explicit-constructor): rows may name a shared rt::Rect constant.
    constexpr RowRect(const rt::Rect& r) : x(r.x), y(r.y), width(r.width), height(r.height) {}
    constexpr rt::Rect rect() const { return {x, y, width, height}; }
};

// A point of a table row (polygon outlines).
struct RowPoint {
    RowNumber x, y;
    constexpr rt::Point point() const { return {x, y}; }
};

}  // namespace library::kit
