#pragma once
// Loose number texts from files and extensions, read as a whole by the runtime's decimal reader.

namespace app {

// The number in [begin, end), which must be plain decimal notation throughout: digits, signs
// and points, and with exponent also 'e' or 'E'. An empty range reads as 0. The character at
// end must not continue a number (a blank, or the text's end). False when it is no number.
bool wholeDecimal(const char* begin, const char* end, bool exponent, double* out);

}  // namespace app
