/*
 * Records each voice with its start and end on the runtime's clock and plays nothing. No step
 * advances the voices: isPlaying() compares the clock with the stored end whenever it is asked.
 */
#include "platform/headless/NullAudioOut.h"

#include "rt/Runtime.h"

namespace platform::headless {

int NullAudioOut::play(const std::shared_ptr<const rt::PcmBuffer>& buf, int loops, double volume) {
    // 0 is never a voice's id, because ids start at 1.
    if (!buf) return 0;
    Voice v;
    v.buffer = buf;
    v.loops = loops < 0 ? 1 : loops;
    v.volume = volume;
    v.startMs = rt::Runtime::get().now();
    // A 1500 ms buffer played twice from 1000 ends at 4000. An endless voice stores 0, so
    // isPlaying() must test loops first.
    v.endMs = v.loops == 0 ? 0 : v.startMs + buf->durationMs() * v.loops;
    int id = next_++;
    voices_[id] = v;
    return id;
}

void NullAudioOut::stop(int voice) {
    auto it = voices_.find(voice);
    // The voice stays in the map, so playCount() counts every voice ever started.
    if (it != voices_.end()) it->second.stopped = true;
}

void NullAudioOut::setVolume(int voice, double volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

bool NullAudioOut::isPlaying(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.stopped) return false;
    return it->second.loops == 0 || rt::Runtime::get().now() < it->second.endMs;
}

const NullAudioOut::Voice* NullAudioOut::voice(int id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

int NullAudioOut::playingCount() const {
    int n = 0;
    for (const auto& kv : voices_)
        if (isPlaying(kv.first)) ++n;
    return n;
}

}  // namespace platform::headless
