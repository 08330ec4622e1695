#pragma once
// rt::AudioOut over SDL2_mixer: each voice is a mixer channel playing a PCM buffer loaded with
// Mix_QuickLoad_RAW (converted once to the device format when it differs). Voice volume times
// master volume is the channel volume.
// When the audio device cannot be opened (no sound card, no driver) the output is silent:
// one log line, then play() returns 0 and the game goes on.
#include <memory>

#include "rt/Sound.h"

namespace platform::sdl {

class MixerAudio : public rt::AudioOut {
  public:
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Whether a device is open (false: silent).
    bool opened() const;

    int play(const std::shared_ptr<const rt::PcmBuffer>& buf, int loops, double volume) override;
    void stop(int voice) override;
    void setVolume(int voice, double volume) override;
    void setMasterVolume(double v) override;
    bool isPlaying(int voice) const override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
