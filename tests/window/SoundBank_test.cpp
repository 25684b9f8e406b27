// The sound bank as the game plays it, measured from the files `slapduel --dump-sounds` writes:
// each sound's length, attack, where its energy lies and how loud it is against the mix's levels.
#include "platform/sdl/SoundBank.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/Loudness.h"
#include "scenes/kit/SoundKit.h"
#include "support/RunBinary.h"

namespace {

namespace fs = std::filesystem;
using platform::sdl::loudestLoudness;
constexpr int kRate = platform::sdl::kGameSampleRate;
constexpr double kPi = 3.14159265358979;

using Samples = std::vector<float>;

std::size_t at(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

Samples readWav(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
  EXPECT_GE(bytes.size(), 44u) << file;
  if (bytes.size() < 44) return {};
  const auto word = [&](std::size_t i) { return bytes[i] | (bytes[i + 1] << 8); };
  EXPECT_EQ(word(22), 1) << "mono";
  EXPECT_EQ(word(24) | (word(26) << 16), kRate);
  EXPECT_EQ(word(34), 16) << "16-bit";
  Samples s;
  for (std::size_t i = 44; i + 1 < bytes.size(); i += 2)
    s.push_back(static_cast<float>(static_cast<std::int16_t>(word(i))) / 32767.0f);
  return s;
}

// Every file of one dump, made once for the whole suite.
class Dump : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fs::path(fs::temp_directory_path() / ("slapduel-sounds-" + std::to_string(getpid())));
    sounds_ = new std::map<std::string, Samples>;  // empty if the dump fails: every test then says so
    const test::RunResult run = test::runBinary({"--dump-sounds", folder_->string()});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const auto& entry : fs::directory_iterator(*folder_))
      (*sounds_)[entry.path().stem().string()] = readWav(entry.path());
  }
  static void TearDownTestSuite() {
    fs::remove_all(*folder_);
    delete folder_;
    delete sounds_;
  }
  static const Samples& sound(const std::string& name) {
    const auto it = sounds_->find(name);
    if (it == sounds_->end()) ADD_FAILURE() << "no " << name << ".wav";
    static const Samples none;
    return it == sounds_->end() ? none : it->second;
  }
  static double loudness(const std::string& name) { return loudestLoudness(sound(name), kRate); }

  static fs::path* folder_;
  static std::map<std::string, Samples>* sounds_;
};
fs::path* Dump::folder_ = nullptr;
std::map<std::string, Samples>* Dump::sounds_ = nullptr;

double peakOf(const Samples& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  double most = 0.0;
  for (std::size_t i = from; i < std::min(to, s.size()); ++i)
    most = std::max(most, static_cast<double>(std::abs(s[i])));
  return most;
}

// Seconds from the first sample over 1 % of the peak to the first at 90 % of it.
double attackOf(const Samples& s) {
  const double peak = peakOf(s);
  std::size_t on = 0, top = 0;
  while (on < s.size() && std::abs(s[on]) < 0.01 * peak) ++on;
  for (top = on; top < s.size() && std::abs(s[top]) < 0.9 * peak;) ++top;
  return static_cast<double>(top - on) / kRate;
}

// A sound's power by frequency.
class Spectrum {
 public:
  explicit Spectrum(const Samples& s) {
    std::size_t n = 1;
    while (n < s.size()) n <<= 1;
    std::vector<std::complex<double>> a(n);
    std::copy(s.begin(), s.end(), a.begin());
    for (std::size_t i = 1, j = 0; i < n; ++i) {
      std::size_t bit = n >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
      const std::complex<double> turn = std::polar(1.0, -2.0 * kPi / static_cast<double>(len));
      for (std::size_t i = 0; i < n; i += len) {
        std::complex<double> w = 1.0;
        for (std::size_t j = 0; j < len / 2; ++j, w *= turn) {
          const auto u = a[i + j], v = a[i + j + len / 2] * w;
          a[i + j] = u + v;
          a[i + j + len / 2] = u - v;
        }
      }
    }
    hzPerBin_ = static_cast<double>(kRate) / static_cast<double>(n);
    for (std::size_t k = 0; k < n / 2; ++k)
      sum_.push_back((sum_.empty() ? 0.0 : sum_.back()) + std::norm(a[k]));
  }
  // Share of the energy between lo and hi Hz.
  double share(double lo, double hi) const { return below(hi) - below(lo); }
  // The largest share a band a semitone wide holds: near 1 for a bare sine.
  double toneShare() const {
    double most = 0.0;
    for (double hz = 50.0; hz < 8000.0; hz *= std::pow(2.0, 1.0 / 24.0))
      most = std::max(most, share(hz, hz * std::pow(2.0, 1.0 / 12.0)));
    return most;
  }

