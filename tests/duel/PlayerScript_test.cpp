// The player fighter: how a release is classified, what it does to the opponent's health, when
// the win is reported, and how the player takes the opponent's slap.
#include "duel/PlayerScript.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "DuelFixture.h"
#include "engine/Reflection.h"
#include "support/CaseName.h"

namespace {

using test::DuelFixture;

constexpr float kMedPower = 0.5f;  // a band whose damage tells the accuracy bands apart
constexpr float kGoodX = 0.0f;

class PlayerScriptTest : public DuelFixture {
 protected:
  // The base builds the duel's surroundings first. The two types are registered because the tests
  // below call the fighter's operations by name through BoundCall.
  void SetUp() override {
    DuelFixture::SetUp();
    engine::TypeRegistry::instance().add<PlayerScript>();
    engine::TypeRegistry::instance().add<slap>();
  }
  // The player's script keeps the opponent's health, so damage dealt by the player is read from
  // the player and not from the opponent.
  float enemyHealth() const { return player_->CurrentHealth; }
  // A slap is drawn at random from three states, so a test that only asks whether one was played
  // has to accept all three.
  bool slapping() const {
    return playerBody_.animator->isInState("Slap") || playerBody_.animator->isInState("Slap1") ||
           playerBody_.animator->isInState("Slap2");
  }
};

// ---- Accuracy bands: the limits are strict, and the Good window is not centred on 0.

struct AccuracyCase {
  float x;
  int points;
  const char* line;
  float damage;  // with Med power
};

// GoogleTest prints a failing parameter with this operator. Without it the struct would be shown
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const AccuracyCase& c) { return out << "x=" << c.x; }

class AccuracyBandTest : public PlayerScriptTest, public ::testing::WithParamInterface<AccuracyCase> {};

TEST_P(AccuracyBandTest, ReleaseScoresAndDamagesByBand) {
  const AccuracyCase& c = GetParam();
  startDuel();
  release(c.x, kMedPower);
  EXPECT_EQ(player_->score, c.points);
  EXPECT_EQ(logCount(c.line), 1);
  EXPECT_FLOAT_EQ(enemyHealth(), 100.0f - c.damage);
}

INSTANTIATE_TEST_SUITE_P(Limits, AccuracyBandTest,
                         ::testing::Values(AccuracyCase{32.0f, 15, "Meh Accuracy", 12},
                                           AccuracyCase{31.9f, 25, "Good Accuracy", 25},
                                           AccuracyCase{-46.0f, 15, "Meh Accuracy", 12},
                                           AccuracyCase{-45.9f, 25, "Good Accuracy", 25},
                                           AccuracyCase{120.0f, 15, "Meh Accuracy", 12},
                                           AccuracyCase{120.1f, 10, "Poor Accuracy", 10},
                                           AccuracyCase{-136.0f, 15, "Meh Accuracy", 12},
                                           AccuracyCase{-136.1f, 10, "Poor Accuracy", 10}),
                         test::caseName);

// ---- Power bands: the limits themselves belong to no band.

struct PowerCase {
  float power;
  const char* line;  // nullptr: no band
  int message;       // index into powerMessages_, -1 for none
  float damage;      // with Good accuracy
};

std::ostream& operator<<(std::ostream& out, const PowerCase& c) { return out << "power=" << c.power; }

class PowerBandTest : public PlayerScriptTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(PowerBandTest, BandDecidesSlapDamageAndMessage) {
  const PowerCase& c = GetParam();
  startDuel();
  release(kGoodX, c.power);
  EXPECT_TRUE(player_->Aim);
  EXPECT_EQ(player_->score, 25);  // accuracy counts even without a band
  EXPECT_FLOAT_EQ(enemyHealth(), 100.0f - c.damage);
  EXPECT_EQ(slapping(), c.line != nullptr);
  for (const char* line : {"Low", "Med", "High", "Ultra"}) {
    // The null check must come first, as building a string from a null pointer is undefined. For a
    // case without a band it makes every expected count 0.
    EXPECT_EQ(logCount(line), c.line && std::string(c.line) == line ? 1 : 0) << line;
  }
  // A message of -1 equals no index, so all four messages must then stay hidden.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(powerMessages_[i]->activeSelf(), i == c.message) << i;
}

