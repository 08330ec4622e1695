#pragma once
// This process's memory figures on Linux: the allocator's own counts and /proc/self/statm.
#include <optional>

#include "rt/Host.h"

namespace platform::native {

// None when the figures cannot be read.
std::optional<rt::MemoryUse> processMemoryUse();

}  // namespace platform::native
