#pragma once
// Decimal text to double, correctly rounded (to nearest, ties to even) with no long double
// arithmetic, which costs the web build a soft-float library. Reads what strtod reads of
// decimal text: leading white space, a sign, digits with an optional point and fraction, an
// optional exponent, and "inf", "infinity" and "nan" in any case (not hexadecimal floats).
// Too large gives an infinity, too small zero.
namespace rt {

// *end: just past the number, or text when there is none (then the result is 0).
double parseDecimal(const char* text, const char** end = nullptr);

}  // namespace rt