 private:
  double below(double hz) const {
    const auto bin = std::min(sum_.size() - 1, static_cast<std::size_t>(std::max(hz, 0.0) / hzPerBin_));
    return sum_[bin] / sum_.back();
  }
  double hzPerBin_ = 1.0;
  std::vector<double> sum_;
};

double bandShare(const Samples& s, double lo, double hi) { return Spectrum(s).share(lo, hi); }

TEST(Loudness, ReadsAsTheBroadcastMetersDo) {
  const auto sine = [](double hz, double amp, double seconds) {
    Samples s(at(seconds));
    for (std::size_t i = 0; i < s.size(); ++i)
      s[i] = static_cast<float>(amp * std::sin(2.0 * kPi * hz * static_cast<double>(i) / kRate));
    return s;
  };
  EXPECT_NEAR(loudestLoudness(sine(997.0, 1.0, 1.0), kRate), -3.0, 0.1);
  EXPECT_NEAR(loudestLoudness(sine(997.0, 0.5, 1.0), kRate), -9.0, 0.1);
  EXPECT_LT(loudestLoudness(sine(20.0, 1.0, 1.0), kRate), -13.0) << "the ear hardly hears 20 Hz";
  EXPECT_GT(loudestLoudness(sine(3000.0, 1.0, 1.0), kRate), -3.0 + 3.0) << "and best hears the upper mids";
  // A burst of 50 ms reads 3 dB under the same burst held for the whole window.
  EXPECT_NEAR(loudestLoudness(sine(997.0, 1.0, 0.05), kRate), -6.0, 0.2);
}

TEST_F(Dump, EveryClipOfTheScenesIsInTheBankAtItsLengthAndTheManagersFieldsToo) {
  for (const engine::AudioClip& clip : scenes::soundClips()) {
    SCOPED_TRACE(clip.name);
    const Samples& s = sound(clip.name);
    EXPECT_NEAR(static_cast<double>(s.size()) / kRate, clip.length, 0.02);
  }
  for (const scenes::ManagerClip& clip : scenes::managerClips())
    EXPECT_EQ(sound(std::string(clip.field)), sound(std::string(clip.clip))) << clip.field;
  EXPECT_EQ(sounds_->size(), platform::sdl::bankSounds().size() + scenes::managerClips().size() -
                                 1)  // "coin" is a field's name and its clip's
      << "a file of no sound, or a sound of no file";
}

TEST_F(Dump, NoSoundIsABareToneAndNoneReachesFullScaleOrEndsWithAClick) {
  for (const platform::sdl::BankSound& b : platform::sdl::bankSounds()) {
    const std::string name(b.name);
    SCOPED_TRACE(name);
    const Samples& s = sound(name);
    ASSERT_FALSE(s.empty());
    EXPECT_LT(Spectrum(s).toneShare(), 0.9);
    EXPECT_LT(peakOf(s), 0.999);
    if (!platform::sdl::isMusic(b.level) && name != "engine" && name != "tyres" && name != "crowd_murmur") {
      EXPECT_LT(std::abs(s.back()), 1e-3) << "ends with a click";
    }
  }
}

