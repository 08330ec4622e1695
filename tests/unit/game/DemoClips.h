#pragma once
// Two small clips for the stand-in views that stand until the prison's own views are built: a
// pickup that hands one item to the inventory, and a target that plays once and stays at its end.
#include <string>

#include "rt/MovieClip.h"

namespace game {

// Symbol "DemoPickup<N>": item N with its pickup flag; hidden once the flag is set.
class DemoPickup : public rt::MovieClip {
  public:
    DemoPickup(int item, std::string flag);

  private:
    int item_;
    std::string flag_;
};

// Symbol "DemoTarget": frame 1 idle; played from 2 it runs to its last frame ("end") and stops.
class DemoTarget : public rt::MovieClip {
  public:
    DemoTarget();
};

// The items the stand-in views hand out, with their pickup flags.
struct DemoItem {
    int item;
    const char* flag;
};
inline constexpr DemoItem kDemoItems[] = {{5, "key_taken"},    {10, "key_taken1"}, {19, "water_taken"},
                                         {18, "cloth_taken"}, {14, "wire_taken"}, {12, "chair_taken"}};

void registerDemoClasses();

}  // namespace game
