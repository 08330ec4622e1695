#include "model/ane/AneUtil.h"

#include "rt/Log.h"

namespace model {

void AneUtil::exitGame() { rt::logLine("AneUtil.exitGame (pending)"); }
void AneUtil::showDialog(const std::string&, const std::string&, const std::string&, const std::string&,
                         std::function<void()>, std::function<void()>) {
    rt::logLine("AneUtil.showDialog (pending)");
}

}  // namespace model
