// Sounds by registered name, played on the host's audio output.
#include "rt/Sound.h"

#include <algorithm>
#include <map>
#include <set>

#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/Function.h"

namespace rt {
namespace {

// Keeps a process-wide table of sounds by name and starts, adjusts and stops their voices on the
// host's audio output. A name maps to a ready buffer or to a maker that is run at the first play
// that reaches the output. Each play returns a channel holding its voice number, and the shared
// list of playing voices lets the mixer stop or name them together. Without a started runtime
// there is no output, so plays yield silent channels.
struct Playing {
    std::string name;
    int voice;
};

struct SoundState {
    std::map<std::string, std::shared_ptr<const PcmBuffer>> sounds;
    std::map<std::string, rt::Function<std::shared_ptr<const PcmBuffer>()>> makers;  // not yet made
    // Names already logged as missing, so each is reported once until it is registered or the
    // mixer is reset.
    std::set<std::string> reportedMissing;
    std::vector<Playing> playing;
    double volume = 1.0;
};

SoundState& state() {
    static SoundState s;
    return s;
}

AudioOut* audio() {
    Runtime& rt = Runtime::get();
    return rt.started() ? &rt.host().audio() : nullptr;
}

// Drops voices that ended by themselves.
void prune() {
    // With no output every entry is dropped, since no voice can be asked about.
    AudioOut* out = audio();
    auto& p = state().playing;
    p.erase(std::remove_if(p.begin(), p.end(),
                           [out](const Playing& e) { return !out || !out->isPlaying(e.voice); }),
            p.end());
}

// A volume between 0 and 1 (anything not a number is silence).
double unitVolume(double v) { return v >= 0 ? std::min(v, 1.0) : 0.0; }

// Counts at or above this stand for "for ever" (the usual idiom is 999 or int max).
constexpr int kForeverLoops = 999;

}  // namespace

// A buffer replaces a pending maker of the same name, so a name is never in both maps.
void Sound::registerSound(const std::string& name, std::shared_ptr<const PcmBuffer> buf) {
    state().sounds[name] = std::move(buf);
    state().makers.erase(name);
    state().reportedMissing.erase(name);
}

void Sound::registerSoundMaker(const std::string& name, rt::Function<std::shared_ptr<const PcmBuffer>()> make) {
    state().sounds.erase(name);
    if (make)
        state().makers[name] = std::move(make);
    else
        state().makers.erase(name);
    state().reportedMissing.erase(name);
}

bool Sound::exists(const std::string& name) {
    return state().sounds.count(name) != 0 || state().makers.count(name) != 0;
}

Sound::Sound(std::string name) : name_(std::move(name)) {
    if (!exists(name_) && state().reportedMissing.insert(name_).second)
        logLine("Error: no sound named \"" + name_ + "\"");
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, SoundTransform t) {
    auto ch = std::make_shared<SoundChannel>();
    ch->name_ = name_;
    ch->transform_ = t;
    AudioOut* out = audio();
    if (!out) return ch;
    auto it = state().sounds.find(name_);
    if (it == state().sounds.end()) {
        auto m = state().makers.find(name_);
        if (m == state().makers.end()) return ch;
        // The maker leaves the map before it runs, so it may register sounds itself. Its result is
        // stored even when null: the name still exists, but later plays stay silent.
        auto make = std::move(m->second);
        state().makers.erase(m);
        it = state().sounds.emplace(name_, make()).first;
    }
    if (!it->second) return ch;

    std::shared_ptr<const PcmBuffer> buf = it->second;
    if (startMs > 0 && buf->channels > 0) {
        // Start part-way: play the tail of the buffer.
        std::size_t frame = static_cast<std::size_t>(startMs * buf->sampleRate / 1000.0);
        // Samples are interleaved, so the cut falls on a whole frame: 500 ms at 44100 Hz in stereo
        // is frame 22050, sample 44100. A start past the end leaves the tail empty.
        std::size_t offset = frame * static_cast<std::size_t>(buf->channels);
        auto tail = std::make_shared<PcmBuffer>();
        tail->sampleRate = buf->sampleRate;
        tail->channels = buf->channels;
        if (offset < buf->samples.size())
            tail->samples.assign(buf->samples.begin() + static_cast<std::ptrdiff_t>(offset), buf->samples.end());
        buf = tail;
    }
    // Zero, one and negative counts play once, 3 plays three times, and 999 or more becomes 0,
    // meaning for ever.
    int plays = loops <= 1 ? 1 : (loops >= kForeverLoops ? 0 : loops);
    prune();
    ch->voice_ = out->play(buf, plays, unitVolume(t.volume));
    if (ch->voice_ > 0) state().playing.push_back({name_, ch->voice_});
    return ch;
}

void SoundChannel::stop() {
    if (!voice_) return;
    if (AudioOut* out = audio()) out->stop(voice_);
    auto& p = state().playing;
    int v = voice_;
    p.erase(std::remove_if(p.begin(), p.end(), [v](const Playing& e) { return e.voice == v; }), p.end());
    // A zero voice turns later calls on this channel into no-ops.
    voice_ = 0;
}

void SoundChannel::setSoundTransform(const SoundTransform& t) {
    // Kept even when the channel has no voice.
    transform_ = t;
    if (!voice_) return;
    if (AudioOut* out = audio()) out->setVolume(voice_, unitVolume(t.volume));
}

bool SoundChannel::playing() const {
    AudioOut* out = audio();
    return voice_ && out && out->isPlaying(voice_);
}

// Needs the host still attached, so Runtime::shutdown calls it before letting go of the host.
void SoundMixer::stopAll() {
    if (AudioOut* out = audio())
        for (const Playing& e : state().playing) out->stop(e.voice);
    state().playing.clear();
}

void SoundMixer::setVolume(double v) {
    state().volume = unitVolume(v);
    if (AudioOut* out = audio()) out->setMasterVolume(state().volume);
}

double SoundMixer::volume() { return state().volume; }

// Only forgets voices without stopping them; registered sounds and makers survive into the next
// run.
void SoundMixer::reset() {
    state().playing.clear();
    state().reportedMissing.clear();
    state().volume = 1.0;
}

std::vector<std::string> SoundMixer::playingNames() {
    prune();
    std::vector<std::string> names;
    for (const Playing& e : state().playing) names.push_back(e.name);
    return names;
}

}  // namespace rt
