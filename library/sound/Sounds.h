#pragma once
// The synthesised sounds, built on demand (registerSounds registers them by name at start).
#include <memory>

#include "rt/Sound.h"

namespace library::sound {

std::shared_ptr<rt::PcmBuffer> musicLoop();  // "soundBg"
std::shared_ptr<rt::PcmBuffer> arrowStep();  // "arrowsnd"
std::shared_ptr<rt::PcmBuffer> itemChime();  // "itemcollect"

}  // namespace library::sound
