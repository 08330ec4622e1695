/*
 * Ends the program when a run-time row value has no exact count.
 */
#include "library/kit/RowNumber.h"

#include <cstdlib>

namespace library::kit::detail {

// Returning would let count() cast an out-of-range double.
void rowNumberNotRepresentable() { std::abort(); }

}  // namespace library::kit::detail
