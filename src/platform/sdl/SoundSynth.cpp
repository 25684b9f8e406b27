#include "platform/sdl/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace platform::sdl {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr double kPiD = 3.14159265358979;

// Pitches by name, equal temperament from A4.
float note(int semitonesFromA4) {
  return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}
constexpr int F2 = -28, G2 = -26, A2 = -24, C3 = -21, E3 = -17, F3 = -16, G3 = -14, A3 = -12, B3 = -10,
              C4 = -9, D4 = -7, Eb4 = -6, E4 = -5, G4 = -2, A4 = 0, B4 = 2, C5 = 3, D5 = 5, E5 = 7, F5 = 8,
              G5 = 10, B5 = 14, C6 = 15, E6 = 19;

// xorshift32: the same noise on every machine and every run.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// A state-variable filter; its low, band and high outputs all come from one step.
struct Svf {
  float low = 0.0f, band = 0.0f, high = 0.0f;
  void step(float in, float cutoff, float damping, int rate) {
    const float f =
        2.0f * std::sin(kPi * std::min(cutoff, static_cast<float>(rate) / 6.0f) / static_cast<float>(rate));
    low += f * band;
    high = in - low - damping * band;
    band += f * high;
  }
};

struct Partial {
  float ratio;
  float amp;
  float decay = 1.0f;  // scales the note's decay time: bright partials die first
};

using Timbre = std::initializer_list<Partial>;
const Timbre kBell = {{1.0f, 1.0f}, {2.0f, 0.35f, 0.5f}, {3.0f, 0.12f, 0.3f}, {4.16f, 0.08f, 0.2f}};
const Timbre kBrass = {{1, 1.0f},       {2, 0.6f},        {3, 0.45f, 0.9f}, {4, 0.3f, 0.8f},
                       {5, 0.2f, 0.7f}, {6, 0.14f, 0.6f}, {7, 0.1f, 0.5f}};
const Timbre kTriangle = {{1, 1.0f}, {3, 0.11f}, {5, 0.04f}, {7, 0.02f}};
const Timbre kSquarish = {{1, 1.0f}, {3, 0.33f}, {5, 0.18f}, {7, 0.1f}, {9, 0.06f}};
const Timbre kReed = {{1, 1.0f}, {2, 0.25f}, {3, 0.3f}, {4, 0.1f}, {5, 0.12f}};

struct Tone {
  float start;  // seconds
  float freq;
  float length;  // seconds, the release ends here
  float amp;
  float attack = 0.005f;
  float decay = 10.0f;  // seconds to fall by e; long means held
  float bend = 0.0f;    // semitones the pitch drifts over the length
};

class Buffer {
 public:
  Buffer(float seconds, int rate, bool loop = false)
      : samples_(static_cast<std::size_t>(seconds * static_cast<float>(rate))), rate_(rate), loop_(loop) {}

  int rate() const { return rate_; }
  std::size_t size() const { return samples_.size(); }
  // A looping buffer wraps what runs past its end onto its start, so the seam is as smooth as the rest.
  void add(std::size_t at, float value) {
    if (at < samples_.size())
      samples_[at] += value;
    else if (loop_)
      samples_[at % samples_.size()] += value;
  }

