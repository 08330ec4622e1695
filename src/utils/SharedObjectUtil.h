#pragma once
// Single keys of named local stores. Every call opens the store afresh; no error reaches the
// caller: a failed read looks like an absent key, a failed write is logged (and retried by the
// end of a later turn while the values stay in memory).
#include <string>

#include "rt/Json.h"

namespace utils {

struct SharedObjectUtil {
    // The data record (key to value) of the named store; an empty object when it cannot be read.
    static rt::Json getSharedObjectData(const std::string& name, const std::string& localPath = "");
    // The value under the key, or null when there is none.
    static rt::Json getProperty(const std::string& name, const std::string& key,
                                const std::string& localPath = "");
    // Stores the value and traces "setProperty"; the store is written once at the end of the
    // turn, with every other change of that turn, before the next input is handled. A failure is
    // logged, never raised; false when the store cannot be opened.
    static bool setProperty(const std::string& name, const std::string& key, const rt::Json& value,
                            int minDiskSpace = 0, const std::string& localPath = "");
    // Writes the store's pending changes now, for a caller that must know they are on disk;
    // false when the write failed (logged).
    static bool flush(const std::string& name, const std::string& localPath = "");
    // Deletes the key; the store reaches the disk with its next write.
    static void removeProperty(const std::string& name, const std::string& key,
                               const std::string& localPath = "");
    // Empties the whole store.
    static void clear(const std::string& name, const std::string& localPath = "");
};

}  // namespace utils
