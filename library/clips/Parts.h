#pragma once
// Names of the part symbols the scene clips are built from (Parts.cpp).
#include <string>

#include "rt/Canvas.h"

namespace library::views {

inline constexpr const char* kDial10 = "DialFace10";     // dial with positions 1 to 10
inline constexpr const char* kDial9 = "DialFace9";       // dial with positions 1 to 9
inline constexpr const char* kToggle = "ToggleSwitch";   // up (1) / down (2)
inline constexpr const char* kKnob = "KnobFace";         // eight pointer positions
inline constexpr const char* kLamp = "HintLamp";         // off (1) / lit (2)
inline constexpr const char* kOrderSwitch = "OrderSwitch";  // off, lit, earlier press
inline constexpr const char* kCoinSwitch = "CoinSwitch";    // off, lit
inline constexpr const char* kHintButton = "HintButton";
inline constexpr const char* kTapArea = "KnobTapArea";
inline constexpr const char* kDropSpot = "DropSpot";     // a part that takes a dropped item
inline constexpr const char* kMoveSpot = "MoveSpot";     // the hotspot of a mover
inline constexpr const char* kCompanion = "TornCorner";  // a picture hidden with its object
inline constexpr const char* kTie = "ItemTie";           // the same, wrapped round its object
inline constexpr const char* kCover = "PanelCover";
inline constexpr const char* kBackdrop = "Backdrop";     // a two-state picture (light, glass)

const char* itemCaption(int item);

// The picture of an object lying in its spot (own units), and the box it paints there.
void drawLyingItem(rt::Canvas& c, int item);
rt::Rect lyingItemPainted(int item);
// The box a mirror picture of an item paints in its own box (Pickups.cpp).
rt::Rect miniaturePainted(int item);
// The boxes are constants, so that registering the clips draws nothing; a test measures the
// pictures and holds them to these.
// The symbol of the object a pickup clip shows for an item.
std::string itemSymbol(int item);

}  // namespace library::views
