// Audio sources' playback actions, heard through the silent mixer's voices and log.
#include "engine/Audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SilentMixer.h"
#include "engine/Time.h"
#include "support/TestScene.h"
#include "support/TestServices.h"

namespace {

using engine::AudioSource;
using engine::SilentMixer;
using Names = std::vector<std::string>;

// Plays clips through a source in a running scene and reads the outcome from the silent mixer,
// which makes no sound but keeps track of voices. Each test builds its source with source(), calls
// playback actions and compares two views: log() keeps every start, including voices that have
// ended, while playing() lists only current ones. Steps of the engine move the voices' time on.
const engine::AudioClip kMusic{"mainmenu", 30.0f};
const engine::AudioClip kClick{"buttonClick", 0.5f};

class AudioTest : public ::testing::Test {
 protected:
  // A running scene holding one source with `clip` assigned.
  AudioSource& source(bool loop = true, bool playOnAwake = false) {
    // The fields are set inside the builder, before the scene runs, so playOnAwake is already in
    // place when the source is enabled.
    test::loadScene(engine, [&](engine::Scene& s) {
      auto& a = s.createObject("speaker").addComponent<AudioSource>();
      a.clip = &kMusic;
      a.loop = loop;
      a.playOnAwake = playOnAwake;
      built = &a;
    });
    return *built;
  }

  Names logged() const {
    Names names;
    for (const auto& p : mixer.log()) names.push_back(p.clip);
    return names;
  }

