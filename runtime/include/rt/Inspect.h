#pragma once
// Looking at the running tree from outside: finding an object by a path, asking whether a
// player could tap it now, and the runtime's part of a state dump. The driver, the unit tests
// and the web page's test hooks all ask these, so a tap that passes in one passes in all.
#include <string>

#include "rt/Display.h"
#include "rt/Json.h"

namespace rt {

// A path is segments separated by dots: an instance name, "*" (any child) or "@Symbol" (the
// first child built from that library symbol). Names and "*" try every matching child in turn,
// so "*.playbtn" finds the first child that has one. A path starting with "overlay" looks in
// the runtime's overlay (dialogs, test ads); any other starts below the document object (the
// stage's first child).
//
// The object PATH names, or nullptr with the reason in *why.
DisplayObject* findPath(const std::string& path, std::string* why = nullptr);
// The same below `root` (the path does not name root itself; "" is no path).
DisplayObject* findPath(DisplayObject& root, const std::string& path, std::string* why = nullptr);

// The centre of the object's bounds on the stage: where a tap on it lands.
Point centreOf(const DisplayObject& obj);

// Whether a player's tap at the object's centre reaches it now. It must be on the stage or in
// the overlay, shown with every ancestor, not fully transparent (alpha 0 on it or an ancestor),
// draw something, have its centre inside the stage area, and the hit testing must give the
// press to it, to something inside it, or to a button it sits in that takes the hits of its
// whole inside (mouseChildren off). A press taken by any other container holding it (its own
// art under a mouse-disabled object) does not count: that container hears the tap, the object
// does not. On false, *why says why ("hidden", "covered by ...").
bool reachable(const DisplayObject& obj, std::string* why = nullptr);

// A readable name of an object for messages ("the bare stage" for nullptr).
std::string describe(const DisplayObject* obj);

// {"x","y","width","height"} of the object's stage bounds, "visible" (it and every ancestor
// shown, on the stage or the overlay), and "reachable" with "why" when it is not.
Json rectJson(const DisplayObject& obj);

// The runtime's part of a state dump: the visible names on the stage and in the overlay, the
// open dialog, the reveal, every opened store, the addresses opened so far, the device and the
// last 50 log lines.
Json runtimeState();

}  // namespace rt
