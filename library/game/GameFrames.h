#pragma once
// The game clip's timeline: 101 frames and the labels of its views.
#include <string>
#include <vector>

#include "rt/MovieClip.h"

namespace library::game {

inline constexpr int kGameFrames = 101;
inline constexpr int kFirstPlayFrame = 29;   // "game": the screen furniture stands from here
inline constexpr int kLastPlayFrame = 100;

// Every label of the game clip (several may mark one frame).
const std::vector<rt::FrameLabel>& gameLabels();
// The label of a frame ("" for an unlabelled one; the first label where there are several).
std::string labelOf(int frame);
// What a view shows, in a few words (drawn on the plain art).
std::string captionOf(const std::string& label);

}  // namespace library::game