  test::TestServices services;  // ahead of the engine: the scene's teardown still stops voices on it
  SilentMixer& mixer = services.mixer();
  engine::Engine engine;
  AudioSource* built = nullptr;
};

TEST_F(AudioTest, PlayOnceMixesOverTheAssignedClipWithoutReplacingIt) {
  AudioSource& a = source();
  a.play();
  a.playOneShot(kClick);
  a.playOneShot(kClick);  // two quick clicks overlap
  EXPECT_EQ(a.clip, &kMusic);
  EXPECT_TRUE(a.isPlaying());
  EXPECT_EQ(mixer.playing(), (Names{"mainmenu", "buttonClick", "buttonClick"}));
  EXPECT_EQ(mixer.log().front(), (SilentMixer::Played{"mainmenu", 1.0f, true}));
  // One-shots do not loop even though the source has loop set.
  EXPECT_EQ(mixer.log().back(), (SilentMixer::Played{"buttonClick", 1.0f, false}));
}

TEST_F(AudioTest, AssignAndPlayRestartsFromTheBeginning) {
  AudioSource& a = source();
  a.play();
  a.play();
  // Two starts are logged but one voice plays, so the second play stopped the first.
  EXPECT_EQ(logged(), (Names{"mainmenu", "mainmenu"}));
  EXPECT_EQ(mixer.playing(), (Names{"mainmenu"}));
}

TEST_F(AudioTest, StopEndsTheAssignedClipButNotOneShots) {
  AudioSource& a = source();
  a.play();
  a.playOneShot(kClick);
  a.stop();
  EXPECT_FALSE(a.isPlaying());
  EXPECT_EQ(mixer.playing(), (Names{"buttonClick"}));
}

TEST_F(AudioTest, AClipPlaysForItsLengthOfUnscaledTimeUnlessItLoops) {
  AudioSource& once = source(false);
  engine::Time::setTimeScale(0.0f);  // a paused game still hears its jingles end
  once.clip = &kClick;
  once.play();
  // The clip lasts 0.5 s, so it still plays after one step of 0.25 and has ended after two. The
  // later loop runs 2 s, four times its length.
  engine.step(0.25f);
  EXPECT_TRUE(once.isPlaying());
  engine.step(0.25f);
  EXPECT_FALSE(once.isPlaying());

  once.loop = true;
  once.play();
  for (int i = 0; i < 8; ++i) engine.step(0.25f);
  EXPECT_TRUE(once.isPlaying());
}

TEST_F(AudioTest, MuteSilencesCurrentAndLaterVoicesWhichStillPlay) {
  AudioSource& a = source();
  a.play();
  a.playOneShot(kClick);
  a.setMute(true);
  a.playOneShot(kClick);
  EXPECT_TRUE(a.isPlaying());
  EXPECT_EQ(mixer.playing().size(), 3u);
  // Voices are numbered in order of starting, so 2 is the click begun while muted.
  for (int voice = 0; voice < 3; ++voice) EXPECT_FLOAT_EQ(mixer.volumeOf(voice), 0.0f) << voice;
  EXPECT_FLOAT_EQ(mixer.log().back().volume, 0.0f);

  // Changed while muted; unmuting then gives the new volume to the voice already playing.
  a.volume = 0.5f;
  a.setMute(false);
  EXPECT_FLOAT_EQ(mixer.volumeOf(0), 0.5f);
}

TEST_F(AudioTest, AnAccentScalesTheNextStartOfItsClipOnlyAndOnlyForASecond) {
  AudioSource& a = source();
  a.volume = 0.8f;
  mixer.accent(kClick, 0.5f);
  a.play();  // another clip takes nothing of it
  a.playOneShot(kClick);
  a.playOneShot(kClick);  // and it is taken once
  mixer.accent(kClick, 0.5f);
  for (int i = 0; i < 5; ++i) engine.step(0.25f);
  a.playOneShot(kClick);  // a second and more later it is gone
  std::vector<float> volumes;
  for (const auto& p : mixer.log()) volumes.push_back(p.volume);
  EXPECT_EQ(volumes, (std::vector<float>{0.8f, 0.4f, 0.8f, 0.8f}));
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenTheSourceIsEnabled) {
  AudioSource& a = source(true, true);
  // This first start comes from loading the scene, with no call to play.
  EXPECT_EQ(logged(), (Names{"mainmenu"}));
  a.setEnabled(false);
  a.setEnabled(true);
  EXPECT_EQ(logged(), (Names{"mainmenu", "mainmenu"}));
  EXPECT_TRUE(a.isPlaying());
}

TEST_F(AudioTest, NoPlayOnAwakeStaysSilent) {
  source(true, false);
  EXPECT_TRUE(mixer.log().empty());
}

TEST_F(AudioTest, DisablingStopsEveryVoiceAndADisabledSourceStaysSilent) {
  AudioSource& a = source();
  a.play();
  a.playOneShot(kClick);
  a.gameObject().setActive(false);
  EXPECT_TRUE(mixer.playing().empty());

  a.play();
  a.playOneShot(kClick);
  EXPECT_TRUE(mixer.playing().empty());
  // The log still holds only the first two starts, so calls on a disabled source are dropped and
  // not merely muted.
  EXPECT_EQ(mixer.log().size(), 2u);
}

TEST_F(AudioTest, RemovingTheSourceStopsItsVoices) {
  AudioSource& a = source();
  a.play();
  a.playOneShot(kClick);
  engine.scene()->destroy(a.gameObject());
  // Checked after a step, so the voices need not stop inside destroy itself.
  engine.step(1.0f / 60.0f);
  EXPECT_TRUE(mixer.playing().empty());
}

TEST_F(AudioTest, ClearForgetsTheLogAndEveryVoice) {
  AudioSource& a = source();
  a.play();
  mixer.clear();
  EXPECT_TRUE(mixer.log().empty());
  // The source was not told of the clear, so its answer follows the mixer's voices.
  EXPECT_FALSE(a.isPlaying());
}

// The headless game's mixer lasts as long as the process: of a long run's sounds it keeps none
// that have ended.
TEST_F(AudioTest, TheGamesOwnMixerKeepsNoLog) {
  SilentMixer own;
  for (int frame = 0; frame < 600; ++frame) {
    own.play(kClick, 1.0f, false);
    engine.step(1.0f / 60.0f);
  }
  EXPECT_TRUE(own.log().empty());
  EXPECT_NEAR(static_cast<double>(own.playing().size()), 30.0, 1.0) << "the clicks of the last half second";
}

}  // namespace
