/*
 * Plays PCM buffers through the page's audio. play() uploads a buffer on its first use and starts
 * a numbered voice on it; later calls name the voice by that number. isPlaying() does not ask the
 * page but judges by the stopped flag and the expected end time.
 */
#include "web/WebAudioOut.h"

#include <emscripten/emscripten.h>

#include "web/Bridge.h"

namespace platform::web {

WebAudioOut::~WebAudioOut() {
    for (const auto& kv : voices_) ihw_audio_stop(kv.first);
    for (const auto& kv : buffers_) ihw_audio_buffer_free(kv.second.id);
}

int WebAudioOut::bufferFor(const std::shared_ptr<const rt::PcmBuffer>& buf) {
    auto it = buffers_.find(buf.get());
    if (it != buffers_.end()) {
        // The key is a bare address, so the weak reference tells whether the upload still belongs
        // to a living buffer.
        if (!it->second.source.expired()) return it->second.id;
        ihw_audio_buffer_free(it->second.id);  // a new buffer at a freed one's address
        buffers_.erase(it);
    }
    int id = nextBuffer_++;
    // A frame holds one sample per channel: 8820 samples in two channels are 4410 frames.
    int frames = buf->channels > 0 ? int(buf->samples.size()) / buf->channels : 0;
    ihw_audio_buffer(id, buf->samples.data(), frames, buf->channels, buf->sampleRate);
    buffers_[buf.get()] = {buf, id};
    return id;
}

int WebAudioOut::play(const std::shared_ptr<const rt::PcmBuffer>& buf, int loops, double volume) {
    if (!buf || buf->channels <= 0 || buf->channels > 2 || buf->sampleRate < 3000 || buf->sampleRate > 192000 ||
        buf->samples.empty())
        return 0;
    // Zero loops means endless play, so a negative count is turned into a single play instead.
    if (loops < 0) loops = 1;
    // Finished voices are forgotten here, so the table stays small.
    double now = emscripten_get_now();
    for (auto it = voices_.begin(); it != voices_.end();)
        it = (it->second.stopped || (it->second.endMs > 0 && it->second.endMs <= now)) ? voices_.erase(it)
                                                                                       : std::next(it);
    int id = nextVoice_++;
    // An end of 0 marks an endless voice. Otherwise a 500 ms buffer played 3 times ends at now +
    // 1500.
    voices_[id] = {loops == 0 ? 0 : now + buf->durationMs() * loops};
    ihw_audio_play(id, bufferFor(buf), loops, volume);
    return id;
}

void WebAudioOut::stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // The entry is only marked here; the next accepted play() removes it.
    it->second.stopped = true;
    ihw_audio_stop(voice);
}

void WebAudioOut::setVolume(int voice, double volume) {
    if (voices_.count(voice)) ihw_audio_volume(voice, volume);
}

void WebAudioOut::setMasterVolume(double v) { ihw_audio_master(v); }

bool WebAudioOut::isPlaying(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.stopped) return false;
    return it->second.endMs == 0 || emscripten_get_now() < it->second.endMs;
}

}  // namespace platform::web
