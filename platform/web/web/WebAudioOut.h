#pragma once
// rt::AudioOut on Web Audio. Each PCM buffer is handed to the page once (an AudioBuffer) and
// played by id; voices are source nodes through their own gain into a master gain. Browsers
// start audio only after a gesture: the page opens its audio context on the first tap, and
// voices started before it begin then (those already over by that time are skipped).
// Whether a voice still plays is worked out here from its start, length and loop count.
#include <map>
#include <memory>

#include "rt/Sound.h"

namespace platform::web {

class WebAudioOut : public rt::AudioOut {
  public:
    ~WebAudioOut() override;
    int play(const std::shared_ptr<const rt::PcmBuffer>& buf, int loops, double volume) override;
    void stop(int voice) override;
    void setVolume(int voice, double volume) override;
    void setMasterVolume(double v) override;
    bool isPlaying(int voice) const override;

  private:
    struct Buffer {
        std::weak_ptr<const rt::PcmBuffer> source;
        int id;
    };
    struct Voice {
        double endMs;  // 0: for ever
        bool stopped = false;
    };
    int bufferFor(const std::shared_ptr<const rt::PcmBuffer>& buf);
    std::map<const rt::PcmBuffer*, Buffer> buffers_;
    std::map<int, Voice> voices_;
    int nextVoice_ = 1, nextBuffer_ = 1;
};

}  // namespace platform::web
