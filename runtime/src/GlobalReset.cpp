#include "rt/GlobalReset.h"

#include <vector>

namespace rt {
namespace {

// Made on first use, so a registration in any file's static initialisation finds it ready.
std::vector<GlobalReset::Function>& resets() {
    static std::vector<GlobalReset::Function> list;
    return list;
}

}  // namespace

GlobalReset::GlobalReset(Function reset) {
    if (reset) resets().push_back(reset);
}

void GlobalReset::runAll() {
    for (Function reset : resets()) reset();
}

}  // namespace rt
