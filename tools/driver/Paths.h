#pragma once
// Finding objects by PATH, and whether a press at an object's centre would reach it.
#include <string>

#include "rt/Display.h"

namespace driver {

// The object PATH names, or nullptr with the reason in *why.
rt::DisplayObject* resolvePath(const std::string& path, std::string* why);
// The centre of the object's bounds on the stage.
rt::Point centreOf(const rt::DisplayObject& obj);
// Whether a press at the object's centre reaches it (it, something inside it, or the button it
// sits in); otherwise the reason ("hidden", "covered by ...").
bool reachable(const rt::DisplayObject& obj, std::string* why);
// A readable name of an object for messages.
std::string describe(const rt::DisplayObject* obj);

}  // namespace driver
