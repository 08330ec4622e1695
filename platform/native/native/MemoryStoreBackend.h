#pragma once
// Stores kept in memory for the run (tests, and runs without a data folder).
#include <map>
#include <string>

#include "rt/Store.h"

namespace platform::native {

class MemoryStoreBackend : public rt::StoreBackend {
  public:
    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
    bool remove(const std::string& name) override;
    std::vector<std::string> list() override;
    // Every document written, by name (tests read and plant documents here).
    std::map<std::string, std::string>& documents() { return docs_; }

  private:
    std::map<std::string, std::string> docs_;
};

}  // namespace platform::native
