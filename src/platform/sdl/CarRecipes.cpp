// The road: the car's engine and tyres, what it hits and what blows up.
#include <array>
#include <cmath>

#include "platform/sdl/SoundRecipes.h"
#include "platform/sdl/SynthKit.h"

namespace platform::sdl::recipes {

using namespace synth;

namespace {

// A struck panel rings at a few unrelated frequencies at once: that is what makes it sound like
// metal rather than a note.
constexpr std::array<float, 5> kPanelModes = {523.0f, 1187.0f, 1931.0f, 2713.0f, 3780.0f};

}  // namespace

// Metal crumpling under a low thud, and glass breaking over it: a shower of tiny bright pings.
std::vector<float> crash(int rate, int) {
  Buffer b(1.0f, rate);
  Noise noise(0xc4a5u);
  std::array<Svf, kPanelModes.size()> panels;
  Svf crunch;
  OnePole thud;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = seconds(i, rate);
    const float n = noise.next();
    // The crunch comes in grains: the sheet buckles in a few jolts over a quarter second.
    const float jolt = std::exp(-std::fmod(t, 0.061f) / 0.012f) * std::exp(-t / 0.25f);
    float metal = 0.0f;
    for (std::size_t m = 0; m < panels.size(); ++m) {
      panels[m].step(n * jolt, kPanelModes[m], 0.02f, rate);
      metal += panels[m].band / static_cast<float>(m + 2);
    }
    crunch.step(n, 1500.0f, 0.8f, rate);
    const float low = thud.step(n, 120.0f, rate);
    b.add(i, 0.6f * metal + 0.7f * crunch.band * jolt + 3.0f * low * std::exp(-t / 0.08f));
  }
  // The glass: sixty shards falling over half a second, each a short ping high up.
  Noise shards(0x61a5u);
  for (int s = 0; s < 60; ++s) {
    const float at = 0.03f + 0.5f * std::pow((shards.next() + 1.0f) / 2.0f, 1.6f);
    const float freq = 3500.0f + 3500.0f * (shards.next() + 1.0f) / 2.0f;
    const float amp = 0.12f * std::exp(-at / 0.25f);
    const std::size_t first = b.at(at);
    for (std::size_t i = 0; i < b.at(0.03f); ++i)
      b.add(first + i, amp * ping(seconds(i, rate), freq, 0.006f));
  }
  return b.take();
}

// A low boom falling in pitch, a roar of air, then debris rattling down.
std::vector<float> blast(int rate, int) {
  Buffer b(1.5f, rate);
  Noise noise(0xb1a5u);
  OnePole rumble, roarTop;
  Svf debris;
  float phase = 0.0f;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = seconds(i, rate);
    const float n = noise.next();
    phase += 2.0f * kPi * (38.0f + 70.0f * std::exp(-t / 0.12f)) / static_cast<float>(rate);
    const float boom = std::sin(phase) * std::min(t / 0.004f, 1.0f) * std::exp(-t / 0.35f);
    const float roar = roarTop.step(rumble.step(n, 900.0f, rate), 900.0f, rate) * std::exp(-t / 0.3f);
    // Bits landing: sparse bursts, thicker early.
    const float grain = std::exp(-std::fmod(t * (9.0f + 5.0f * std::sin(7.0f * t)), 1.0f) / 0.05f);
    debris.step(n, 2200.0f, 0.7f, rate);
    const float fall = t > 0.2f ? std::exp(-(t - 0.2f) / 0.5f) : 0.0f;
    b.add(i, 0.9f * boom + 3.0f * roar + 0.35f * debris.band * grain * fall);
  }
  return b.take();
}

// The engine at idle, one loop of it: its firing pulse and the harmonics a phone speaker can play.
// The mixer raises its pitch with the car's speed.
std::vector<float> engine(int rate, int) {
  constexpr float kFiring = 55.0f;  // Hz, a whole number of cycles in the loop
  Buffer b(1.0f, rate, true);
  Noise noise(0xe791u);
  Svf grit;
  const std::size_t fade = b.at(0.05f);
  for (std::size_t i = 0; i < b.size() + fade; ++i) {
    const float t = seconds(i, rate);
    const float w = 2.0f * kPi * kFiring * t;
    // Light on the fundamental, strong from the third harmonic up: a phone plays little under 200 Hz.
    const float tone = 0.3f * std::sin(w) + 0.5f * std::sin(2.0f * w + 0.3f) +
                       0.6f * std::sin(3.0f * w + 1.1f) + 0.5f * std::sin(4.0f * w + 2.0f) +
                       0.4f * std::sin(6.0f * w + 0.7f) + 0.3f * std::sin(8.0f * w + 1.9f) +
                       0.2f * std::sin(10.0f * w + 0.4f);
    // Each firing throws a puff of noise: the rasp of an exhaust.
    const float puff = std::exp(-std::fmod(t * kFiring, 1.0f) / 0.25f);
    grit.step(noise.next(), 700.0f, 0.8f, rate);
    const float rasp = 1.2f * grit.band * puff * loopFade(i, b.size(), fade);
    b.add(i, (i < b.size() ? tone * (0.8f + 0.2f * std::sin(2.0f * kPi * 3.0f * t)) : 0.0f) + rasp);
  }
  return b.take();
}

// Rubber scrubbing on tarmac: a narrow band of noise that wavers, with a whistle in it.
std::vector<float> tyres(int rate, int) {
  Buffer b(1.0f, rate, true);
  Noise noise(0x7e55u);
  Svf squeal;
  const std::size_t fade = b.at(0.05f);
  for (std::size_t i = 0; i < b.size() + fade; ++i) {
    const float t = seconds(i, rate);
    const float waver = std::sin(2.0f * kPi * 5.0f * t) + 0.5f * std::sin(2.0f * kPi * 11.0f * t);
    squeal.step(noise.next(), 1350.0f + 120.0f * waver, 0.05f, rate);
    b.add(i, squeal.band * (0.8f + 0.2f * std::sin(2.0f * kPi * 7.0f * t)) * loopFade(i, b.size(), fade));
  }
  return b.take();
}

}  // namespace platform::sdl::recipes