  void tone(const Tone& t, const Timbre& timbre) {
    const auto first = static_cast<std::size_t>(t.start * static_cast<float>(rate_));
    const auto count = static_cast<std::size_t>(t.length * static_cast<float>(rate_));
    const double release = std::min(0.03, t.length * 0.3);
    const double dt = 1.0 / rate_;
    for (const Partial& p : timbre) {
      if (p.ratio * t.freq > 0.45f * static_cast<float>(rate_)) continue;  // nothing folds back
      // The oscillator and the decay step by multiplication, not a sine and an exponential a sample:
      // the music alone is seconds of samples, made at start-up.
      const double fall = std::exp(-dt / (t.decay * p.decay));
      const double bendStep = std::pow(2.0, t.bend / 12.0 / (static_cast<double>(t.length) * rate_));
      double re = 1.0, im = 0.0, decay = 1.0;
      double turnRe = std::cos(2.0 * kPiD * t.freq * p.ratio * dt),
             turnIm = std::sin(2.0 * kPiD * t.freq * p.ratio * dt);
      for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) * dt;
        const double env =
            std::min(time / t.attack, 1.0) * decay * std::min((t.length - time) / release, 1.0);
        add(first + i, static_cast<float>(t.amp * p.amp * env * im));
        const double nextRe = re * turnRe - im * turnIm;
        im = re * turnIm + im * turnRe;
        re = nextRe;
        decay *= fall;
        if (t.bend != 0.0f) {
          const double angle = std::atan2(turnIm, turnRe) * bendStep;
          turnRe = std::cos(angle);
          turnIm = std::sin(angle);
        }
        if ((i & 1023) == 1023) {  // keeps the oscillator on the unit circle
          const double length = std::sqrt(re * re + im * im);
          re /= length;
          im /= length;
        }
      }
    }
  }

  void tones(std::initializer_list<Tone> list, const Timbre& timbre) {
    for (const Tone& t : list) tone(t, timbre);
  }

  // Scales the whole sound to the peak asked; a sound that ends fades over its last few
  // milliseconds, so whatever still rings stops without a click.
  std::vector<float> finish(float peak) {
    const std::size_t fade = loop_ ? 0 : std::min(samples_.size(), static_cast<std::size_t>(rate_) / 200);
    for (std::size_t i = 0; i < fade; ++i)
      samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    float most = 0.0f;
    for (float s : samples_) most = std::max(most, std::abs(s));
    if (most > 0.0f)
      for (float& s : samples_) s *= peak / most;
    return std::move(samples_);
  }

 private:
  std::vector<float> samples_;
  int rate_;
  bool loop_;
};

float seconds(std::size_t i, int rate) { return static_cast<float>(i) / static_cast<float>(rate); }

// The crack of a hand: a bright noise burst over a skin slap and a low thump, all gone in a third
// of a second.
std::vector<float> slap(int rate) {
  Buffer b(0.32f, rate);
  Noise noise(0x51a9u);
  Svf crack, skin;
  float thumpPhase = 0.0f;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = seconds(i, rate);
    const float n = noise.next();
    crack.step(n, 3200.0f, 0.9f, rate);
    skin.step(n, 900.0f, 0.7f, rate);
    const float onset = std::min(t / 0.0004f, 1.0f);
    const float thumpFreq = 85.0f + 95.0f * std::exp(-t / 0.03f);
    thumpPhase += 2.0f * kPi * thumpFreq / static_cast<float>(rate);
    b.add(i, onset * (1.0f * crack.high * std::exp(-t / 0.011f) + 0.7f * skin.band * std::exp(-t / 0.03f) +
                      0.8f * std::sin(thumpPhase) * std::min(t / 0.001f, 1.0f) * std::exp(-t / 0.06f)));
  }
  return b.finish(0.9f);
}

// Air past the ear: noise through a band that sweeps up and back down as it swells and fades.
std::vector<float> whoosh(int rate) {
  Buffer b(0.45f, rate);
  Noise noise(0x700fu);
  Svf band;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float x = seconds(i, rate) / 0.45f;
    const float swell = std::sin(kPi * x);
    band.step(noise.next(), 350.0f * std::pow(8.0f, swell), 0.8f, rate);
    b.add(i, band.band * swell * swell);
  }
  return b.finish(0.6f);
}

std::vector<float> coin(int rate) {
  Buffer b(0.5f, rate);
  b.tones({{0.0f, note(B5), 0.09f, 0.8f, 0.002f, 0.2f}, {0.075f, note(E6), 0.425f, 1.0f, 0.002f, 0.14f}},
          kBell);
  return b.finish(0.6f);
}

std::vector<float> purchase(int rate) {
  Buffer b(1.0f, rate);
  b.tones({{0.0f, note(C5), 1.0f, 0.7f, 0.003f, 0.22f},
           {0.09f, note(E5), 0.91f, 0.7f, 0.003f, 0.22f},
           {0.18f, note(G5), 0.82f, 0.75f, 0.003f, 0.25f},
           {0.27f, note(C6), 0.73f, 0.9f, 0.003f, 0.35f}},
          kBell);
  return b.finish(0.65f);
}

// A short fanfare up a major chord to a held one.
std::vector<float> levelComplete(int rate) {
  Buffer b(2.2f, rate);
  const float held = 2.2f - 0.8f;
  b.tones({{0.0f, note(G4), 0.13f, 0.6f, 0.01f},
           {0.13f, note(C5), 0.13f, 0.6f, 0.01f},
           {0.26f, note(E5), 0.13f, 0.6f, 0.01f},
           {0.39f, note(G5), 0.26f, 0.7f, 0.01f},
           {0.66f, note(E5), 0.13f, 0.6f, 0.01f},
           {0.8f, note(G5), held, 0.45f, 0.015f, 0.9f},
           {0.8f, note(E5), held, 0.4f, 0.015f, 0.9f},
           {0.8f, note(C5), held, 0.4f, 0.015f, 0.9f},
           {0.8f, note(C4), held, 0.35f, 0.015f, 0.9f}},
          kBrass);
  return b.finish(0.7f);
}

