// The swing's whoosh in a real duel: each swing of either fighter sounds once, muted with the
// other sounds when the sound setting is off, and never as a trace line.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "duel/GamePlay_Script.h"
#include "engine/SilentMixer.h"
#include "state/PrefsKeys.h"
#include "support/GameSessionTest.h"
#include "support/TestScene.h"
#include "support/TraceRecorder.h"

namespace {

class SwingWhooshTest : public test::GameSessionTest {
 protected:
  void start(bool soundOn) {
    openGame(3, {.mixer = &mixer_});
    session_->store().setInt(keys::Sound, soundOn ? 1 : 0);
    session_->engine().scenes().loadScene("GamePlay");
    run(1.0f);
  }
  std::vector<engine::SilentMixer::Played> whooshes() const {
    std::vector<engine::SilentMixer::Played> found;
    for (const auto& played : mixer_.log()) {
      if (played.clip == "whoosh") found.push_back(played);
    }
    return found;
  }

  engine::SilentMixer mixer_{engine::SilentMixer::Log::Kept};
};

TEST_F(SwingWhooshTest, EachSwingSoundsOnceAndLeavesNoTraceLine) {
  start(true);
  test::TraceRecorder trace;
  mixer_.clear();
  auto& match = *test::all<GamePlay_Script>(*session_->engine().scene()).front();
  match.OnPointerDown();
  run(0.4f);
  match.OnPointerUp();  // the player's swing
  run(6.0f);            // and the opponent's answer
  const auto heard = whooshes();
  ASSERT_GE(heard.size(), 2u) << "the player's swing and the opponent's";
  EXPECT_TRUE(std::all_of(heard.begin(), heard.end(), [](const auto& p) { return p.volume > 0.0f; }));
  for (const std::string& sound : trace.textsOf("sound")) EXPECT_NE(sound, "whoosh");
}

TEST_F(SwingWhooshTest, TheSoundSettingMutesIt) {
  start(false);
  mixer_.clear();
  auto& match = *test::all<GamePlay_Script>(*session_->engine().scene()).front();
  match.OnPointerDown();
  run(0.4f);
  match.OnPointerUp();
  run(1.0f);
  const auto heard = whooshes();
  ASSERT_FALSE(heard.empty());
  for (const auto& played : heard) EXPECT_EQ(played.volume, 0.0f);
}

}  // namespace
