// The winning slap in a duel as the scenes build it. Both fighters look at each other in their
// late-frame steps; the player's must come first, so the damage and the knock-out flag are set
// before the opponent looks at the player's slap: the opponent falls with its hit effect and never
// starts a taking-slap reaction.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "platform/TempStore.h"
#include "scenes/registry/GameTypes.h"
#include "scenes/registry/SceneList.h"
#include "support/TraceRecorder.h"

namespace {

struct SlapCase {
  const char* state;
  int draw;  // the slap the release draws
  float knockOutDelay;
};

std::ostream& operator<<(std::ostream& out, const SlapCase& c) { return out << c.state; }

class WinningSlap : public ::testing::TestWithParam<SlapCase> {
 protected:
  void SetUp() override {
    registerGameTypes();
    session_ =
        std::make_unique<app::GameSession>(app::SessionOptions{store_.file(), scenes::gameScenes(), 3});
    session_->engine().scenes().loadScene("GamePlay");
    run(30);
    match_ = scene().find("GamePlayScript")->getComponent<GamePlay_Script>();
  }
  void TearDown() override { session_.reset(); }

  engine::Scene& scene() { return *session_->engine().scene(); }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame_;
      const std::size_t before = trace_.lines().size();
      session_->frame();
      for (std::size_t n = before; n < trace_.lines().size(); ++n) {
        const std::string& line = trace_.lines()[n];
        if (line == "log: dead") deadAt_ = frame_;
        if (line == "log: Enemy" && enemyAt_ < 0) enemyAt_ = frame_;
      }
      opponentTookASlap_ = opponentTookASlap_ || (opponent_ && opponent_->isInState("TakingSlap"));
      if (released_ && hitEffectAt_ < 0 && hitEffects() > 0) hitEffectAt_ = frame_;
    }
  }
  int hitEffects() {
    int found = 0;
    for (engine::GameObject* object : scene().allObjects()) found += object->name() == "SlapHit";
    return found;
  }

  // A Good Ultra release whose random draw picks `draw`, against an opponent one point from out.
  void releaseTheWinningSlap(int draw) {
    PlayerScript& player = *match_->Plyrscript;
    opponent_ = player.Opponent->getComponent<engine::Animator>();
    player.CurrentHealth = 1.0f;
    player.Accuracy->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    player.Power->setValue(0.9f);
    std::uint64_t seed = 1;
    for (;; ++seed) {
      engine::Random::seed(seed);
      if (engine::Random::range(0, 3) == draw) break;
    }
    engine::Random::seed(seed);
    match_->OnPointerUp();
    released_ = true;
  }

  platform::TempStore store_;
  test::TraceRecorder trace_;
  std::unique_ptr<app::GameSession> session_;
  GamePlay_Script* match_ = nullptr;
  engine::Animator* opponent_ = nullptr;
  bool released_ = false;
  int frame_ = 0;
  int deadAt_ = -1;
  int enemyAt_ = -1;
  int hitEffectAt_ = -1;
  bool opponentTookASlap_ = false;
};

TEST_P(WinningSlap, KnocksTheOpponentOutWithItsHitEffectAndNoReaction) {
  const SlapCase& c = GetParam();
  releaseTheWinningSlap(c.draw);
  const int releasedAt = frame_;
  run(90);
  ASSERT_TRUE(match_->Plyrscript->KO);
  // The damage lands in the first late-frame step after the release, and in that same step the
  // opponent sees the knock-out: its fall follows by its delay alone.
  EXPECT_EQ(deadAt_, releasedAt + 1);
  EXPECT_EQ(enemyAt_, deadAt_ + static_cast<int>(std::ceil(c.knockOutDelay * 60.0f - 0.01f)));
  EXPECT_EQ(hitEffectAt_, enemyAt_) << "the knock-out spawns the hit effect";
  EXPECT_FALSE(opponentTookASlap_);
}

INSTANTIATE_TEST_SUITE_P(EverySlap, WinningSlap,
                         ::testing::Values(SlapCase{"Slap", 0, 0.03f}, SlapCase{"Slap1", 1, 0.51f},
                                           SlapCase{"Slap2", 2, 0.53f}),
                         [](const auto& testInfo) { return std::string(testInfo.param.state); });

}  // namespace
