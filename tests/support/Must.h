#pragma once
// A lookup that must have found something: a missing object fails the running test at once
// (GoogleTest reports the exception and goes on with the next test) instead of a null
// dereference crashing the whole test binary.
#include <stdexcept>
#include <string>

namespace support {

template <class P>
auto& must(const P& found, const std::string& what) {
    if (!found) throw std::runtime_error("lookup failed: nothing at " + what);
    return *found;
}

}  // namespace support