// Down a minor chord, the last note sagging.
std::vector<float> levelFailed(int rate) {
  Buffer b(2.0f, rate);
  b.tones({{0.0f, note(G4), 0.4f, 0.8f, 0.01f, 0.6f},
           {0.42f, note(Eb4), 0.4f, 0.8f, 0.01f, 0.6f},
           {0.84f, note(D4), 0.3f, 0.7f, 0.01f, 0.6f},
           {1.12f, note(C4), 0.88f, 0.9f, 0.01f, 0.7f, -1.0f},
           {1.12f, note(C3), 0.88f, 0.4f, 0.02f, 0.7f}},
          kTriangle);
  return b.finish(0.6f);
}

std::vector<float> timerWarning(int rate) {
  Buffer b(0.25f, rate);
  b.tone({0.0f, note(C6), 0.18f, 1.0f, 0.003f}, kSquarish);
  return b.finish(0.55f);
}

// Two square-ish horn tones a wide third apart, each with a faint twin a hertz off for a slow beat.
std::vector<float> horn(int rate) {
  Buffer b(0.42f, rate);
  b.tones({{0.0f, 404.0f, 0.42f, 0.5f, 0.008f},
           {0.0f, 405.0f, 0.42f, 0.15f, 0.008f},
           {0.0f, 508.0f, 0.42f, 0.45f, 0.008f},
           {0.0f, 507.0f, 0.42f, 0.15f, 0.008f}},
          kSquarish);
  return b.finish(0.7f);
}

// An upgrade bought: a tone sliding up two octaves, capped by a bell.
std::vector<float> powerUp(int rate) {
  Buffer b(0.7f, rate);
  b.tone({0.0f, note(C4), 0.45f, 0.6f, 0.01f, 10.0f, 24.0f}, kTriangle);
  b.tone({0.42f, note(C6), 0.28f, 0.8f, 0.002f, 0.12f}, kBell);
  return b.finish(0.6f);
}

std::vector<float> buttonClick(int rate) {
  Buffer b(0.06f, rate);
  Noise noise(0xc11cu);
  Svf tick;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = seconds(i, rate);
    tick.step(noise.next(), 4000.0f, 1.0f, rate);
    b.add(i, tick.high * std::exp(-t / 0.0015f) + 0.6f * std::sin(2.0f * kPi * 1800.0f * t) *
                                                      std::min(t / 0.0005f, 1.0f) * std::exp(-t / 0.008f));
  }
  return b.finish(0.5f);
}

// Four bars at 120 beats a minute over C, Am, F and G, built on a looping buffer so the last
// bar's ringing tails fall onto the first.
std::vector<float> menuMusic(int rate) {
  constexpr float kBeat = 0.5f;
  Buffer b(16 * kBeat, rate, true);
  // Each chord: its bass, then the three notes the arpeggio walks an octave up.
  const std::array<std::array<int, 4>, 4> chords = {
      {{C3, E3, G3, C4}, {A2, A3, C4, E4}, {F2, F3, A3, C4}, {G2, G3, B3, D4}}};
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const float at = static_cast<float>(bar) * 4 * kBeat;
    const auto& chord = chords[bar];
    for (int half = 0; half < 2; ++half)
      b.tone(
          {at + static_cast<float>(half) * 2 * kBeat, note(chord[0]), 2 * kBeat + 0.05f, 0.5f, 0.01f, 0.8f},
          kReed);
    for (int eighth = 0; eighth < 8; ++eighth) {
      static constexpr int kArp[] = {1, 2, 3, 2, 1, 2, 3, 2};
      b.tone({at + static_cast<float>(eighth) * kBeat / 2, note(chord[kArp[eighth]] + 12), 0.4f, 0.14f,
              0.004f, 0.12f},
             kTriangle);
    }
  }
  struct Step {
    int pitch;
    float beats;
  };
  const Step melody[] = {{E5, 1}, {G5, 1}, {E5, 1}, {C5, 1}, {A4, 1}, {C5, 1}, {E5, 2},
                         {F5, 1}, {E5, 1}, {D5, 1}, {C5, 1}, {D5, 1}, {B4, 1}, {G4, 2}};
  float at = 0.0f;
  for (const Step& s : melody) {
    b.tone({at, note(s.pitch), s.beats * kBeat + 0.04f, 0.3f, 0.01f, 0.9f}, kSquarish);
    at += s.beats * kBeat;
  }
  // A soft hat on every off-beat; each hit gets fresh filter state, so the loop repeats exactly.
  Noise noise(0x4a7u);
  for (int beat = 0; beat < 16; ++beat) {
    Svf hat;
    const auto first =
        static_cast<std::size_t>((static_cast<float>(beat) + 0.5f) * kBeat * static_cast<float>(rate));
    for (std::size_t i = 0; i < static_cast<std::size_t>(rate) / 20; ++i) {
      hat.step(noise.next(), 7000.0f, 1.0f, rate);
      b.add(first + i, 0.06f * hat.high * std::exp(-seconds(i, rate) / 0.012f));
    }
  }
  return b.finish(0.5f);
}

