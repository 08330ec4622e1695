#pragma once
// Sound by registered name. Sounds are PCM buffers registered at start (the library synthesises
// them); channels play them with a loop count and a volume; a global volume scales everything.
// Output goes to an AudioOut backend (SDL, Web Audio, or the null output of headless runs).
#include <cstdint>
#include "rt/Function.h"
#include <memory>
#include <string>
#include <vector>

namespace rt {

// The rate and channel count the system's sounds are made at; backends open their output at it,
// so that no sound needs converting (a converted copy of the 32 s music cost 22 MB at 44.1 kHz).
inline constexpr int kSoundRate = 22050;
inline constexpr int kSoundChannels = 2;

struct PcmBuffer {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<std::int16_t> samples;  // interleaved
    double durationMs() const {
        return channels && sampleRate ? 1000.0 * samples.size() / channels / sampleRate : 0;
    }
};

class AudioOut {
  public:
    virtual ~AudioOut() = default;
    // Returns a voice id (> 0) or 0 when it could not play. loops: total plays, 0 = forever.
    virtual int play(const std::shared_ptr<const PcmBuffer>& buf, int loops, double volume) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, double volume) = 0;
    virtual void setMasterVolume(double v) = 0;
    virtual bool isPlaying(int voice) const = 0;
    // False for an output that plays nothing: a sound made for it then needs its length only.
    virtual bool audible() const { return true; }
};

struct SoundTransform {
    double volume = 1.0;
};

class SoundChannel {
  public:
    void stop();
    void setSoundTransform(const SoundTransform& t);
    SoundTransform soundTransform() const { return transform_; }
    bool playing() const;
    const std::string& soundName() const { return name_; }

  private:
    friend class Sound;
    int voice_ = 0;
    std::string name_;
    SoundTransform transform_;
};

class Sound {
  public:
    static void registerSound(const std::string& name, std::shared_ptr<const PcmBuffer> buf);
    // A sound whose buffer is made on its first play (synthesis costs nothing at start).
    static void registerSoundMaker(const std::string& name, rt::Function<std::shared_ptr<const PcmBuffer>()> make);
    static bool exists(const std::string& name);
    // A sound by registered name; an unknown name logs once and plays nothing.
    explicit Sound(std::string name);
    // loops: how many times in all (the host convention: 0 or 1 = once, N = N times,
    // a large number stands for "for ever"). Returns the channel (never null).
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, SoundTransform t = {});
    const std::string& name() const { return name_; }

  private:
    std::string name_;
};

class SoundMixer {
  public:
    static void stopAll();
    static void setVolume(double v);  // global volume, 0..1
    static double volume();
    // Names of sounds started and not yet finished or stopped (tests and the driver read it).
    static std::vector<std::string> playingNames();
    // Forgets the playing voices and sets the global volume back to 1 (a fresh runtime; the
    // registered sounds stay).
    static void reset();
};

}  // namespace rt
