#pragma once
// One process per data folder: an advisory lock on the file ".lock" in the folder, taken without
// waiting and held while any holder of this process lives. The kernel drops it when the process
// ends in any way, so a killed game never leaves the folder locked.
#include <string>

namespace platform::native {

class DataDirLock {
  public:
    explicit DataDirLock(const std::string& dir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    bool held() const { return held_; }
    // Another process holds the folder (not held, and not for a failure of the lock file).
    bool busy() const { return busy_; }
    // Why the lock is not held; "" when it is.
    const std::string& error() const { return error_; }

    static const char* fileName() { return ".lock"; }

  private:
    std::string key_;
    bool held_ = false;
    bool busy_ = false;
    std::string error_;
};

}  // namespace platform::native
