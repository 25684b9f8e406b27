// The duel's crowd in a real duel: it murmurs from the start, cheers each landed slap as loudly as
// it hurt while the player's slap itself lands as hard, is muted with the other sounds when the sound
// setting is off, and never makes a trace line.
#include "presentation/CrowdSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "duel/GamePlay_Script.h"
#include "engine/SilentMixer.h"
#include "state/PrefsKeys.h"
#include "support/GameSessionTest.h"
#include "support/TestScene.h"
#include "support/TraceRecorder.h"

namespace {

using presentation::CrowdSounds;

class CrowdSoundsTest : public test::GameSessionTest {
 protected:
  void start(bool soundOn) {
    openGame(3, {.mixer = &mixer_});
    session_->store().setInt(keys::Sound, soundOn ? 1 : 0);
    session_->engine().scenes().loadScene("GamePlay");
    run(1.0f);
  }
  // The player's swing and the opponent's answer.
  void trade() {
    auto& match = *test::all<GamePlay_Script>(*session_->engine().scene()).front();
    match.OnPointerDown();
    run(0.4f);
    match.OnPointerUp();
    run(6.0f);
  }
  std::vector<engine::SilentMixer::Played> heard(const std::string& clip) const {
    std::vector<engine::SilentMixer::Played> found;
    for (const auto& played : mixer_.log()) {
      if (played.clip == clip) found.push_back(played);
    }
    return found;
  }

  engine::SilentMixer mixer_{engine::SilentMixer::Log::Kept};
};

TEST(CrowdSoundsGains, GrowWithTheDamageUpToTheMixesLevel) {
  EXPECT_LT(CrowdSounds::slapGain(5.0f), CrowdSounds::slapGain(20.0f));
  EXPECT_LT(CrowdSounds::cheerGain(5.0f), CrowdSounds::cheerGain(20.0f));
  EXPECT_GT(CrowdSounds::slapGain(0.0f), 0.4f) << "a graze is still heard";
  for (float huge : {40.0f, 400.0f}) {
    EXPECT_FLOAT_EQ(CrowdSounds::slapGain(huge), 1.0f);
    EXPECT_FLOAT_EQ(CrowdSounds::cheerGain(huge), 1.0f);
  }
}

TEST_F(CrowdSoundsTest, MurmursCheersEachLandedSlapAndLeavesNoTraceLine) {
  start(true);
  const auto murmur = heard("crowd_murmur");
  ASSERT_EQ(murmur.size(), 1u);
  EXPECT_TRUE(murmur.front().loop);
  EXPECT_EQ(heard("referee_whistle").size(), 1u) << "the referee whistles the duel in";
  test::TraceRecorder trace;
  mixer_.clear();
  trade();
  const auto cheers = heard("crowd_cheer"), slaps = heard("slap");
  ASSERT_GE(cheers.size(), 2u) << "the player's slap and the opponent's";
  EXPECT_EQ(heard("crowd_gasp").size(), heard("referee_whistle").size()) << "a whistle at each knock-out";
  ASSERT_GE(slaps.size(), 2u);
  // The player's slap deals its damage as it is let go, before it lands: it lands as hard. The
  // opponent's deals it after its sound has started, so that one lands at full strength.
  EXPECT_GT(slaps.front().volume, 0.5f);
  EXPECT_LT(slaps.front().volume, 1.0f) << "the player's first slap is no full one";
  EXPECT_FLOAT_EQ(slaps.back().volume, 1.0f);
  for (const auto& cheer : cheers) EXPECT_GT(cheer.volume, 0.0f);
  for (const std::string& sound : trace.textsOf("sound")) EXPECT_EQ(sound.find("crowd"), std::string::npos);
}

TEST_F(CrowdSoundsTest, TheSoundSettingMutesIt) {
  start(false);
  ASSERT_EQ(heard("crowd_murmur").size(), 1u);
  trade();
  ASSERT_FALSE(heard("crowd_cheer").empty());
  for (const char* clip : {"crowd_cheer", "slap"})
    for (const auto& played : heard(clip)) EXPECT_EQ(played.volume, 0.0f) << clip;
  const auto& crowd = *test::all<CrowdSounds>(*session_->engine().scene()).front();
  EXPECT_TRUE(crowd.murmur->mute());
  EXPECT_TRUE(crowd.reactions->mute());
}

}  // namespace
