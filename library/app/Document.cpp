#include "library/Library.h"

namespace library {

void registerDocument() {}

}  // namespace library