struct Recipe {
  std::string_view name;
  std::vector<float> (*make)(int rate);
};

// By the clip names of the sound kit; "whoosh" is there for a swing that has no sound of its own yet.
constexpr Recipe kRecipes[] = {
    {"slap", slap},
    {"whoosh", whoosh},
    {"transition", whoosh},
    {"coin", coin},
    {"purchase", purchase},
    {"level_complete", levelComplete},
    {"level_failed", levelFailed},
    {"timer_warning", timerWarning},
    {"horn", horn},
    {"button_click", buttonClick},
    {"menu_music", menuMusic},
    {"power_up", powerUp},
};

constexpr auto kNames = [] {
  std::array<std::string_view, std::size(kRecipes)> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = kRecipes[i].name;
  return names;
}();

void putLittle(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

}  // namespace

std::vector<float> synthesize(std::string_view name, int sampleRate) {
  for (const Recipe& r : kRecipes)
    if (r.name == name) return r.make(sampleRate);
  return {};
}

std::span<const std::string_view> synthesizedNames() { return kNames; }

std::vector<unsigned char> wavOf(std::span<const float> samples, int sampleRate, float gain) {
  const auto count = static_cast<std::uint32_t>(samples.size());
  std::vector<unsigned char> wav;
  wav.reserve(44 + std::size_t{count} * 2);
  for (char c : std::string_view("RIFF")) wav.push_back(static_cast<unsigned char>(c));
  putLittle(wav, 36 + count * 2, 4);
  for (char c : std::string_view("WAVEfmt ")) wav.push_back(static_cast<unsigned char>(c));
  putLittle(wav, 16, 4);
  putLittle(wav, 1, 2);  // PCM
  putLittle(wav, 1, 2);  // mono
  putLittle(wav, static_cast<std::uint32_t>(sampleRate), 4);
  putLittle(wav, static_cast<std::uint32_t>(sampleRate) * 2, 4);
  putLittle(wav, 2, 2);
  putLittle(wav, 16, 2);
  for (char c : std::string_view("data")) wav.push_back(static_cast<unsigned char>(c));
  putLittle(wav, count * 2, 4);
  for (float s : samples) {
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s * gain, -1.0f, 1.0f) * 32767.0f));
    putLittle(wav, static_cast<std::uint16_t>(value), 2);
  }
  return wav;
}

MixLimiter::MixLimiter(int sampleRate)
    : release_(1.0f - std::exp(-1.0f / (0.08f * static_cast<float>(sampleRate)))) {}

void MixLimiter::process(std::span<std::int16_t> interleaved, int channels) {
  const auto step = static_cast<std::size_t>(std::max(channels, 1));
  for (std::size_t frame = 0; frame + step <= interleaved.size(); frame += step) {
    float peak = 0.0f;
    for (std::size_t c = 0; c < step; ++c)
      peak = std::max(peak, std::abs(static_cast<float>(interleaved[frame + c])) * kMixMakeup / 32767.0f);
    const float want = peak > kMixCeiling ? kMixCeiling / peak : 1.0f;
    gain_ = want < gain_ ? want : gain_ + (want - gain_) * release_;
    for (std::size_t c = 0; c < step; ++c) {
      const float out = static_cast<float>(interleaved[frame + c]) * kMixMakeup * gain_;
      interleaved[frame + c] = static_cast<std::int16_t>(std::clamp(std::lround(out), -32767L, 32767L));
    }
  }
}

}  // namespace platform::sdl
