#pragma once
#include <string>

namespace platform::cairo {
// Writes bytes to a temporary file next to path, then renames it over path; logs failures.
bool writeWholeFile(const std::string& bytes, const std::string& path);
}  // namespace platform::cairo
