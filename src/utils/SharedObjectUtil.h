#pragma once
// Single keys of named local stores. Every call opens the store afresh; no error reaches the
// caller: a failed read looks like an absent key, a failed write is logged and lost.
#include <string>

#include "rt/Json.h"

namespace utils {

struct SharedObjectUtil {
    // The data record (key to value) of the named store; an empty object when it cannot be read.
    static rt::Json getSharedObjectData(const std::string& name, const std::string& localPath = "");
    // The value under the key, or null when there is none.
    static rt::Json getProperty(const std::string& name, const std::string& key,
                                const std::string& localPath = "");
    // Stores the value and writes the store at once, then traces "setProperty". A failure is
    // logged, never raised; the result says whether the store was written.
    static bool setProperty(const std::string& name, const std::string& key, const rt::Json& value,
                            int minDiskSpace = 0, const std::string& localPath = "");
    // Deletes the key; the store reaches the disk with its next write.
    static void removeProperty(const std::string& name, const std::string& key,
                               const std::string& localPath = "");
    // Empties the whole store.
    static void clear(const std::string& name, const std::string& localPath = "");
};

}  // namespace utils
