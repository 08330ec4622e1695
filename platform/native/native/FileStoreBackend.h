#pragma once
// Stores as files: "<name>.json" under one data folder. A write goes to a temporary file in the
// same folder, is synced, renamed over the old file and the folder is synced, so a store file
// is always there whole, old or new.
#include <memory>
#include <set>
#include <string>

#include <unistd.h>

#include "native/DataDirLock.h"

#include "rt/Store.h"

namespace platform::native {

class FileStoreBackend : public rt::StoreBackend {
  public:
    // Creates the folder when missing, takes its lock and, holding it, removes temporary files
    // an interrupted write left (another process's files in flight are left alone).
    // `sync` flushes a file to disk (fsync; tests put a failing one in its place). Without one
    // (nullptr) neither files nor the folder are synced: for a scratch folder that is deleted
    // after the run, whose stores need to outlast a killed process but not a power loss.
    using SyncFn = int (*)(int);
    explicit FileStoreBackend(std::string dir, SyncFn sync = ::fsync);
    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
    bool remove(const std::string& name) override;
    std::vector<std::string> list() override;
    // Renames "<name>.json" to "<name>.json.bad.<UTC time>" and keeps the newest kKeptBad of them.
    std::string moveAside(const std::string& name) override;
    static constexpr int kKeptBad = 3;
    // Stores are read only from regular files of at most this size.
    static constexpr long kMaxStoreBytes = 4L << 20;
    const std::string& dir() const { return dir_; }
    std::string pathOf(const std::string& name) const;

  private:
    // A store file that cannot be used: moved aside and logged in one line.
    void refuse(const std::string& name, const std::string& why);
    bool failed(const std::string& name, const std::string& what, int err);
    std::string dir_;
    std::unique_ptr<DataDirLock> lock_;
    SyncFn sync_;
    bool noSync_ = false;  // no sync given, or the file system cannot sync files: write without it
    std::set<std::string> failing_;  // stores whose last write failed (logged once)
};

}  // namespace platform::native
