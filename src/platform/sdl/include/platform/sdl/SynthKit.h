#pragma once
// The pieces the sound recipes are made of: seeded noise, filters, notes with timbres and a buffer
// that sums them. Everything steps the same way on every machine, so a recipe always gives the
// same samples.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace platform::sdl::synth {

constexpr float kPi = 3.14159265358979f;

// Pitches by name, equal temperament from A4.
float note(int semitonesFromA4);
constexpr int F2 = -28, G2 = -26, A2 = -24, Bb2 = -23, C3 = -21, D3 = -19, E3 = -17, F3 = -16, G3 = -14,
              A3 = -12, Bb3 = -11, B3 = -10, C4 = -9, D4 = -7, Eb4 = -6, E4 = -5, F4 = -4, G4 = -2, A4 = 0,
              Bb4 = 1, B4 = 2, C5 = 3, D5 = 5, E5 = 7, F5 = 8, G5 = 10, A5 = 12, B5 = 14, C6 = 15, D6 = 17,
              E6 = 19, G6 = 22;

inline float seconds(std::size_t i, int rate) { return static_cast<float>(i) / static_cast<float>(rate); }

// A resonant ping: the ring of a struck hard thing.
inline float ping(float t, float freq, float decay) {
  return std::sin(2.0f * kPi * freq * t) * std::exp(-t / decay);
}

// For a loop made of noise: sample i of size + fade made samples fades in over the first `fade`
// and out over the last; added to a looping buffer the tail falls onto the head as a crossfade.
inline float loopFade(std::size_t i, std::size_t size, std::size_t fade) {
  if (i < fade) return static_cast<float>(i) / static_cast<float>(fade);
  if (i >= size) return 1.0f - static_cast<float>(i - size) / static_cast<float>(fade);
  return 1.0f;
}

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

// A state-variable filter; its low, band and high outputs all come from one step. Its tuning is
// worked out again only when the cutoff changes: the crowd runs dozens of them for seconds.
struct Svf {
  float low = 0.0f, band = 0.0f, high = 0.0f;
  void step(float in, float cutoff, float damping, int rate);

 private:
  float cutoff_ = -1.0f, tuning_ = 0.0f;
};

// A one-pole low-pass: the gentle top cut of warm sounds and the bass shelf of the music.
struct OnePole {
  float out = 0.0f;
  float step(float in, float cutoff, int rate);

 private:
  float cutoff_ = -1.0f, tuning_ = 0.0f;
};

struct Partial {
  float ratio;
  float amp;
  float decay = 1.0f;  // scales the note's decay time: bright partials die first
};

using Timbre = std::initializer_list<Partial>;
extern const Timbre kBell;
extern const Timbre kBrass;
extern const Timbre kTriangle;
extern const Timbre kSquarish;
extern const Timbre kReed;
extern const Timbre kPluck;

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
  Buffer(float seconds, int rate, bool loop = false);

  int rate() const { return rate_; }
  std::size_t size() const { return samples_.size(); }
  // A looping buffer wraps what runs past its end onto its start, so the seam is as smooth as the rest.
  void add(std::size_t at, float value) {
    if (at < samples_.size())
      samples_[at] += value;
    else if (loop_)
      samples_[at % samples_.size()] += value;
  }
  std::size_t at(float seconds) const {
    return static_cast<std::size_t>(seconds * static_cast<float>(rate_));
  }

  void tone(const Tone& t, const Timbre& timbre);
  void tones(std::initializer_list<Tone> list, const Timbre& timbre);
  // `samples` added from `seconds` on, scaled.
  void mixIn(const std::vector<float>& samples, float seconds, float gain = 1.0f);

  // The samples as made; a sound that ends fades over its last few milliseconds, so whatever still
  // rings stops without a click. Its level is the bank's business (SoundBank.h).
  std::vector<float> take();

 private:
  std::vector<float> samples_;
  int rate_;
  bool loop_;
};

}  // namespace platform::sdl::synth
