// The crowd: every sound of it is many people at once, each a voice of shaped noise (a breath, a
// buzz of the vocal cords, two formant filters for the vowel), each a little different in pitch,
// vowel and timing, so together they sound like a room and not like one loud person.
#include <algorithm>
#include <cmath>

#include "platform/sdl/SoundRecipes.h"
#include "platform/sdl/SynthKit.h"

namespace platform::sdl::recipes {

using namespace synth;

namespace {

// One spectator's voice.
class Voice {
 public:
  Voice(std::uint32_t seed, float pitch, float breath) : noise_(seed), pitch_(pitch), breath_(breath) {}

  // The next sample of a vowel with formants f1, f2, the pitch scaled by `inflect`.
  float next(float f1, float f2, float inflect, int rate) {
    phase_ += pitch_ * inflect / static_cast<float>(rate);
    phase_ -= std::floor(phase_);
    const float source = (1.0f - breath_) * (2.0f * phase_ - 1.0f) + breath_ * 1.5f * noise_.next();
    low_.step(source, f1, 0.35f, rate);
    high_.step(source, f2, 0.5f, rate);
    return low_.band + 0.6f * high_.band;
  }
  float random01() { return (noise_.next() + 1.0f) * 0.5f; }

 private:
  Noise noise_;
  float pitch_, breath_;
  float phase_ = 0.0f;
  Svf low_, high_;
};

float lerp(float a, float b, float x) { return a + (b - a) * x; }

// How a shout, gasp or groan swells and dies: rises over `rise`, holds, falls over `fall`.
float swell(float t, float rise, float hold, float fall) {
  if (t < 0.0f) return 0.0f;
  if (t < rise) return t / rise;
  if (t < rise + hold) return 1.0f;
  return std::exp(-(t - rise - hold) / fall);
}

struct Shout {
  int people;
  float seconds;
  float pitchLow, pitchHigh;  // Hz
  float breath;               // 0 voiced .. 1 whispered
  float f1, f2;               // the vowel, Hz
  float spread;               // seconds over which people join
  float rise, hold, fall;
  float inflect;  // how far the pitch moves over the shout (1.2: rises by a fifth-ish)
  std::uint32_t seed;
};

// Many people making the same sound together, each in their own way.
std::vector<float> shout(const Shout& s, int rate) {
  Buffer b(s.seconds, rate);
  Noise chooser(s.seed);
  for (int p = 0; p < s.people; ++p) {
    const float r = (chooser.next() + 1.0f) * 0.5f;
    Voice voice(s.seed + 977u * static_cast<std::uint32_t>(p + 1), lerp(s.pitchLow, s.pitchHigh, r),
                s.breath);
    const float join = s.spread * voice.random01();
    const float vowel = 0.85f + 0.3f * voice.random01();
    const float length = s.hold * (0.7f + 0.6f * voice.random01());
    const float loud = 0.6f + 0.4f * voice.random01();
    for (std::size_t i = b.at(join); i < b.size(); ++i) {
      const float t = seconds(i, rate) - join;
      const float x = std::min(t / (s.rise + length + s.fall), 1.0f);
      b.add(i, loud * swell(t, s.rise, length, s.fall) *
                   voice.next(s.f1 * vowel, s.f2 * vowel, lerp(1.0f, s.inflect, x), rate));
    }
  }
  return b.take();
}

}  // namespace

// A room of people talking among themselves, one loop: syllables in and out, vowels changing.
std::vector<float> crowdMurmur(int rate, int) {
  constexpr int kPeople = 14;
  Buffer b(4.0f, rate, true);
  const std::size_t fade = b.at(0.3f);
  Noise chooser(0x3a11u);
  for (int p = 0; p < kPeople; ++p) {
    OnePole distance;  // heard across a room: the top rolls off
    Voice voice(0x1000u + 131u * static_cast<std::uint32_t>(p),
                95.0f + 150.0f * (chooser.next() + 1.0f) * 0.5f, 0.45f);
    float syllableEnds = 0.0f, f1 = 500.0f, f2 = 1500.0f, gap = 0.0f, length = 0.2f;
    for (std::size_t i = 0; i < b.size() + fade; ++i) {
      const float t = seconds(i, rate);
      if (t >= syllableEnds) {  // the next syllable: a new vowel, sometimes a pause first
        length = 0.1f + 0.2f * voice.random01();
        gap = voice.random01() < 0.25f ? 0.2f + 0.5f * voice.random01() : 0.0f;
        syllableEnds = t + gap + length;
        f1 = 300.0f + 500.0f * voice.random01();
        f2 = 900.0f + 1300.0f * voice.random01();
      }
      const float in = (t - (syllableEnds - length)) / length;
      const float shape = in > 0.0f ? 4.0f * in * (1.0f - in) : 0.0f;  // a syllable swells and fades
      const float said = distance.step(shape * voice.next(f1, f2, 1.0f, rate), 2500.0f, rate);
      b.add(i, 0.5f * said * loopFade(i, b.size(), fade));
    }
  }
  return b.take();
}

// "Yeah!": a roar of voices rising on an open vowel, a couple of whistles on top.
std::vector<float> crowdCheer(int rate, int) {
  Buffer b(2.2f, rate);
  b.mixIn(shout({.people = 20,
                 .seconds = 2.2f,
                 .pitchLow = 170.0f,
                 .pitchHigh = 380.0f,
                 .breath = 0.35f,
                 .f1 = 760.0f,
                 .f2 = 1250.0f,
                 .spread = 0.22f,
                 .rise = 0.12f,
                 .hold = 0.7f,
                 .fall = 0.35f,
                 .inflect = 1.25f,
                 .seed = 0xc4e1u},
                rate),
          0.0f);
  for (int w = 0; w < 2; ++w) {  // two whistlers, one a touch later
    const float at = 0.15f + 0.25f * static_cast<float>(w);
    const float pitch = 2300.0f + 500.0f * static_cast<float>(w);
    float phase = 0.0f;
    for (std::size_t i = 0; i < b.at(0.9f); ++i) {
      const float t = seconds(i, rate);
      phase += 2.0f * kPi * pitch * (1.0f + 0.08f * std::min(t / 0.15f, 1.0f)) / static_cast<float>(rate);
      b.add(b.at(at) + i, 0.06f * std::sin(phase) * swell(t, 0.05f, 0.5f, 0.1f));
    }
  }
  return b.take();
}

// A sharp breath in all round the room: whispered, quick to swell, quicker to stop.
std::vector<float> crowdGasp(int rate, int) {
  return shout({.people = 16,
                .seconds = 1.0f,
                .pitchLow = 150.0f,
                .pitchHigh = 320.0f,
                .breath = 0.85f,
                .f1 = 800.0f,
                .f2 = 1900.0f,
                .spread = 0.08f,
                .rise = 0.06f,
                .hold = 0.22f,
                .fall = 0.15f,
                .inflect = 1.15f,
                .seed = 0x9a59u},
               rate);
}

// "Ohh...": a low, falling groan of disappointment.
std::vector<float> crowdGroan(int rate, int) {
  return shout({.people = 18,
                .seconds = 1.7f,
                .pitchLow = 100.0f,
                .pitchHigh = 230.0f,
                .breath = 0.4f,
                .f1 = 450.0f,
                .f2 = 820.0f,
                .spread = 0.2f,
                .rise = 0.15f,
                .hold = 0.55f,
                .fall = 0.4f,
                .inflect = 0.75f,
                .seed = 0x6e0au},
               rate);
}

// A room clapping: each person's claps a short burst of bright noise, at their own pace, thinning out.
std::vector<float> applause(int rate, int) {
  constexpr int kPeople = 16;
  constexpr float kSeconds = 3.0f;
  Buffer b(kSeconds, rate);
  Noise noise(0xa991u);
  for (int p = 0; p < kPeople; ++p) {
    const float pace = 1.0f / (3.5f + 2.5f * (noise.next() + 1.0f) * 0.5f);
    const float hands = 900.0f + 1600.0f * (noise.next() + 1.0f) * 0.5f;  // cupped low, flat high
    float at = 0.1f * (noise.next() + 1.0f) * 0.5f;
    const float stops = kSeconds * (0.6f + 0.35f * (noise.next() + 1.0f) * 0.5f);
    while (at < stops) {
      Svf clap;
      const float loud = (0.7f + 0.3f * noise.next()) * std::min(1.0f, 1.4f * (stops - at) / stops + 0.3f);
      const std::size_t first = b.at(at);
      for (std::size_t i = 0; i < b.at(0.04f); ++i) {
        clap.step(noise.next(), hands, 0.7f, rate);
        b.add(first + i, loud * clap.band * std::exp(-seconds(i, rate) / 0.007f));
      }
      at += pace * (0.85f + 0.3f * (noise.next() + 1.0f) * 0.5f);
    }
  }
  return b.take();
}

// The referee's pea whistle, a short blast and a long one: a high note the pea inside rattles
// into a trill, on a rush of breath.
std::vector<float> refereeWhistle(int rate, int) {
  Buffer b(0.62f, rate);
  Noise noise(0x3b15u);
  Svf breath;
  float phase = 0.0f;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = seconds(i, rate);
    const float blast = swell(t, 0.012f, 0.13f, 0.012f) + swell(t - 0.24f, 0.015f, 0.33f, 0.02f);
    const float trill = std::sin(2.0f * kPi * 27.0f * t);
    phase += 2.0f * kPi * 2900.0f * (1.0f + 0.025f * trill) / static_cast<float>(rate);
    breath.step(noise.next(), 3200.0f, 0.9f, rate);
    b.add(i, blast * ((0.75f + 0.25f * trill) * (std::sin(phase) + 0.15f * std::sin(2.0f * phase)) +
                      0.5f * breath.band));
  }
  return b.take();
}

}  // namespace platform::sdl::recipes
