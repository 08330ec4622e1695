#include "app/DecimalText.h"

#include "rt/Decimal.h"

namespace app {

bool wholeDecimal(const char* begin, const char* end, bool exponent, double* out) {
    // Only these characters: the reader also takes "inf", "nan" and leading blanks.
    for (const char* p = begin; p < end; ++p) {
        const char c = *p;
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || (exponent && (c == 'e' || c == 'E'))))
            return false;
    }
    const char* stop = nullptr;
    *out = rt::parseDecimal(begin, &stop);  // nothing read (an empty range) gives 0 at begin
    return stop == end;
}

}  // namespace app
