/*
 * Plays PCM buffers through SDL_mixer, or stays silent when built without it or when no device
 * opens. play gets a chunk for the buffer from a cache, sets the volume on a free channel, starts
 * it and returns a voice id. The other calls find the channel again through that id, so an id
 * whose channel has since been reused matches nothing. A channel's loudness is its voice volume
 * times the master volume.
 */
#include "sdl/MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "rt/Log.h"

#ifdef IRONHOLD_HAVE_MIXER
#include <SDL_mixer.h>
#endif

namespace platform::sdl {

#ifdef IRONHOLD_HAVE_MIXER

namespace {
constexpr int kChannels = 32;
constexpr size_t kMaxCached = 256;

// NaN and infinities become 0, since std::clamp would let NaN through to the rounding in
// applyVolume.
double clamp01(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }
}  // namespace

struct MixerAudio::Impl {
    bool open = false;
    int freq = rt::kSoundRate, channels = rt::kSoundChannels;
    Uint16 format = AUDIO_S16SYS;
    double master = 1;
    int nextId = 1;
    // Indexed by mixer channel. The id stays after a sound ends by itself, so a matching id alone
    // does not mean that it is still playing.
    struct Voice {
        int id = 0;
        double volume = 1;
    } voices[kChannels];
    struct Cached {
        std::shared_ptr<const rt::PcmBuffer> keep;  // Mix_QuickLoad_RAW does not copy the samples
        std::vector<Uint8> converted;
        Mix_Chunk* chunk = nullptr;
    };
    // Keyed by the buffer's address. The entry's keep pointer holds the buffer alive, so that
    // address cannot come to mean another sound while the entry exists.
    std::map<const rt::PcmBuffer*, Cached> cache;

    // Returns the cached chunk for a buffer, or builds one that points at the buffer's own samples
    // if they match the device and at a converted copy if not. On failure nothing is cached, so
    // the next play tries again.
    Mix_Chunk* chunkFor(const std::shared_ptr<const rt::PcmBuffer>& buf) {
        auto it = cache.find(buf.get());
        if (it != cache.end()) return it->second.chunk;
        if (cache.size() >= kMaxCached) dropIdleChunks();
        Cached c;
        c.keep = buf;
        const Uint8* data = reinterpret_cast<const Uint8*>(buf->samples.data());
        Uint32 len = static_cast<Uint32>(buf->samples.size() * sizeof(std::int16_t));
        if (buf->sampleRate != freq || buf->channels != channels || format != AUDIO_S16SYS) {
            SDL_AudioCVT cvt;
            if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(buf->channels), buf->sampleRate, format,
                                  static_cast<Uint8>(channels), freq) < 0) {
                rt::logLine(std::string("audio: cannot convert a sound to the device format: ") + SDL_GetError());
                return nullptr;
            }
            // SDL converts in place, so the buffer must hold the largest intermediate stage, len
            // times len_mult. Afterwards it is cut to the real result: 1000 bytes of mono become
            // 2000 for a stereo device of the same rate and format.
            c.converted.resize(static_cast<size_t>(len) * std::max(1, cvt.len_mult));
            std::memcpy(c.converted.data(), data, len);
            cvt.buf = c.converted.data();
            cvt.len = static_cast<int>(len);
            if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
            c.converted.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len);
            data = c.converted.data();
            len = static_cast<Uint32>(c.converted.size());
        }
        c.chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(data), len);
        if (!c.chunk) return nullptr;
        // The chunk points into the samples or into converted. Moving the entry keeps the vector's
        // heap block, so the pointer stays valid; copying the vector would not.
        return cache.emplace(buf.get(), std::move(c)).first->second.chunk;
    }

    // Frees the chunks that no channel is playing. With 32 channels at most 32 entries survive, so
    // a full cache of 256 always gets room.
    void dropIdleChunks() {
        for (auto it = cache.begin(); it != cache.end();) {
            bool busy = false;
            for (int ch = 0; ch < kChannels; ++ch)
                if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk) busy = true;
            if (busy) {
                ++it;
            } else {
                // The chunk goes before its entry, because erasing the entry may release the
                // samples it points to.
                Mix_FreeChunk(it->second.chunk);
                it = cache.erase(it);
            }
        }
    }

    // Ids start at 1, so 0, which play returns on failure and stop writes into a voice, is turned
    // away here before it can match an unused channel.
    int channelOf(int voice) const {
        if (voice <= 0) return -1;
        for (int ch = 0; ch < kChannels; ++ch)
            if (voices[ch].id == voice) return ch;
        return -1;
    }

    void applyVolume(int ch) {
        // With a voice at 0.5 and the master at 0.5, the channel gets 0.25 * 128 = 32.
        Mix_Volume(ch, static_cast<int>(std::lround(voices[ch].volume * master * MIX_MAX_VOLUME)));
    }
};