// The mix's levels: the slap the loudest effect, every effect within 2 dB of each other, the
// clicks and the beds under them on purpose, the music under all of it.
TEST_F(Dump, TheLevelsAreTheMixes) {
  const std::vector<std::string> effects = {
      "slap",     "whoosh",      "transition", "seat_belt",        "timer_warning",
      "horn",     "coin",        "purchase",   "level_complete",   "level_failed",
      "power_up", "xp_up",       "xp_down",    "parking_complete", "crash",
      "blast",    "crowd_cheer", "crowd_gasp", "crowd_groan",      "applause"};
  double loudest = -100.0, quietest = 0.0;
  for (const std::string& name : effects) {
    SCOPED_TRACE(name);
    EXPECT_LE(loudness(name), loudness("slap") + 0.05);
    loudest = std::max(loudest, loudness(name));
    quietest = std::min(quietest, loudness(name));
  }
  EXPECT_LE(loudest - quietest, 2.0);
  for (const char* click : {"button_click", "light_switch"})
    EXPECT_LT(loudness(click), quietest - 4.0) << click;
  for (const char* bed : {"engine", "tyres", "crowd_murmur"}) EXPECT_LT(loudness(bed), quietest - 8.0) << bed;
  for (const char* music : {"music_duel", "music_stage"}) {
    EXPECT_LE(loudness(music), loudness("slap") - 8.0) << music;
    EXPECT_NEAR(loudness(music), (loudest + quietest) / 2 - 10.0, 1.5) << music;
  }
  EXPECT_LT(loudness("music_menu"), quietest - 4.0);
}

struct Shape {
  std::string name;
  double shortest, longest;  // seconds
  double attack;             // at most, seconds
  double lo, hi, share;      // at least this share of the energy between lo and hi Hz
};

// What each kind of sound is made of.
TEST_F(Dump, EachSoundHasTheShapeOfWhatItNames) {
  const std::vector<Shape> shapes = {
      {"slap", 0.15, 0.3, 0.005, 1000, 6000, 0.5},           // a crack, mostly in the upper mids
      {"whoosh", 0.3, 0.5, 0.3, 0, 1500, 0.6},               // air, low-passed
      {"button_click", 0.03, 0.1, 0.002, 1000, 20000, 0.5},  // a tick
      {"light_switch", 0.05, 0.2, 0.002, 1000, 6000, 0.6},   // a snap
      {"seat_belt", 0.3, 0.6, 0.4, 1000, 8000, 0.6},         // metal clicking
      {"crash", 0.6, 1.2, 0.2, 1000, 20000, 0.4},            // metal and glass
      {"blast", 1.0, 2.0, 0.05, 0, 250, 0.4},                // a low boom
      {"crowd_cheer", 1.5, 3.0, 0.6, 250, 4000, 0.6},        // voices
      {"crowd_gasp", 0.5, 1.5, 0.3, 500, 6000, 0.5},         // breath
      {"crowd_groan", 1.0, 2.0, 0.8, 100, 1500, 0.6},        // low voices
      {"applause", 2.0, 4.0, 0.5, 500, 6000, 0.7},           // claps
      {"tyres", 0.9, 1.1, 1.0, 1000, 2000, 0.6},             // a squeal
      {"engine", 0.9, 1.1, 1.0, 0, 500, 0.6},                // a low hum
      {"music_menu", 30.0, 60.0, 60.0, 250, 20000, 0.6},     // the bass light enough for a phone
      {"music_duel", 30.0, 60.0, 60.0, 250, 20000, 0.6},
      {"music_stage", 30.0, 60.0, 60.0, 250, 20000, 0.6},
  };
  for (const Shape& c : shapes) {
    SCOPED_TRACE(c.name);
    const Samples& s = sound(c.name);
    const double seconds = static_cast<double>(s.size()) / kRate;
    EXPECT_GE(seconds, c.shortest);
    EXPECT_LE(seconds, c.longest);
    EXPECT_LE(attackOf(s), c.attack);
    EXPECT_GE(bandShare(s, c.lo, c.hi), c.share);
  }
}

