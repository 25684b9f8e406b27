// Hands, buttons and signals.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/sdl/SoundRecipes.h"
#include "platform/sdl/SynthKit.h"

namespace platform::sdl::recipes {

using namespace synth;

namespace {

struct SlapTake {
  std::uint32_t seed;
  float crackHz;     // the centre of the crack
  float crackDecay;  // seconds
  float bodyHz;      // the skin-and-flesh knock under it
  float onset;       // seconds to full level
};
constexpr std::array<SlapTake, 3> kSlapTakes = {{
    {0x51a9u, 2600.0f, 0.0075f, 420.0f, 0.0006f},
    {0x9e37u, 3300.0f, 0.0065f, 380.0f, 0.0004f},
    {0x2c1bu, 2100.0f, 0.0085f, 470.0f, 0.0008f},
}};

}  // namespace

// A hand on a cheek: a sharp broadband crack, mostly in the upper mids where the ear is keenest,
// over a short knock of skin and flesh; gone within a tenth of a second.
std::vector<float> slap(int rate, int variant) {
  const SlapTake& take = kSlapTakes[static_cast<std::size_t>(variant) % kSlapTakes.size()];
  Buffer b(0.22f, rate);
  Noise noise(take.seed);
  Svf crack, snap, body;
  OnePole top;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = seconds(i, rate);
    const float n = top.step(noise.next(), 7000.0f, rate);
    crack.step(n, take.crackHz, 0.7f, rate);
    snap.step(n, take.crackHz * 1.6f, 0.8f, rate);
    body.step(n, take.bodyHz, 0.6f, rate);
    const float onset = std::min(t / take.onset, 1.0f);
    const float hit = 1.6f * crack.band * std::exp(-t / take.crackDecay) +
                      0.8f * snap.band * std::exp(-t / (0.6f * take.crackDecay)) +
                      0.7f * body.band * std::exp(-t / 0.016f);
    // Saturated a little, as a close microphone would: the crack keeps its bite with fewer spikes.
    b.add(i, onset * std::tanh(1.2f * hit));
  }
  return b.take();
}

// A hand swung past the ear: low-passed noise swelling and fading, its band sweeping up and back.
std::vector<float> whoosh(int rate, int) {
  Buffer b(0.4f, rate);
  Noise noise(0x700fu);
  Svf band;
  OnePole soft;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float x = seconds(i, rate) / 0.4f;
    const float swell = std::sin(kPi * x);
    band.step(noise.next(), 250.0f * std::pow(4.0f, swell), 0.9f, rate);
    b.add(i, soft.step(band.band, 1400.0f, rate) * swell * swell);
  }
  return b.take();
}

// A bright swish between screens.
std::vector<float> transition(int rate, int) {
  Buffer b(0.45f, rate);
  Noise noise(0x7a11u);
  Svf band;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float x = seconds(i, rate) / 0.45f;
    const float swell = std::sin(kPi * x);
    band.step(noise.next(), 350.0f * std::pow(8.0f, swell), 0.8f, rate);
    b.add(i, band.band * swell * swell);
  }
  return b.take();
}

std::vector<float> buttonClick(int rate, int) {
  Buffer b(0.06f, rate);
  Noise noise(0xc11cu);
  Svf tick;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = seconds(i, rate);
    tick.step(noise.next(), 4000.0f, 1.0f, rate);
    b.add(i,
          tick.high * std::exp(-t / 0.0015f) + 0.6f * std::min(t / 0.0005f, 1.0f) * ping(t, 1800.0f, 0.008f));
  }
  return b.take();
}

// A wall switch: the lever's snap, then the softer knock of it settling.
std::vector<float> lightSwitch(int rate, int) {
  Buffer b(0.12f, rate);
  Noise noise(0x5117u);
  Svf snap;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = seconds(i, rate);
    snap.step(noise.next(), 3000.0f, 0.5f, rate);
    const float settle = std::max(t - 0.018f, 0.0f);
    b.add(i, snap.band * std::exp(-t / 0.002f) + 0.5f * ping(t, 2750.0f, 0.004f) +
                 (t >= 0.018f ? 0.35f * ping(settle, 1900.0f, 0.006f) : 0.0f));
  }
  return b.take();
}

// A seat belt drawn and latched: a strap's rustle, the tongue's click and the buckle's clack.
std::vector<float> seatBelt(int rate, int) {
  Buffer b(0.5f, rate);
  Noise noise(0x5eabu);
  Svf strap, metal;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = seconds(i, rate);
    const float n = noise.next();
    strap.step(n, 1800.0f, 1.0f, rate);
    metal.step(n, 6000.0f, 0.4f, rate);
    const float rustle = t < 0.22f ? std::sin(kPi * t / 0.22f) : 0.0f;
    float latch = 0.0f;
    for (float at : {0.26f, 0.34f}) {
      if (t < at) continue;
      const float s = t - at;
      latch += ping(s, 3150.0f, 0.012f) + 0.7f * ping(s, 5120.0f, 0.007f) + 0.5f * ping(s, 1310.0f, 0.02f) +
               metal.band * std::exp(-s / 0.0015f);
    }
    b.add(i, 0.25f * strap.band * rustle * rustle + 0.6f * latch);
  }
  return b.take();
}

std::vector<float> timerWarning(int rate, int) {
  Buffer b(0.25f, rate);
  b.tone({0.0f, note(C6), 0.18f, 1.0f, 0.003f}, kSquarish);
  return b.take();
}

// Two square-ish horn tones a wide third apart, each with a faint twin a hertz off for a slow beat.
std::vector<float> horn(int rate, int) {
  Buffer b(0.42f, rate);
  b.tones({{0.0f, 404.0f, 0.42f, 0.5f, 0.008f},
           {0.0f, 405.0f, 0.42f, 0.15f, 0.008f},
           {0.0f, 508.0f, 0.42f, 0.45f, 0.008f},
           {0.0f, 507.0f, 0.42f, 0.15f, 0.008f}},
          kSquarish);
  return b.take();
}

}  // namespace platform::sdl::recipes
