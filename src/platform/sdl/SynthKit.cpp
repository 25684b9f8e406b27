#include "platform/sdl/SynthKit.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl::synth {

constexpr double kPiD = 3.14159265358979;

float note(int semitonesFromA4) {
  return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

void Svf::step(float in, float cutoff, float damping, int rate) {
  if (cutoff != cutoff_) {
    cutoff_ = cutoff;
    tuning_ =
        2.0f * std::sin(kPi * std::min(cutoff, static_cast<float>(rate) / 6.0f) / static_cast<float>(rate));
  }
  low += tuning_ * band;
  high = in - low - damping * band;
  band += tuning_ * high;
}

float OnePole::step(float in, float cutoff, int rate) {
  if (cutoff != cutoff_) {
    cutoff_ = cutoff;
    tuning_ = 1.0f - std::exp(-2.0f * kPi * cutoff / static_cast<float>(rate));
  }
  out += tuning_ * (in - out);
  return out;
}

const Timbre kBell = {{1.0f, 1.0f}, {2.0f, 0.35f, 0.5f}, {3.0f, 0.12f, 0.3f}, {4.16f, 0.08f, 0.2f}};
const Timbre kBrass = {{1, 1.0f},       {2, 0.6f},        {3, 0.45f, 0.9f}, {4, 0.3f, 0.8f},
                       {5, 0.2f, 0.7f}, {6, 0.14f, 0.6f}, {7, 0.1f, 0.5f}};
const Timbre kTriangle = {{1, 1.0f}, {3, 0.11f}, {5, 0.04f}, {7, 0.02f}};
const Timbre kSquarish = {{1, 1.0f}, {3, 0.33f}, {5, 0.18f}, {7, 0.1f}, {9, 0.06f}};
const Timbre kReed = {{1, 1.0f}, {2, 0.25f}, {3, 0.3f}, {4, 0.1f}, {5, 0.12f}};
// A plucked, bass-like string: its upper partials carry a low note onto small speakers.
const Timbre kPluck = {{1, 0.7f}, {2, 1.0f, 0.7f}, {3, 0.6f, 0.5f}, {4, 0.35f, 0.4f}, {5, 0.2f, 0.3f}};

Buffer::Buffer(float seconds, int rate, bool loop)
    : samples_(static_cast<std::size_t>(seconds * static_cast<float>(rate))), rate_(rate), loop_(loop) {}

void Buffer::tone(const Tone& t, const Timbre& timbre) {
  const auto first = at(t.start);
  const auto count = at(t.length);
  const double release = std::min(0.03, t.length * 0.3);
  const double dt = 1.0 / rate_;
  for (const Partial& p : timbre) {
    if (p.ratio * t.freq > 0.45f * static_cast<float>(rate_)) continue;  // nothing folds back
    // The oscillator and the decay step by multiplication, not a sine and an exponential a sample:
    // the music alone is many seconds of samples.
    const double fall = std::exp(-dt / (t.decay * p.decay));
    const double bendStep = std::pow(2.0, t.bend / 12.0 / (static_cast<double>(t.length) * rate_));
    double re = 1.0, im = 0.0, decay = 1.0;
    double turnRe = std::cos(2.0 * kPiD * t.freq * p.ratio * dt),
           turnIm = std::sin(2.0 * kPiD * t.freq * p.ratio * dt);
    for (std::size_t i = 0; i < count; ++i) {
      const double time = static_cast<double>(i) * dt;
      const double env = std::min(time / t.attack, 1.0) * decay * std::min((t.length - time) / release, 1.0);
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

void Buffer::tones(std::initializer_list<Tone> list, const Timbre& timbre) {
  for (const Tone& t : list) tone(t, timbre);
}

void Buffer::mixIn(const std::vector<float>& samples, float seconds, float gain) {
  const std::size_t first = at(seconds);
  for (std::size_t i = 0; i < samples.size(); ++i) add(first + i, gain * samples[i]);
}

std::vector<float> Buffer::take() {
  const std::size_t fade = loop_ ? 0 : std::min(samples_.size(), static_cast<std::size_t>(rate_) / 200);
  for (std::size_t i = 0; i < fade; ++i)
    samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  return std::move(samples_);
}

}  // namespace platform::sdl::synth
