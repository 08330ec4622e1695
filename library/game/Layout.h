#pragma once
// Where the screen furniture of the game clip stands and how big its hit shapes are, in the
// game clip's space (the stage's, rt::kStageRect). Drawing lives in Drawing.h; this file is layout only.
#include "rt/Geometry.h"

namespace library::game::layout {

// Inventory: the panel, its column of 66 slots 56 units apart, the visible window.
inline constexpr double kPanelX = 10, kPanelY = 110;
inline constexpr double kSlotX = 70;          // slot centre inside the column
inline constexpr double kSlotPitch = 56;
inline constexpr int kSlotCount = 66;
inline constexpr double kWindowHeight = 280;  // five slots
inline constexpr rt::Rect kPanelBack{26, -4, 88, 288};
inline constexpr double kScrollX = 122, kScrollWidth = 8;

// Top left of every play view.
inline constexpr rt::Rect kPauseBtn{12, 12, 44, 44};
inline constexpr rt::Rect kMuteBtn{64, 12, 44, 44};
inline constexpr rt::Point kHintBtn{12, 62};  // below the pause button, above the inventory
inline constexpr rt::Point kVideoBtn{64, 62};  // beside the hint button, shown while a video is ready

// Title, about and intro.
inline constexpr rt::Rect kPlayBtn{320, 284, 160, 52};
inline constexpr rt::Rect kContinueBtn{320, 346, 160, 52};
inline constexpr rt::Rect kAboutBtn{40, 412, 120, 44};
inline constexpr rt::Rect kStoryBtn{640, 412, 120, 44};
inline constexpr rt::Rect kBackBtn{24, 412, 120, 44};
inline constexpr rt::Rect kNextBtn{656, 412, 120, 44};
inline constexpr rt::Point kRateBtn{600, 320};  // right of the play buttons

// Close-ups: back at the bottom centre of the scene area; item close-ups close at the top right.
inline constexpr rt::Rect kDownBtn{425, 424, 80, 44};
inline constexpr rt::Rect kCloseBtn1{736, 16, 48, 48};

// End view.
inline constexpr rt::Rect kScore{250, 220, 300, 60};
inline constexpr rt::Rect kPlayAgainBtn{320, 330, 160, 52};
inline constexpr rt::Point kShareBtn{320, 396};

// Pause overlay (frame 2) and its resume button.
inline constexpr rt::Rect kStage = rt::kStageRect;
inline constexpr rt::Rect kResumeBtn{320, 260, 160, 52};

// Sound panel: its box, the two switches with their indicators, the slider and close button.
inline constexpr rt::Rect kSoundBox{230, 110, 340, 260};
inline constexpr rt::Rect kSwitch{0, 0, 64, 36};
inline constexpr rt::Point kMusicSwitch{400, 160}, kMusicLamp{480, 168};
inline constexpr rt::Point kEffectSwitch{400, 214}, kEffectLamp{480, 222};
inline constexpr rt::Rect kLamp{0, 0, 20, 20};
inline constexpr rt::Point kSlider{300, 300};        // the track's left end
inline constexpr double kTrackLength = 200;
inline constexpr rt::Rect kKnob{-10, -14, 20, 28};
inline constexpr rt::Rect kSoundClose{530, 118, 32, 32};

}  // namespace library::game::layout
