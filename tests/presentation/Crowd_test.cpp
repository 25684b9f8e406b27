// The crowd in a real duel, in every room: at least twenty spectators and a referee, none of them
// known to the physics, and a mood that follows the duel: idle, leaning in while the player aims,
// arms up over their heads when a slap lands, hands to their heads at a knock-out, clapping when the
// duel is won.
#include "presentation/Crowd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "duel/slap.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "engine/ui/Widget.h"
#include "scenes/duel/DuelScene.h"
#include "state/GameConstants.h"
#include "support/GameSessionTest.h"
#include "support/TestScene.h"

namespace {

using Mood = presentation::Crowd::Mood;

class CrowdInTheRoom : public test::GameSessionTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    openGame(5);
    session_->engine().scenes().loadScene(std::string(scenes::duelRooms()[GetParam()].sceneName));
    run(0.5f);
    match_ = test::all<GamePlay_Script>(scene()).front();
    player_ = match_->Plyrscript;
    ASSERT_NE(player_, nullptr);
    ASSERT_NE(player_->opponentScrip, nullptr);
    crowd_ = test::all<presentation::Crowd>(scene()).front();
  }

  // The spectators whose both hands are above the tops of their heads.
  int handsUp() const {
    int up = 0;
    for (const presentation::Crowd::Spectator& s : crowd_->crowd) {
      const float head = s.bones[presentation::Crowd::kHead]->position().y + 0.2f;
      const float left = s.bones[presentation::Crowd::kLeftLowerArm]->transformPoint({-0.25f, 0, 0}).y;
      const float right = s.bones[presentation::Crowd::kRightLowerArm]->transformPoint({0.25f, 0, 0}).y;
      up += left > head && right > head ? 1 : 0;
    }
    return up;
  }

  // A release at full power in the middle of the accuracy bar, after the aim was held.
  void release() {
    player_->Accuracy->gameObject().transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    player_->Power->setValue(1.0f);
    match_->OnPointerUp();
  }

  GamePlay_Script* match_ = nullptr;
  PlayerScript* player_ = nullptr;
  presentation::Crowd* crowd_ = nullptr;
};

TEST_P(CrowdInTheRoom, TwentySpectatorsAndAReferee_NoneOfThemInThePhysics) {
  ASSERT_GE(crowd_->crowd.size(), 21u);
  for (const engine::Collider* collider : test::all<engine::Collider>(scene())) {
    for (const engine::Transform* t = &collider->gameObject().transform(); t; t = t->parent()) {
      ASSERT_NE(&t->gameObject(), crowd_->spectators) << collider->gameObject().name() << " collides";
    }
  }
}

TEST_P(CrowdInTheRoom, TheMoodFollowsTheDuelAndCheersWithArmsUp) {
  EXPECT_EQ(crowd_->mood(), Mood::Idle);
  EXPECT_EQ(handsUp(), 0);
  match_->OnPointerDown();
  run(0.2f);
  EXPECT_EQ(crowd_->mood(), Mood::LeanIn);
  release();
  bool cheered = false;
  int mostUp = 0;
  for (float t = 0; t < 1.5f; t += app::GameSession::kFrameSeconds) {
    session_->frame();
    cheered = cheered || crowd_->mood() == Mood::Cheer;
    mostUp = std::max(mostUp, handsUp());
  }
  EXPECT_TRUE(cheered) << "a landed slap is cheered";
  EXPECT_GT(mostUp, static_cast<int>(crowd_->crowd.size()) * 3 / 4) << "with both arms up";
}

TEST_P(CrowdInTheRoom, AKnockOutIsGaspedAtAndTheWinClapped) {
  run(3.0f);
  player_->CurrentHealth = 1.0f;  // the opponent's: the next slap knocks out
  match_->OnPointerDown();
  release();
  bool gasped = false;
  for (float t = 0; t < 3.0f && !gasped; t += app::GameSession::kFrameSeconds) {
    session_->frame();
    gasped = crowd_->mood() == Mood::Gasp;
  }
  EXPECT_TRUE(gasped);
  bool clapped = false;
  for (float t = 0; t < 10.0f && !clapped; t += app::GameSession::kFrameSeconds) {
    session_->frame();
    clapped = crowd_->mood() == Mood::Clap;
  }
  EXPECT_TRUE(clapped) << "the duel is won";
  EXPECT_TRUE(GameConstants::levelComplete);
}

INSTANTIATE_TEST_SUITE_P(Rooms, CrowdInTheRoom, ::testing::Range(0, 3), [](const auto& room) {
  return std::string(scenes::duelRooms()[static_cast<std::size_t>(room.param)].sceneName);
});

}  // namespace
