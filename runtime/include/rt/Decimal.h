#pragma once
// Decimal text to double, correctly rounded (to nearest, ties to even) with no long double
// arithmetic, which costs the web build a soft-float library. Reads what strtod reads of
// decimal text: leading white space, a sign, digits with an optional point and fraction, an
// optional exponent, and "inf", "infinity" and "nan" in any case (not hexadecimal floats).
// Too large gives an infinity, too small zero.
#include <string>

namespace rt {

// *end: just past the number, or text when there is none (then the result is 0).
double parseDecimal(const char* text, const char** end = nullptr);

// The double nearest digits * 10^exp10, correctly rounded; digits are decimal digits without
// leading zeros, and the value lies between 10^-325 and 10^311 (below the least double it
// gives 0, above the largest an infinity). parseDecimal's slow path: natively exact integer
// arithmetic (DecimalExact.cpp), on the web the browser's own number parser.
double nearestDecimal(const std::string& digits, int exp10);

}  // namespace rt
