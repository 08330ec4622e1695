#pragma once
// The stand-in analytics extension: answers like the real one and writes every call as one JSON
// line ({"time": ms, "function": name, "args": [...]}) to analytics.jsonl in the data folder.
// The web page has no data folder and no files: there it writes nothing.
#include <string>

#include "rt/Extension.h"

namespace platform::extensions {

class AnalyticsStandIn : public rt::ExtensionImpl {
  public:
    explicit AnalyticsStandIn(std::string dataDir);
    rt::Json call(const std::string& function, const std::vector<rt::Json>& args) override;

    // Where the lines go ("" when no data folder was given).
    static std::string filePath(const std::string& dataDir);

  private:
    std::string path_;
    int continueSeconds_ = 10;
    bool secure_ = false;
    bool eventLogging_ = true;
};

}  // namespace platform::extensions
