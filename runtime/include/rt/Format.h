#pragma once
// Numbers as text without the C library's printf family on the web: integers by our own code,
// reals from the digits the platform gives (natively snprintf, in the browser its own number
// formatting), laid out here the way printf lays them out. Rounded forms differ in one way: an
// exact halfway case (2.5 to no decimals) rounds to even natively and away from zero in the
// browser; the shortest digits, which Json and stored texts use, are the same on both.
#include <cstddef>
#include <string>

namespace rt {

// The significant digits of a finite double: |d| is digits[0].digits[1..] times 10^exponent.
struct Digits {
    char digits[24];  // no trailing zeros, at least one digit ("0" for zero), terminated
    int count;
    int exponent;
    bool negative;  // the sign bit (set for -0 too)
};

// significant 0: the fewest digits that read back as d; 1 to 17: d rounded to that many.
Digits digitsOf(double d, int significant = 0);

// As printf's %.*f and %.*g ("nan", "inf" and "-inf" for what is not finite); decimals up to 40.
// significant 0: the fewest digits that read back as d, as %.*g writes that many (so 100 gives
// 1e+02, 0.25 gives 0.25).
std::string fixedText(double d, int decimals);
std::string generalText(double d, int significant);

// Decimal digits of v, zero-padded on the left to width; upper-case hexadecimal the same way.
void appendDecimal(std::string& out, unsigned long long v, int width = 1);
void appendHex(std::string& out, unsigned long long v, int width = 1);
// v in decimal as std::to_string writes it ('-' before a negative v).
std::string integerText(long long v);
std::string unsignedText(unsigned long long v);

// A decimal integer at the start of text as strtoll reads it: white space, a sign, digits.
// *end: just past it, or text when there is none (then 0). Out of range saturates and sets
// *overflow (left alone otherwise).
long long parseInteger(const char* text, const char** end = nullptr, bool* overflow = nullptr);

// What the platform provides (runtime/src/FormatDigits.cpp natively, the web backend in the
// browser): the text of a finite, non-negative x into out (size bytes, terminated), its length.
// Exponential, "d.ddde+x" or "de-xx" (one or more exponent digits): significant 0 for the
// fewest digits that read back as x, else 1 to 17 digits. Fixed: 0 to 40 decimals.
std::size_t exponentialDigits(double x, int significant, char* out, std::size_t size);
std::size_t fixedDigits(double x, int decimals, char* out, std::size_t size);

}  // namespace rt