INSTANTIATE_TEST_SUITE_P(Limits, PowerBandTest,
                         ::testing::Values(PowerCase{0.0f, "Low", 0, 18}, PowerCase{0.39f, "Low", 0, 18},
                                           PowerCase{0.4f, nullptr, -1, 0}, PowerCase{0.5f, "Med", 1, 25},
                                           PowerCase{0.6f, nullptr, -1, 0}, PowerCase{0.7f, "High", 2, 25},
                                           PowerCase{0.8f, nullptr, -1, 0}, PowerCase{1.0f, "Ultra", 3, 35}),
                         test::caseName);

// ---- Damage table: every power band against every accuracy band, with and without bought power.

struct DamageCase {
  float power;
  float x;
  float handPower;
  float damage;
};

std::ostream& operator<<(std::ostream& out, const DamageCase& c) {
  return out << "power=" << c.power << " x=" << c.x << " handPower=" << c.handPower;
}

class DamageTableTest : public PlayerScriptTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageTableTest, OneReleaseTakesHandPowerPlusTheCell) {
  const DamageCase& c = GetParam();
  startDuel();
  // Set after the start, because the controller's start loads the stored bonus into this field.
  match_->handPower = c.handPower;
  release(c.x, c.power);
  EXPECT_FLOAT_EQ(enemyHealth(), 100.0f - c.damage);
  // The text shows the bonus plus 35, the highest cell of the table, and not the damage of this
  // release. With a bonus of 20 it reads 55 even for a Poor release that takes 30.
  EXPECT_EQ(player_->accuracyValue->text, engine::toText(c.handPower + 35.0f));
}

