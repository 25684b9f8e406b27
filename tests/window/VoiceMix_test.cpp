// The game's mix: voices summed at their volume and pitch, the music dipping under a slap, a
// limiter that keeps a pile of sounds under full scale, and the device that may not be there.
#include "platform/sdl/VoiceMix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/sdl/SdlMixer.h"
#include "platform/sdl/SoundBank.h"

namespace {

using platform::sdl::MixSound;
using platform::sdl::VoiceMix;
constexpr int kRate = platform::sdl::kGameSampleRate;

std::size_t at(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

// The mix as the device takes it, in blocks of 1024 stereo frames; the left channel of each.
std::vector<float> run(VoiceMix& mix, double seconds) {
  std::vector<std::int16_t> block(2048);
  std::vector<float> left;
  while (left.size() < at(seconds)) {
    mix.mix(block, 2);
    for (std::size_t i = 0; i < block.size(); i += 2) {
      EXPECT_EQ(block[i], block[i + 1]);
      left.push_back(static_cast<float>(block[i]) / 32767.0f);
    }
  }
  return left;
}

double peakOf(const std::vector<float>& s, std::size_t from, std::size_t to) {
  double most = 0.0;
  for (std::size_t i = from; i < std::min(to, s.size()); ++i)
    most = std::max(most, static_cast<double>(std::abs(s[i])));
  return most;
}

using Pcm = std::vector<std::int16_t>;

const Pcm& slap() {
  static const Pcm s =
      platform::sdl::pcmOf(platform::sdl::bankSamples(*platform::sdl::findBankSound("slap"), kRate));
  return s;
}

TEST(VoiceMix, HoldsEightSlapsLandingTogetherUnderTheCeilingAndLetsOneThroughUnchanged) {
  const MixSound sound{slap()};
  VoiceMix mix(kRate);
  for (int i = 0; i < 8; ++i) ASSERT_GE(mix.start(sound, 1.0f, false), 0);
  const std::vector<float> pile = run(mix, 1.0);
  EXPECT_LE(peakOf(pile, 0, pile.size()), VoiceMix::kCeiling + 1.0 / 32767);
  EXPECT_GT(peakOf(pile, 0, pile.size()), VoiceMix::kCeiling - 0.01) << "the limiter let the level sink";
  mix.start(sound, 1.0f, false);
  const std::vector<float> lone = run(mix, 0.3);
  for (std::size_t i = 0; i < slap().size(); ++i) ASSERT_NEAR(lone[i], slap()[i] / 32767.0, 1e-3) << i;
}

TEST(VoiceMix, TheMusicDipsWhileADuckingSoundPlaysAndComesBackAfter) {
  const Pcm hum(at(1.0), 3277);  // 0.1 of full scale
  const MixSound music{hum, true, false}, plain{slap(), false, false}, ducking{slap(), false, true};
  VoiceMix mix(kRate);
  mix.start(music, 1.0f, true);
  run(mix, 0.2);
  EXPECT_FLOAT_EQ(mix.musicGain(), 1.0f);
  mix.start(plain, 1.0f, false);
  run(mix, 0.1);
  EXPECT_FLOAT_EQ(mix.musicGain(), 1.0f) << "a whoosh or a click leaves the music be";
  mix.start(ducking, 1.0f, false);
  run(mix, 0.2);
  EXPECT_LT(mix.musicGain(), VoiceMix::kMusicDuck + 0.05f);
  run(mix, 2.0);
  EXPECT_GT(mix.musicGain(), 0.98f);
}

TEST(VoiceMix, VoicesStopAreTurnedAndEndInTheirTime) {
  const Pcm tone(at(0.5), 8192);  // a quarter of full scale
  const MixSound sound{tone};
  VoiceMix mix(kRate);
  const int voice = mix.start(sound, 1.0f, false);
  EXPECT_TRUE(mix.isPlaying(voice));
  mix.setVolume(voice, 0.5f);
  EXPECT_NEAR(run(mix, 0.1)[100], 0.125, 1e-3);
  mix.setPitch(voice, 2.0f);  // the rest of the half second in half the time
  run(mix, 0.25);
  EXPECT_FALSE(mix.isPlaying(voice));

  const int looped = mix.start(sound, 1.0f, true);
  run(mix, 1.2);
  EXPECT_TRUE(mix.isPlaying(looped));
  mix.stop(looped);
  EXPECT_FALSE(mix.isPlaying(looped));
  EXPECT_EQ(peakOf(run(mix, 0.1), 0, at(0.1)), 0.0);
  mix.stop(voice);  // a stale id reaches nothing
  EXPECT_FALSE(mix.isPlaying(-1));

  std::vector<int> voices;
  for (int i = 0; i < VoiceMix::kVoices; ++i) voices.push_back(mix.start(sound, 1.0f, true));
  EXPECT_TRUE(std::all_of(voices.begin(), voices.end(), [](int v) { return v >= 0; }));
  EXPECT_EQ(mix.start(sound, 1.0f, false), -1) << "every voice busy";
  EXPECT_EQ(std::count(voices.begin(), voices.end(), looped), 0) << "an id is never given twice";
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
      const int voice = mixer.play({"slap", 0.22f}, 1.0f, false);
      EXPECT_EQ(voice >= 0, c.opens);
      EXPECT_EQ(mixer.isPlaying(voice), c.opens);
      mixer.setVolume(voice, 0.5f);
      mixer.setPitch(voice, 1.5f);
      mixer.stop(voice);
      EXPECT_FALSE(mixer.isPlaying(voice));
      EXPECT_EQ(mixer.play({"music_duel", 30.48f}, 1.0f, true) >= 0, c.opens);
      EXPECT_EQ(mixer.play({"crowd_gasp", 1.0f}, 1.0f, false) >= 0, c.opens);  // its family made now
      EXPECT_EQ(mixer.play({"applause", 3.0f}, 1.0f, false) >= 0, c.opens);    // and already there
      EXPECT_EQ(mixer.play({"no_such_sound", 1.0f}, 1.0f, false), -1);
    }
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
