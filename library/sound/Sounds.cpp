// The game's sounds, synthesised at start: a looping music track and two short effects.
#include <cmath>
#include <memory>
#include <vector>

#include "library/Library.h"
#include "rt/Sound.h"

namespace library {

namespace {
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979;

struct Note {
    double hz;
    double seconds;
};

// Sine notes with a short attack and release each, as 16-bit stereo.
std::shared_ptr<rt::PcmBuffer> tones(const std::vector<Note>& notes, double level) {
    auto buf = std::make_shared<rt::PcmBuffer>();
    buf->sampleRate = kRate;
    buf->channels = 2;
    for (const auto& n : notes) {
        int count = static_cast<int>(n.seconds * kRate);
        for (int i = 0; i < count; ++i) {
            double t = static_cast<double>(i) / kRate;
            double env = std::fmin(1.0, std::fmin(t / 0.01, (n.seconds - t) / 0.03));
            double v = n.hz > 0 ? std::sin(2 * kPi * n.hz * t) * env * level : 0;
            auto s = static_cast<std::int16_t>(v * 32767);
            buf->samples.push_back(s);
            buf->samples.push_back(s);
        }
    }
    return buf;
}
}  // namespace

void registerSounds() {
    // A slow minor arpeggio, eight seconds, that loops without a gap.
    std::vector<Note> music;
    for (double root : {220.0, 174.61, 196.0, 164.81})
        for (double step : {1.0, 1.189, 1.498, 1.189}) music.push_back({root * step, 0.5});
    rt::Sound::registerSound("soundBg", tones(music, 0.18));
    rt::Sound::registerSound("arrowsnd", tones({{660, 0.06}, {880, 0.06}}, 0.35));
    rt::Sound::registerSound("itemcollect", tones({{523.25, 0.08}, {659.25, 0.08}, {783.99, 0.14}}, 0.35));
}

}  // namespace library
