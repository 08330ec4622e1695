// The game's sounds, synthesised on their first play: a 32-second music loop (a calm pad and plucked minor
// arpeggio that grows tense in its second half with a heartbeat and a high tritone shimmer), and
// two short effects. Oscillators read one shared sine table, so the whole set takes a few
// milliseconds to build.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "library/Library.h"
#include "library/sound/Sounds.h"
#include "rt/Host.h"
#include "rt/Runtime.h"
#include "rt/Sound.h"

namespace library {

namespace {
constexpr int kRate = rt::kSoundRate;
constexpr double kPi = 3.14159265358979;
constexpr int kTable = 4096;

const std::array<float, kTable>& sineTable() {
    static const std::array<float, kTable> t = [] {
        std::array<float, kTable> a{};
        for (int i = 0; i < kTable; ++i) a[i] = static_cast<float>(std::sin(2 * kPi * i / kTable));
        return a;
    }();
    return t;
}

double midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A mono mix that wraps around its end, so notes that ring past it continue at the start and
// the loop has no seam.
struct Mix {
    std::vector<float> s;
    explicit Mix(double seconds) : s(static_cast<size_t>(seconds * kRate), 0.f) {}

    enum class Voice { Pluck, Pad, Thump, Chime };

    void note(double start, double seconds, double hz, double amp, Voice v) {
        const auto& tab = sineTable();
        size_t n = static_cast<size_t>(seconds * kRate), len = s.size();
        size_t at = static_cast<size_t>(start * kRate) % len;
        double step = hz * kTable / kRate, phase = 0, phase2 = 0, step2 = step * (v == Voice::Pad ? 1.004 : 2.0);
        double decay = v == Voice::Pluck ? 3.2 : v == Voice::Chime ? 5.0 : v == Voice::Thump ? 14.0 : 0.0;
        double fall = std::exp(-decay / kRate), env = 1.0;
        // Envelopes by increments: the pad swells in over 35 % of the note and out over the last 40 %;
        // the others strike in 4 ms and fall away.
        double attack = v == Voice::Pad ? seconds * 0.35 * kRate : 0.004 * kRate;
        double release = v == Voice::Pad ? seconds * 0.4 * kRate : 0;
        double bend = v == Voice::Thump ? step * 0.5 / (kRate / 8.0) : 0;  // a thump falls an octave in 1/8 s
        double curStep = step;
        size_t out = at;
        for (size_t i = 0; i < n; ++i, ++out) {
            if (out == len) out = 0;
            double level = std::min(1.0, i / attack);
            if (v == Voice::Pad) {
                level = std::min(level, (n - i) / release);
            } else {
                level *= env;
                env *= fall;
            }
            float x = tab[static_cast<size_t>(phase) & (kTable - 1)];
            float y = tab[static_cast<size_t>(phase2) & (kTable - 1)];
            double mixv = v == Voice::Pad ? (x + y) * 0.5 : v == Voice::Thump ? x : x * 0.8 + y * 0.2;
            s[out] += static_cast<float>(mixv * level * amp);
            if (bend > 0 && curStep > step * 0.5) curStep -= bend;
            phase += curStep;
            phase2 += step2;
            if (phase > 1e9) phase -= 1e9;
            if (phase2 > 1e9) phase2 -= 1e9;
        }
    }

    std::shared_ptr<rt::PcmBuffer> pcm(double gain) const {
        auto buf = std::make_shared<rt::PcmBuffer>();
        buf->sampleRate = kRate;
        static_assert(rt::kSoundChannels == 2, "the samples are written as left-right pairs");
        buf->channels = rt::kSoundChannels;
        buf->samples = std::vector<std::int16_t>(s.size() * 2);
        for (size_t i = 0; i < s.size(); ++i) {
            // A soft limit (a rational curve close to tanh, much cheaper).
            double x = std::clamp(s[i] * gain, -3.0, 3.0);
            double v = x * (27 + x * x) / (27 + 9 * x * x);
            auto q = static_cast<std::int16_t>(v * 32000);
            buf->samples[2 * i] = q;
            buf->samples[2 * i + 1] = q;
        }
        return buf;
    }
};

}  // namespace

namespace sound {
std::shared_ptr<rt::PcmBuffer> musicLoop() {
    const int bars = 16;
    const double bar = kMusicSeconds / bars;
    Mix m(kMusicSeconds);
    // A minor, F major, D minor, E major: roots and chord tones (MIDI notes).
    const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {50, 53, 57}, {52, 56, 59}};
    const int arp[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int b = 0; b < bars; ++b) {
        const int* ch = chords[b % 4];
        double t0 = b * bar;
        bool tense = b >= 8;
        // The pad: root and fifth, low, held over the bar and a little beyond.
        m.note(t0, bar * 1.4, midi(ch[0] - 24), 0.16, Mix::Voice::Pad);
        m.note(t0, bar * 1.4, midi(ch[2] - 12), 0.08, Mix::Voice::Pad);
        // The arpeggio in eighths; sparser in the calm half.
        for (int k = 0; k < 8; ++k) {
            if (!tense && (k % 2 == 1) && (b % 2 == 0)) continue;
            int n = ch[arp[(k + b) % 8]] + (k >= 4 && b % 4 == 3 ? 12 : 0);
            m.note(t0 + k * bar / 8, 0.9, midi(n), tense ? 0.16 : 0.12, Mix::Voice::Pluck);
        }
        if (tense) {
            // A heartbeat and a high shimmer a tritone above the root.
            for (double beat : {0.0, 0.28, 1.0, 1.28}) m.note(t0 + beat, 0.25, 55, beat < 0.1 || (beat > 0.9 && beat < 1.1) ? 0.5 : 0.35, Mix::Voice::Thump);
            m.note(t0 + 0.5, 1.2, midi(ch[0] + 18), 0.03, Mix::Voice::Pad);
        } else if (b % 4 == 1) {
            // A drip echoing in the cell.
            m.note(t0 + 1.37, 0.6, midi(88), 0.05, Mix::Voice::Chime);
        }
    }
    return m.pcm(1.4);
}

std::shared_ptr<rt::PcmBuffer> silence(double seconds) { return Mix(seconds).pcm(1.0); }

std::shared_ptr<rt::PcmBuffer> arrowStep() {
    // A soft stone step: a falling thump under a short click.
    Mix m(0.16);
    m.note(0, 0.16, 180, 0.6, Mix::Voice::Thump);
    m.note(0, 0.05, 1400, 0.12, Mix::Voice::Chime);
    return m.pcm(1.0);
}

std::shared_ptr<rt::PcmBuffer> itemChime() {
    // A bright rising chime.
    Mix m(0.7);
    const int notes[3] = {76, 81, 88};
    for (int i = 0; i < 3; ++i) m.note(i * 0.07, 0.7 - i * 0.07, midi(notes[i]), 0.3, Mix::Voice::Chime);
    return m.pcm(1.0);
}
}  // namespace sound

void registerSounds() {
    // Made on first play: the start of the game does not wait for the synthesis.
    // Nobody hears the music of an output that plays nothing: it gets silence of the same length,
    // as how long it plays still counts.
    rt::Sound::registerSoundMaker("soundBg", [] {
        rt::Runtime& r = rt::Runtime::get();
        bool heard = !r.started() || r.host().audio().audible();
        return heard ? sound::musicLoop() : sound::silence(sound::kMusicSeconds);
    });
    rt::Sound::registerSoundMaker("arrowsnd", sound::arrowStep);
    rt::Sound::registerSoundMaker("itemcollect", sound::itemChime);
}

}  // namespace library