MixerAudio::MixerAudio() : impl_(std::make_unique<Impl>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        rt::logLine(std::string("audio: no audio device (") + SDL_GetError() + "); the game runs silently");
        return;
    }
    // At the sounds' own rate and channels, the mixer plays their samples as they are.
    if (Mix_OpenAudio(rt::kSoundRate, AUDIO_S16SYS, rt::kSoundChannels, 512) != 0) {
        rt::logLine(std::string("audio: cannot open the audio device (") + Mix_GetError() +
                    "); the game runs silently");
        // Undoes the subsystem start here, because the destructor returns early when open is
        // false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The device's actual format is read back, since chunkFor compares each buffer with it to
    // decide on conversion.
    int f = 0, ch = 0;
    Uint16 fmt = 0;
    Mix_QuerySpec(&f, &fmt, &ch);
    impl_->freq = f;
    impl_->format = fmt;
    impl_->channels = ch;
    Mix_AllocateChannels(kChannels);
    impl_->open = true;
}

MixerAudio::~MixerAudio() {
    if (!impl_->open) return;
    // Playback stops first, as the mixer thread reads the samples that the cache owns; chunks are
    // then freed while the mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [k, c] : impl_->cache) Mix_FreeChunk(c.chunk);
    impl_->cache.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::opened() const { return impl_->open; }

int MixerAudio::play(const std::shared_ptr<const rt::PcmBuffer>& buf, int loops, double volume) {
    if (!impl_->open || !buf || buf->samples.empty() || buf->channels < 1 || buf->channels > 8 ||
        buf->sampleRate < 1000 || buf->sampleRate > 384000)
        return 0;
    Mix_Chunk* chunk = impl_->chunkFor(buf);
    if (!chunk) return 0;
    // loops is the number of plays in all (0 = for ever); the mixer counts extra repeats.
    int repeats = loops <= 0 ? -1 : loops - 1;
    // The volume goes on the channel before it starts: the mixer thread may mix the first
    // samples at once, and they must not sound at the channel's old volume.
    int ch = Mix_GroupAvailable(-1);
    if (ch < 0 || ch >= kChannels) return 0;  // every channel busy
    impl_->voices[ch].volume = clamp01(volume);
    impl_->applyVolume(ch);
    if (Mix_PlayChannel(ch, chunk, repeats) != ch) return 0;
    // The new id replaces that of the channel's previous sound, whose holder can then no longer
    // stop or change this one.
    impl_->voices[ch].id = impl_->nextId++;
    if (impl_->nextId <= 0) impl_->nextId = 1;
    return impl_->voices[ch].id;
}

void MixerAudio::stop(int voice) {
    int ch = impl_->channelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    impl_->voices[ch].id = 0;
}

void MixerAudio::setVolume(int voice, double volume) {
    int ch = impl_->channelOf(voice);
    if (ch < 0) return;
    impl_->voices[ch].volume = clamp01(volume);
    impl_->applyVolume(ch);
}

void MixerAudio::setMasterVolume(double v) {
    // Stored even without a device; with one, voices that have an id are adjusted at once, and
    // later ones pick it up in play.
    impl_->master = clamp01(v);
    if (!impl_->open) return;
    for (int ch = 0; ch < kChannels; ++ch)
        if (impl_->voices[ch].id) impl_->applyVolume(ch);
}

bool MixerAudio::isPlaying(int voice) const {
    int ch = impl_->channelOf(voice);
    return ch >= 0 && Mix_Playing(ch);
}

#else

// An empty Impl lets the same class declaration serve both builds; play then returns 0, as it does
// when no device opens.
struct MixerAudio::Impl {};

MixerAudio::MixerAudio() : impl_(std::make_unique<Impl>()) {
    rt::logLine("audio: built without SDL2_mixer; the game runs silently");
}
MixerAudio::~MixerAudio() = default;
bool MixerAudio::opened() const { return false; }
int MixerAudio::play(const std::shared_ptr<const rt::PcmBuffer>&, int, double) { return 0; }
void MixerAudio::stop(int) {}
void MixerAudio::setVolume(int, double) {}
void MixerAudio::setMasterVolume(double) {}
bool MixerAudio::isPlaying(int) const { return false; }

#endif

}  // namespace platform::sdl
