#pragma once
// Audio output to nowhere that still keeps time: a voice plays for its buffer's duration times
// its loop count on the runtime's (virtual) clock, so "is it still playing" answers as a real
// mixer would.
#include <map>
#include <memory>
#include <vector>

#include "rt/Sound.h"

namespace platform::headless {

class NullAudioOut : public rt::AudioOut {
  public:
    struct Voice {
        std::shared_ptr<const rt::PcmBuffer> buffer;
        int loops = 1;  // 0 = for ever
        double volume = 1, startMs = 0, endMs = 0;
        bool stopped = false;
    };
    int play(const std::shared_ptr<const rt::PcmBuffer>& buf, int loops, double volume) override;
    void stop(int voice) override;
    void setVolume(int voice, double volume) override;
    void setMasterVolume(double v) override { master_ = v; }
    bool isPlaying(int voice) const override;
    bool audible() const override { return false; }

    double masterVolume() const { return master_; }
    const Voice* voice(int id) const;
    int playCount() const { return static_cast<int>(voices_.size()); }
    int playingCount() const;

  private:
    std::map<int, Voice> voices_;
    int next_ = 1;
    double master_ = 1;
};

}  // namespace platform::headless
