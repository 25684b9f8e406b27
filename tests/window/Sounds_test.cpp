// The sounds made by code and the mix they play in: what each recipe gives, and that a pile of
// sounds never reaches full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/SdlMixer.h"
#include "platform/sdl/SoundSynth.h"

namespace {

using platform::sdl::synthesize;
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979;

std::size_t at(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

double peakOf(const std::vector<float>& s) {
  double most = 0.0;
  for (float v : s) most = std::max(most, static_cast<double>(std::abs(v)));
  return most;
}

// Power at one frequency over [from, to) seconds (Goertzel).
double powerAt(const std::vector<float>& s, double from, double to, double hz) {
  const double coeff = 2.0 * std::cos(2.0 * kPi * hz / kRate);
  double prev = 0.0, prev2 = 0.0;
  for (std::size_t i = at(from); i < std::min(at(to), s.size()); ++i) {
    const double next = s[i] + coeff * prev - prev2;
    prev2 = prev;
    prev = next;
  }
  return prev * prev + prev2 * prev2 - coeff * prev * prev2;
}

// How much of the energy over [from, to) seconds is in fast change: near 2 for white noise, near 0
// for a low tone.
double brightness(const std::vector<float>& s, double from, double to) {
  double change = 0.0, energy = 0.0;
  for (std::size_t i = std::max<std::size_t>(at(from), 1); i < std::min(at(to), s.size()); ++i) {
    change += (s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    energy += s[i] * s[i];
  }
  return change / energy;
}

TEST(SoundSynth, EverySoundIsTheSameEachTimeOfItsLengthAndWithinFullScale) {
  struct Case {
    std::string name;
    double shortest, longest;  // seconds
    double quietest, loudest;  // peak
  };
  const std::vector<Case> cases = {
      {"slap", 0.2, 0.4, 0.8, 0.95},        {"whoosh", 0.3, 0.6, 0.4, 0.7},
      {"transition", 0.3, 0.6, 0.4, 0.7},   {"coin", 0.3, 0.6, 0.5, 0.7},
      {"purchase", 0.6, 1.2, 0.5, 0.7},     {"level_complete", 1.5, 2.5, 0.6, 0.8},
      {"level_failed", 1.5, 2.2, 0.5, 0.7}, {"timer_warning", 0.15, 0.4, 0.4, 0.6},
      {"horn", 0.35, 0.45, 0.6, 0.8},       {"button_click", 0.03, 0.1, 0.3, 0.6},
      {"menu_music", 6.0, 12.0, 0.4, 0.6},  {"power_up", 0.5, 0.8, 0.5, 0.7},
  };
  ASSERT_EQ(platform::sdl::synthesizedNames().size(), cases.size()) << "a recipe without a case here";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<float> sound = synthesize(c.name, kRate);
    EXPECT_EQ(sound, synthesize(c.name, kRate));
    const double seconds = static_cast<double>(sound.size()) / kRate;
    EXPECT_GE(seconds, c.shortest);
    EXPECT_LE(seconds, c.longest);
    EXPECT_GE(peakOf(sound), c.quietest);
    EXPECT_LE(peakOf(sound), c.loudest);
    EXPECT_EQ(platform::sdl::wavOf(sound, kRate, 1.0f), platform::sdl::wavOf(sound, kRate, 1.0f));
    if (c.name != "menu_music") {
      EXPECT_LT(std::abs(sound.back()), 1e-3) << "ends with a click";
    }
  }
  EXPECT_TRUE(synthesize("no_such_sound", kRate).empty());
}

TEST(SoundSynth, TheNotesAreTheOnesEachSoundIsMadeOf) {
  struct Case {
    std::string name;
    double from, to;       // seconds
    double note, notNote;  // Hz: the first must carry far more power than the second
  };
  const std::vector<Case> cases = {
      {"coin", 0.1, 0.4, 1318.5, 1108.7},           // the second, higher chime
      {"purchase", 0.4, 0.9, 1046.5, 987.8},        // the arpeggio's top note
      {"level_complete", 1.0, 2.0, 659.3, 622.3},   // a major third in the held chord
      {"level_failed", 0.45, 0.8, 311.1, 329.6},    // a minor third on the way down
      {"timer_warning", 0.0, 0.15, 1046.5, 880.0},  // one steady beep
      {"horn", 0.05, 0.35, 404.0, 456.0},           // the lower of the two horn tones
      {"horn", 0.05, 0.35, 508.0, 456.0},           // and the upper
      {"power_up", 0.0, 0.05, 270.0, 1046.5},       // a slide that starts low
      {"power_up", 0.45, 0.7, 1046.5, 270.0},       // and ends high
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " at " + std::to_string(c.note));
    const std::vector<float> sound = synthesize(c.name, kRate);
    EXPECT_GT(powerAt(sound, c.from, c.to, c.note), 10.0 * powerAt(sound, c.from, c.to, c.notNote));
  }
}

TEST(SoundSynth, TheSlapCracksBeforeItsThumpAndTheWhooshSweepsUp) {
  const std::vector<float> slap = synthesize("slap", kRate);
  EXPECT_GT(brightness(slap, 0.0, 0.01), 20.0 * brightness(slap, 0.1, 0.3));
  EXPECT_GT(peakOf({slap.begin(), slap.begin() + at(0.01)}), 0.5 * peakOf(slap)) << "no sharp attack";
  EXPECT_LT(peakOf({slap.begin() + at(0.2), slap.end()}), 0.1 * peakOf(slap)) << "no short decay";
  const std::vector<float> whoosh = synthesize("whoosh", kRate);
  EXPECT_GT(brightness(whoosh, 0.18, 0.27), 3.0 * brightness(whoosh, 0.0, 0.06));
}

TEST(SoundSynth, TheMenuTuneLoopsWithoutASeam) {
  const std::vector<float> tune = synthesize("menu_music", kRate);
  ASSERT_EQ(tune.size(), at(8.0)) << "four bars at 120 beats a minute";
  // The curve bends no harder across the seam than just before or after it, as it would at a jump.
  const auto n = static_cast<long>(tune.size());
  const auto sample = [&](long i) { return tune[static_cast<std::size_t>((i % n + n) % n)]; };
  const auto bend = [&](long i) { return std::abs(sample(i + 1) - 2.0f * sample(i) + sample(i - 1)); };
  float nearby = 0.0f;
  for (long i = 2; i < 200; ++i) nearby = std::max({nearby, bend(i), bend(-i)});
  EXPECT_LE(bend(-1), nearby);
  EXPECT_LE(bend(0), nearby);
  // Not by fading out and in: the end plays as loud as the rest.
  const auto rms = [&](std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += tune[i] * tune[i];
    return std::sqrt(sum / static_cast<double>(to - from));
  };
  EXPECT_GT(rms(tune.size() - at(0.1), tune.size()), 0.3 * rms(0, tune.size()));
  EXPECT_GT(rms(0, at(0.1)), 0.3 * rms(0, tune.size()));
}

// The mix as the mixer makes it: each voice at headroom, summed into stereo 16-bit.
std::vector<std::int16_t> mixOf(const std::vector<float>& sound, const std::vector<double>& starts,
                                double seconds) {
  std::vector<std::int32_t> sum(2 * at(seconds), 0);
  for (double start : starts) {
    for (std::size_t i = 0; i < sound.size() && at(start) + i < sum.size() / 2; ++i) {
      const auto v =
          static_cast<std::int32_t>(std::lround(sound[i] * platform::sdl::kVoiceHeadroom * 32767.0f));
      sum[2 * (at(start) + i)] += v;
      sum[2 * (at(start) + i) + 1] += v;
    }
  }
  std::vector<std::int16_t> mix;
  for (std::int32_t v : sum) {
    EXPECT_LE(std::abs(v), 32767) << "the voices saturate before the limiter";
    mix.push_back(static_cast<std::int16_t>(std::clamp(v, -32767, 32767)));
  }
  return mix;
}

double peakOf(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  int most = 0;
  for (std::size_t i = from; i < to; ++i) most = std::max(most, std::abs(static_cast<int>(s[i])));
  return most / 32767.0;
}

TEST(MixLimiter, HoldsEightOverlappingSlapsUnderFullScaleAndLetsOneThroughAtLevel) {
  const std::vector<float> slap = synthesize("slap", kRate);
  // Eight slaps landing together, or within a few hundredths of a second; then one alone.
  for (const std::vector<double>& pile :
       {std::vector<double>(8, 0.0),
        std::vector<double>{0.0, 0.002, 0.005, 0.009, 0.014, 0.02, 0.027, 0.035}}) {
    SCOPED_TRACE(::testing::PrintToString(pile));
    std::vector<double> starts = pile;
    starts.push_back(1.0);
    std::vector<std::int16_t> mix = mixOf(slap, starts, 1.5);
    const std::size_t lone = 2 * at(1.0);
    ASSERT_GT(peakOf(mix, 0, lone) * platform::sdl::kMixMakeup, 1.0) << "the pile needs no limiting";
    const double loneIn = peakOf(mix, lone, mix.size());

    platform::sdl::MixLimiter limiter(kRate);
    for (std::size_t from = 0; from < mix.size(); from += 2048)  // as the device hands out blocks
      limiter.process(std::span(mix).subspan(from, std::min<std::size_t>(2048, mix.size() - from)), 2);
    EXPECT_LE(peakOf(mix, 0, lone), platform::sdl::kMixCeiling + 1.0 / 32767);
    EXPECT_NEAR(peakOf(mix, lone, mix.size()), loneIn * platform::sdl::kMixMakeup, 0.01);
  }
}

TEST(SdlMixer, WithoutAnAudioDeviceStaysSilentAndWithOnePlays) {
  struct Case {
    const char* driver;
    bool opens;
  };
  for (const Case& c : {Case{"no-such-driver", false}, Case{"dummy", true}}) {
    SCOPED_TRACE(c.driver);
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    {
      platform::sdl::SdlMixer mixer;
      EXPECT_EQ(mixer.open(), c.opens);
      const int voice = mixer.play({"slap", 0.32f}, 1.0f, false);
      EXPECT_EQ(voice >= 0, c.opens);
      EXPECT_EQ(mixer.isPlaying(voice), c.opens);
      mixer.setVolume(voice, 0.5f);
      mixer.stop(voice);
      EXPECT_FALSE(mixer.isPlaying(voice));
      EXPECT_EQ(mixer.play({"menu_music", 24.0f}, 1.0f, true) >= 0, c.opens);
    }
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