TEST_F(Dump, TheSlapIsGoneWithinATenthOfASecondAndItsTakesDiffer) {
  const Samples& slap = sound("slap");
  EXPECT_LT(peakOf(slap, at(0.12)), peakOf(slap) / 100.0) << "not 40 dB down by 120 ms";
  const platform::sdl::BankSound& bank = *platform::sdl::findBankSound("slap");
  ASSERT_GE(bank.takes, 3);
  std::vector<Samples> takes;
  for (int t = 0; t < bank.takes; ++t) {
    takes.push_back(platform::sdl::bankSamples(bank, kRate, t));
    EXPECT_NEAR(loudestLoudness(takes.back(), kRate), loudness("slap"), 0.1) << t;
    EXPECT_GE(bandShare(takes.back(), 1000, 6000), 0.5) << t;
    for (int other = 0; other < t; ++other) EXPECT_NE(takes[static_cast<std::size_t>(other)], takes.back());
  }
}

TEST_F(Dump, TheMusicAndTheBedsLoopWithoutASeam) {
  for (const char* name : {"music_menu", "music_duel", "music_stage", "engine", "tyres", "crowd_murmur"}) {
    SCOPED_TRACE(name);
    const Samples& s = sound(name);
    // The step across the seam is no bigger than the steps just before and after it.
    const auto n = static_cast<long>(s.size());
    const auto sample = [&](long i) { return s[static_cast<std::size_t>((i % n + n) % n)]; };
    float nearby = 0.0f;
    for (long i = 1; i < 400; ++i)
      nearby = std::max({nearby, std::abs(sample(i + 1) - sample(i)), std::abs(sample(-i) - sample(-i - 1))});
    EXPECT_LE(std::abs(sample(0) - sample(-1)), nearby);
    // Not by fading out and in: the ends play as loud as the rest.
    const double whole = loudestLoudness(s, kRate, static_cast<double>(s.size()) / kRate);
    EXPECT_GT(loudestLoudness({s.end() - at(0.5), s.end()}, kRate, 0.5), whole - 10.0);
    EXPECT_GT(loudestLoudness({s.begin(), s.begin() + at(0.5)}, kRate, 0.5), whole - 10.0);
  }
}

TEST(SoundBank, EverySoundIsTheSameEachTime) {
  for (const platform::sdl::BankSound& b : platform::sdl::bankSounds()) {
    if (platform::sdl::isMusic(b.level)) continue;  // long; made by the same pieces as the rest
    EXPECT_EQ(platform::sdl::bankSamples(b, kRate), platform::sdl::bankSamples(b, kRate)) << b.name;
  }
  EXPECT_EQ(platform::sdl::findBankSound("no_such_sound"), nullptr);
}

TEST(SoundBank, TheNotesAreTheOnesEachSoundIsMadeOf) {
  struct Case {
    std::string name;
    double from, to;       // seconds
    double note, notNote;  // Hz: the first must carry far more power than the second
  };
  const auto powerAt = [](const Samples& s, double from, double to, double hz) {
    const double coeff = 2.0 * std::cos(2.0 * kPi * hz / kRate);
    double prev = 0.0, prev2 = 0.0;
    for (std::size_t i = at(from); i < std::min(at(to), s.size()); ++i) {
      const double next = s[i] + coeff * prev - prev2;
      prev2 = prev;
      prev = next;
    }
    return prev * prev + prev2 * prev2 - coeff * prev * prev2;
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
      {"xp_up", 0.0, 0.06, 523.3, 1046.5},          // blips that climb
      {"xp_up", 0.25, 0.4, 1046.5, 523.3},
      {"xp_down", 0.0, 0.07, 784.0, 392.0},  // and blips that fall
      {"xp_down", 0.3, 0.5, 392.0, 784.0},
      {"parking_complete", 0.5, 1.0, 784.0, 740.0},  // the chime's last note rings on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " at " + std::to_string(c.note));
    const Samples sound = platform::sdl::bankSamples(*platform::sdl::findBankSound(c.name), kRate);
    EXPECT_GT(powerAt(sound, c.from, c.to, c.note), 10.0 * powerAt(sound, c.from, c.to, c.notNote));
  }
}

}  // namespace
