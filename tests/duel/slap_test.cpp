// The opponent fighter: which opponent hits how hard, the player's health and its knock-out
// check, the reaction to each of the player's slaps, and the opponent's own knock-out.
#include "duel/slap.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "DuelFixture.h"
#include "engine/Reflection.h"
#include "support/CaseName.h"

namespace {

using test::DuelFixture;

class SlapTest : public DuelFixture {
 protected:
  void SetUp() override {
    DuelFixture::SetUp();
    engine::TypeRegistry::instance().add<PlayerScript>();
    engine::TypeRegistry::instance().add<slap>();
  }
  float playerHealth() const { return opponent_->CurrentHealth; }
  // As the opponent's slap clip does at its hit moment.
  void hit() { engine::BoundCall(*opponent_, "Damage")(); }
};

// ---- Which opponent this is, by tag or by name.

struct OpponentCase {
  const char* tag;
  const char* name;
  float opponentHandPower;
  float damage;
  const char* textAtOnce;  // the health text right after the hit event
  const char* textAfterStep;
};

std::ostream& operator<<(std::ostream& out, const OpponentCase& c) {
  return out << "tag=" << c.tag << " name=" << c.name << " opponentHandPower=" << c.opponentHandPower;
}

class OpponentDamageTest : public SlapTest, public ::testing::WithParamInterface<OpponentCase> {};

TEST_P(OpponentDamageTest, OneHitTakesTheOpponentsAmount) {
  const OpponentCase& c = GetParam();
  store().setFloat(keys::opponentHandPower, c.opponentHandPower);
  startDuel(c.tag, c.name);
  match_->opponentHandPower = 999.0f;  // the store's value counts, not the controller's copy
  hit();
  EXPECT_FLOAT_EQ(playerHealth(), 100.0f - c.damage);
  EXPECT_EQ(playerHealthText_->text, c.textAtOnce);
  step();
  EXPECT_EQ(playerHealthText_->text, c.textAfterStep);
}

// Only the "Enemy" row shows its hit at once; the fixed amounts show in the next late-frame step.
INSTANTIATE_TEST_SUITE_P(
    EveryOpponent, OpponentDamageTest,
    ::testing::Values(OpponentCase{"Enemy", "Opponent1", 0, 20, "80", "80"},
                      OpponentCase{"Enemy", "Opponent2", 40, 60, "40", "40"},
                      OpponentCase{"Enemy1", "Opponent3", 0, 60, "100", "40"},
                      OpponentCase{"Enemy2", "Opponent4", 0, 80, "100", "20"},
                      OpponentCase{"Enemy3", "Opponent5", 0, 100, "100", "0"},
                      OpponentCase{"Untagged", "Enemy4", 0, 110, "100", "0"},
                      OpponentCase{"Untagged", "Enemy5", 0, 112, "100", "0"},
                      // Every matching row counts; a tag that names no opponent deals nothing.
                      OpponentCase{"Enemy1", "Enemy4", 0, 170, "100", "0"},
                      OpponentCase{"Enemy", "Enemy5", 0, 132, "80", "0"},
                      OpponentCase{"Untagged", "Opponent", 0, 0, "100", "100"},
                      OpponentCase{"Enemy4", "Enemy", 0, 0, "100", "100"}),
    test::caseName);

// ---- The player's health and the fail check.

TEST_F(SlapTest, BoughtHealthRaisesTheStartAndTheBar) {
  store().setFloat(keys::healthPower, 30.0f);
  startDuel("Untagged", "Enemy5");
  EXPECT_FLOAT_EQ(playerHealth(), 130.0f);
  EXPECT_FLOAT_EQ(playerHealthBar_->maxValue(), 130.0f);
  EXPECT_FLOAT_EQ(playerHealthBar_->value(), 130.0f);
  EXPECT_EQ(playerHealthText_->text, "130");
  hit();
  step();
  EXPECT_EQ(playerHealthText_->text, "18");
  EXPECT_FLOAT_EQ(playerHealthBar_->value(), 18.0f);
  EXPECT_FALSE(player_->KO);
}

TEST_F(SlapTest, TextNeverGoesNegativeAndTheLossIsBookedOnce) {
  startDuel("Enemy1");
  player_->score = 5;
  hit();
  step();
  EXPECT_EQ(playerHealthText_->text, "40");
  EXPECT_FALSE(player_->KO);
  hit();
  step();
  EXPECT_FLOAT_EQ(playerHealth(), -20.0f);
  EXPECT_EQ(playerHealthText_->text, "0");
  EXPECT_TRUE(player_->KO);
  EXPECT_TRUE(GameConstants::levelFailed);
  hit();
  run(0.3f);
  EXPECT_EQ(playerHealthText_->text, "0");
  EXPECT_EQ(store().getInt(keys::cash), 5);  // the match score, paid once
}

TEST_F(SlapTest, ReviveIsOfferedOnceWhenAVideoIsReady) {
  startDuel("Enemy3");
  match_->rewardedVideoLoaded = true;
  hit();  // 100 per hit: exactly 0 is a knock-out
  step(3);
  EXPECT_EQ(playerHealthText_->text, "0");
  EXPECT_TRUE(reviveDialog_->activeSelf());
  EXPECT_FALSE(GameConstants::levelFailed);  // a second fail check would have booked the loss
}

TEST_F(SlapTest, AfterAReviveAnyFixedHitKnocksOutAgain) {
  startDuel("Enemy1");
  opponent_->CurrentHealth = 10.0f;
  hit();
  step();
  EXPECT_TRUE(player_->KO);
}

// ---- Reacting to the player's slaps.

struct ReactionCase {
  const char* playerState;
  float delay;
};

std::ostream& operator<<(std::ostream& out, const ReactionCase& c) { return out << c.playerState; }

class ReactionTest : public SlapTest, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(ReactionTest, TakesTheSlapAfterItsDelayThenHandsTheTurnBack) {
  const ReactionCase& c = GetParam();
  startDuel();
  player_->Aim = true;
  player_->IKWeight = 0;
  playerBody_.animator->play(c.playerState);
  step();
  EXPECT_TRUE(opponent_->SlapPartiCleheck);
  run(c.delay - 0.02f);
  EXPECT_TRUE(opponentBody_.animator->isInState("Idle"));
  run(0.04f);
  EXPECT_TRUE(opponentBody_.animator->isInState("TakingSlap"));
  EXPECT_EQ(opponent_->IKWeight, 0);
  EXPECT_EQ(effectsAlive(), 1);
  EXPECT_EQ(hornsPlayed(), 1);
  EXPECT_TRUE(player_->Aim);
  run(0.62f);
  EXPECT_FALSE(player_->Aim);
  EXPECT_EQ(player_->IKWeight, 1);
}

INSTANTIATE_TEST_SUITE_P(EverySlap, ReactionTest,
                         ::testing::Values(ReactionCase{"Slap", 0.03f}, ReactionCase{"Slap1", 0.5f},
                                           ReactionCase{"Slap2", 0.53f}),
                         test::caseName);

TEST_F(SlapTest, PlayersHandsStayOffTheTableOnceTheGameIsOver) {
  startDuel();
  player_->IKWeight = 0;
  playerBody_.animator->play("Slap");
  step();
  GameConstants::isGameOver = true;
  run(0.8f);
  EXPECT_EQ(player_->IKWeight, 0);
}

struct VibrationCase {
  int setting;
  int vibrations;
};

std::ostream& operator<<(std::ostream& out, const VibrationCase& c) {
  return out << "viberation=" << c.setting;
}

class VibrationTest : public SlapTest, public ::testing::WithParamInterface<VibrationCase> {};

TEST_P(VibrationTest, EffectBuzzesOnlyWhenVibrationIsOn) {
  store().setInt(keys::viberation, GetParam().setting);
  startDuel();
  opponent_->SlapParticle();
  EXPECT_EQ(services_.device().vibrations(), GetParam().vibrations);
  EXPECT_EQ(effectsAlive(), 1);
  run(1.9f);
  EXPECT_EQ(effectsAlive(), 1);
  run(0.2f);
  EXPECT_EQ(effectsAlive(), 0);
}

INSTANTIATE_TEST_SUITE_P(Settings, VibrationTest,
                         ::testing::Values(VibrationCase{1, 1}, VibrationCase{0, 0}, VibrationCase{2, 0}),
                         test::caseName);

// ---- The opponent's knock-out.

TEST_F(SlapTest, KnockedOutOpponentFallsOnEveryFrameOfTheSlapAndThePlayerCelebrates) {
  startDuel();
  player_->KO = true;
  player_->Aim = true;
  playerBody_.animator->play("Slap1");
  step();
  run(0.5f);
  EXPECT_EQ(logCount("Enemy"), 0);
  EXPECT_FALSE(isRagdoll(opponentBody_));
  run(0.05f);
  EXPECT_TRUE(isRagdoll(opponentBody_));
  EXPECT_FALSE(player_->Aim);
  EXPECT_EQ(opponent_->IKWeight, 0);
  EXPECT_TRUE(playerBody_.animator->isInState("Victory"));
  // One sequence started on each late step of "Slap1": each falls in turn, one effect in all.
  run(0.1f);
  EXPECT_GT(logCount("Enemy"), 1);
  EXPECT_EQ(effectsAlive(), 1);
}

TEST_F(SlapTest, OpponentHandsRestOnItsTablePoints) {
  startDuel();
  step();
  const engine::Vec3 point = match_->opponentTableHandPostion[0]->transform().position();
  const float resting = engine::distance(opponentBody_.bone(engine::HumanBone::RightHand)->position(), point);
  opponent_->IKWeight = 0;
  step();
  const float free = engine::distance(opponentBody_.bone(engine::HumanBone::RightHand)->position(), point);
  EXPECT_LT(resting, free);
}

}  // namespace
