#pragma once
// One call after a delay. The pending call holds nothing once it has run.
#include "rt/Function.h"

#include "rt/Json.h"

namespace app {

struct Delay {
    // Calls fn once, ms milliseconds from now.
    static void doIt(int ms, rt::Function<void()> fn);
    // The same, handing the further arguments to fn together as one list.
    static void doIt(int ms, rt::Function<void(const rt::Json&)> fn, rt::Json args);
};

}  // namespace app
