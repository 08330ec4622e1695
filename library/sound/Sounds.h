#pragma once
// The synthesised sounds, built on demand (registerSounds registers them by name at start).
#include <memory>

#include "rt/Sound.h"

namespace library::sound {

constexpr double kMusicSeconds = 32;
std::shared_ptr<rt::PcmBuffer> musicLoop();  // "soundBg"
// Zeros at the sounds' rate and channels, as long as a sound of that many seconds.
std::shared_ptr<rt::PcmBuffer> silence(double seconds);
std::shared_ptr<rt::PcmBuffer> arrowStep();  // "arrowsnd"
std::shared_ptr<rt::PcmBuffer> itemChime();  // "itemcollect"

}  // namespace library::sound