std::vector<DamageCase> damageCases() {
  const float powers[] = {0.2f, 0.5f, 0.7f, 0.9f};  // Low, Med, High, Ultra
  const float xs[] = {0.0f, 60.0f, 130.0f};         // Good, Meh, Poor
  // Rows are the power bands and columns the accuracy bands, in the order of the two lists above.
  // Poor accuracy takes 10 at any power.
  const float cells[4][3] = {{18, 13, 10}, {25, 12, 10}, {25, 15, 10}, {35, 25, 10}};
  std::vector<DamageCase> cases;
  for (float handPower : {0.0f, 20.0f}) {
    for (int p = 0; p < 4; ++p) {
      // Gives 2 x 4 x 3 = 24 cases. The bonus is added flat, so Low with Good takes 18 or 38. The
      // largest sum is 55, so no single release knocks the opponent out.
      for (int a = 0; a < 3; ++a) cases.push_back({powers[p], xs[a], handPower, handPower + cells[p][a]});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(AllCells, DamageTableTest, ::testing::ValuesIn(damageCases()), test::caseName);

// ---- The opponent's health and the win.

TEST_F(PlayerScriptTest, OpponentStartsWithItsGrowthAndTheBarFollows) {
  startDuel();
  match_->opponentHealth = 0.0f;
  EXPECT_FLOAT_EQ(enemyHealthBar_->maxValue(), 100.0f);
  EXPECT_EQ(enemyHealthText_->text, "100");
  // Ultra with Good takes 35, which leaves 65 of the 100.
  release(kGoodX, 1.0f);
  EXPECT_FLOAT_EQ(enemyHealthBar_->value(), 65.0f);
  EXPECT_EQ(enemyHealthText_->text, "65");
}

TEST_F(PlayerScriptTest, KnockOutIsReportedOnceAndTheTextStopsAtZero) {
  startDuel();
  // Three times 35 is 105, so the health ends at -5. The text is held at zero while the value is
  // not.
  for (int i = 0; i < 3; ++i) release(kGoodX, 1.0f);
  EXPECT_FLOAT_EQ(enemyHealth(), -5.0f);
  EXPECT_EQ(enemyHealthText_->text, "0");
  EXPECT_TRUE(player_->KO);
  EXPECT_EQ(player_->IKWeight, 0);
  EXPECT_FALSE(GameConstants::isGameStarted);
  // Further releases still hurt, but the win is booked only once.
  GameConstants::isGameStarted = true;
  release(kGoodX, 1.0f);
  run(0.5f);
  EXPECT_EQ(enemyHealthText_->text, "0");
  EXPECT_EQ(logCount("dead"), 1);
  EXPECT_FLOAT_EQ(store().getFloat(keys::opponentHealth), 30.0f);
  EXPECT_EQ(GameConstants::levelNo, 2);
}

TEST_F(PlayerScriptTest, ExactlyZeroIsAKnockOut) {
  startDuel();
  match_->handPower = 65.0f;  // Ultra with Good: 100
  release(kGoodX, 1.0f);
  // The health lands on 0 and not below it, so the knock-out has to include zero.
  EXPECT_EQ(enemyHealthText_->text, "0");
  EXPECT_EQ(logCount("dead"), 1);
}

TEST_F(PlayerScriptTest, NoWinIsReportedOnceTheMatchHasEnded) {
  startDuel();
  // Has to follow startDuel(), which starts the match. The bonus of 100 makes the release take
  // 135, so the health alone would be enough for a win.
  GameConstants::isGameStarted = false;
  match_->handPower = 100.0f;
  release(kGoodX, 1.0f);
  EXPECT_FALSE(player_->KO);
  EXPECT_EQ(logCount("dead"), 0);
}

// ---- Aiming and the controls.

TEST_F(PlayerScriptTest, PressSweepsTheCursorAndReleaseFreezesIt) {
  startDuel();
  engine::BoundCall(*player_, "OnPointerDown")();
  EXPECT_TRUE(player_->AccuracyAnim->enabled());
  EXPECT_FLOAT_EQ(player_->AccuracyAnim->state("Accuracy")->speed, 1.2f);
  EXPECT_TRUE(player_->OnTrigger);
  engine::BoundCall(*player_, "OnPointerUp")();
  EXPECT_FALSE(player_->AccuracyAnim->enabled());
  EXPECT_FALSE(player_->OnTrigger);
}

TEST_F(PlayerScriptTest, SliderScrubsThePowerCursor) {
  startDuel();
  power_->setValue(0.25f);
  engine::BoundCall(*player_, "SliderOnValueChange")();
  EXPECT_FLOAT_EQ(player_->Slap->state("Cursor")->normalizedTime(), 0.25f);
  // Ten frames pass without input. Moving the slider places the cursor but must not set its clip
  // playing.
  step(10);  // the cursor does not run on by itself
  EXPECT_FLOAT_EQ(player_->Slap->state("Cursor")->normalizedTime(), 0.25f);
}

TEST_F(PlayerScriptTest, PowerReturnsToZeroThreeSecondsAfterTheRelease) {
  startDuel();
  // 0.4 is a band limit, so no slap or damage mixes with the reset. The checks at 2.8 and 3.1
  // seconds lie on either side of the three-second wait.
  release(kGoodX, 0.4f);
  run(2.8f);
  EXPECT_FLOAT_EQ(power_->value(), 0.4f);
  run(0.3f);
  EXPECT_FLOAT_EQ(power_->value(), 0.0f);
}

TEST_F(PlayerScriptTest, IdleShowsTheControlsAtTheSpawnPointWithTheHandOnItsTarget) {
  startDuel();
  // Controls hidden and body moved away: one idle frame has to put both right, so neither can pass
  // by having been correct already.
  controls_->setActive(false);
  playerBody_.root->transform().setPosition({3.0f, 0.0f, 3.0f});
  step();
  EXPECT_TRUE(controls_->activeSelf());
  EXPECT_TRUE(player_->AccuracyUI->activeSelf());
  EXPECT_EQ(playerBody_.root->transform().position(), spawnPoint_->transform().position());
  EXPECT_EQ(player_->IKPoints.rightHand, &handTarget_->transform());
  release(kGoodX, 1.0f);
  EXPECT_EQ(player_->IKPoints.rightHand, nullptr);  // the slap takes the hand away
}

TEST_F(PlayerScriptTest, EachSlapIsDrawnAboutAThirdOfTheTime) {
  startDuel();
  opponent_->CurrentHealth = 1000.0f;  // its slaps back must not end the match meanwhile
  int drawn[3] = {};
  for (int i = 0; i < 300; ++i) {
    // Called directly, without a press or a release, so every round makes one draw.
    player_->PowerChecker();
    step();  // the play takes effect at the animation step
    // Whatever is neither Slap nor Slap1 counts as the third slap.
    drawn[playerBody_.animator->isInState("Slap")    ? 0
          : playerBody_.animator->isInState("Slap1") ? 1
                                                     : 2] += 1;
    // Each slap takes health from the opponent. Refilling it keeps the knock-out from ending the
    // match partway through the 300 rounds.
    player_->CurrentHealth = 100.0f;
  }
  // An even draw gives about 100 each with a standard deviation near 8, so 60 lies almost five
  // deviations below and chance alone should not reach it.
  for (int n : drawn) EXPECT_GT(n, 60);
}

// ---- Taking the opponent's slap, and the player's knock-out.

TEST_F(PlayerScriptTest, OpponentSlapIsTakenOnceWithItsEffect) {
  startDuel();
  // The opponent's animation is set by hand; the player reacts to the state it sees there.
  opponentBody_.animator->play("Slap");
  step();
  EXPECT_TRUE(player_->SlapPartiCleheck);
  // The reaction must come between 0.1 and 0.15 seconds after the slap is noticed, while the guard
  // flag is up from the first frame.
  run(0.1f);
  EXPECT_FALSE(playerBody_.animator->isInState("TakingSlap"));
  run(0.05f);
  EXPECT_TRUE(playerBody_.animator->isInState("TakingSlap"));
  EXPECT_EQ(player_->IKWeight, 0);
  EXPECT_EQ(effectsAlive(), 1);
  EXPECT_EQ(hornsPlayed(), 1);
  // Lowered by hand, so the 1 below must have been put back by the player's reaction.
  opponent_->IKWeight = 0;
  run(0.65f);
  EXPECT_EQ(opponent_->IKWeight, 1);  // its hands go back to the table
  EXPECT_EQ(effectsAlive(), 1);       // one reaction while the guard holds
  // About 3.3 seconds after the slap the guard is down again and the effect is gone, so a new slap
  // can be taken.
  run(2.5f);
  EXPECT_FALSE(player_->SlapPartiCleheck);
  EXPECT_EQ(effectsAlive(), 0);
}

TEST_F(PlayerScriptTest, SlapEffectStaysWhereItAppeared) {
  startDuel();
  player_->SlapParticle();
  engine::GameObject* effect = objectNamed("SlapEffect");
  // Stops the test when no effect was made, since the pointer is used right after.
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform().parent(), nullptr);
  const engine::Vec3 where = effect->transform().position();
  EXPECT_LT(engine::distance(where, player_->headIK->transform().position()), 1e-4f);
  // The effect has no parent, so moving the fighter two units must not carry it along.
  playerBody_.root->transform().setPosition({2.0f, 0.0f, 0.0f});
  EXPECT_EQ(effect->transform().position(), where);
}

TEST_F(PlayerScriptTest, KnockedOutPlayerFallsAndTheOpponentCelebrates) {
  startDuel();
  player_->KO = true;
  player_->Aim = true;
  opponentBody_.animator->play("Slap");
  // Two separate steps fix the timing: after the first the body still stands, after the second it
  // has fallen and the opponent celebrates.
  step();
  EXPECT_FALSE(isRagdoll(playerBody_));
  step();
  EXPECT_TRUE(isRagdoll(playerBody_));
  EXPECT_EQ(opponent_->IKWeight, 0);
  EXPECT_FALSE(player_->Aim);
  EXPECT_TRUE(opponentBody_.animator->isInState("Victory"));
  EXPECT_EQ(effectsAlive(), 1);
}

TEST_F(PlayerScriptTest, KnockedOutRightHandNoLongerFollowsItsTarget) {
  startDuel();
  // One frame lets the hand reach for its target, which gives the distance to compare with.
  step();
  const engine::Vec3 target = handTarget_->transform().position();
  const float reaching = engine::distance(playerBody_.bone(engine::HumanBone::RightHand)->position(), target);
  player_->KO = true;
  // With no weight the hand falls back to its animated pose, which lies further from the target.
  // Only the two distances are compared, so the test does not depend on exact bone positions.
  player_->IKWeight = 0;
  step();
  const float resting = engine::distance(playerBody_.bone(engine::HumanBone::RightHand)->position(), target);
  EXPECT_LT(reaching, resting);
}

}  // namespace
