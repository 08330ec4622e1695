#pragma once
// The plain drawings of the game clip and its furniture: backgrounds of the title, side views,
// scene views and end view; buttons; the inventory panel; the pause and sound panels.
#include <string>

#include "rt/Canvas.h"
#include "rt/Display.h"

namespace library::game::drawing {

enum class ButtonStyle { Primary, Secondary, Icon };

void background(rt::Canvas& c, int frame, const rt::DisplayObject& gameClip);
void button(rt::Canvas& c, const rt::Rect& r, const std::string& caption, ButtonStyle s);
void pauseIcon(rt::Canvas& c, const rt::Rect& r);
void speakerIcon(rt::Canvas& c, const rt::Rect& r);
void downArrow(rt::Canvas& c, const rt::Rect& r);
void closeCross(rt::Canvas& c, const rt::Rect& r);
void inventoryPanel(rt::Canvas& c);
void pauseScreen(rt::Canvas& c);
void soundPanel(rt::Canvas& c);
void switchArt(rt::Canvas& c, bool on);
void lamp(rt::Canvas& c, bool on);
void sliderTrack(rt::Canvas& c);
void sliderKnob(rt::Canvas& c);

}  // namespace library::game::drawing
