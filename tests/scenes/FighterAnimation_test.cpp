// The fighters' controllers and clips as the duel reads them: the states and transitions the
// fighter behaviours test by name, the opponent's slap that hits by its own clip event, and
// clip timings that line up with the reaction delays of the fighters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/AnimationAssets.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "platform/physics/BulletWorld.h"
#include "scenes/kit/Assets.h"
#include "scenes/kit/Characters.h"
#include "support/TestScene.h"

namespace {

using engine::HumanBone;

constexpr float kFrame = 1.0f / 60.0f;

// What the fighters do with a slap state: where it starts, and how long after first seeing it
// the other fighter reacts and, at a knock-out, falls.
struct SlapState {
  const char* name;
  float startNormalizedTime;
  float reactionDelay;
  float knockOutDelay;
};
constexpr SlapState kPlayerSlaps[] = {{"Slap", 0.2916667f, 0.03f, 0.03f},
                                      {"Slap1", 0.2916667f, 0.5f, 0.51f},
                                      {"Slap2", 0.1666667f, 0.53f, 0.53f}};
constexpr float kPlayerReactionDelay = 0.115f;  // after seeing the opponent's "Slap"
constexpr float kReactionGuard = 3.0f;          // no second reaction before this

class DamageProbe : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(DamageProbe)
 public:
  static void describe(engine::TypeBuilder<DamageProbe>& type) {
    type.operation("Damage", &DamageProbe::Damage);
  }
  void Damage() { hits.push_back(state ? state->currentState().state->name : ""); }

  engine::Animator* state = nullptr;
  std::vector<std::string> hits;  // the state the opponent was in at each hit
};

std::shared_ptr<const engine::AnimatorController> controller(const char* file) {
  return engine::AnimationAssets::shared().loadController(scenes::assetPath(file));
}

float clipLength(const char* file, const char* state) {
  return engine::stateLength(*controller(file)->state(state));
}

// ---- The controllers' shape -------------------------------------------------------------------

struct ExpectedState {
  std::string name;
  std::vector<std::string> exitsTo;  // transitions on exit time alone, in order
};

struct ExpectedController {
  const char* file;
  std::vector<ExpectedState> states;
  std::vector<std::string> boolParameters;
};

class ControllerShape : public ::testing::TestWithParam<ExpectedController> {};

TEST_P(ControllerShape, HasExactlyTheStatesParametersAndTransitionsTheFightersUse) {
  const auto loaded = controller(GetParam().file);
  EXPECT_EQ(loaded->defaultState, "Idle");
  ASSERT_EQ(loaded->states.size(), GetParam().states.size());
  for (const ExpectedState& expected : GetParam().states) {
    const engine::AnimatorState* state = loaded->state(expected.name);
    ASSERT_NE(state, nullptr) << expected.name;
    ASSERT_NE(state->clip, nullptr) << expected.name << " has no clip";
    std::vector<std::string> exits;
    for (const engine::Transition& t : state->transitions) {
      EXPECT_TRUE(t.hasExitTime && t.exitTime == 1.0f && t.conditions.empty())
          << expected.name << " -> " << t.to << " should fire at the clip's end";
      exits.push_back(t.to);
    }
    EXPECT_EQ(exits, expected.exitsTo) << expected.name;
    // Held states hold their last pose; only the idles loop.
    EXPECT_EQ(state->clip->loop, expected.name == "Idle") << expected.name;
  }
  std::vector<std::string> bools;
  for (const auto& [name, value] : loaded->boolParameters) {
    bools.push_back(name);
    EXPECT_FALSE(value) << name;
  }
  EXPECT_EQ(bools, GetParam().boolParameters);
  EXPECT_TRUE(loaded->intParameters.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fighters, ControllerShape,
    ::testing::Values(ExpectedController{"animation/player.json",
                                         {{"Idle", {}},
                                          {"Slap", {"Idle"}},
                                          {"Slap1", {"Idle"}},
                                          {"Slap2", {"Idle"}},
                                          {"TakingSlap", {"Idle"}},
                                          {"KnockOut", {}},
                                          {"Victory", {}}},
                                         {"Slap"}},
                      ExpectedController{
                          "animation/opponent.json",
                          {{"Idle", {}}, {"Slap", {"Idle"}}, {"TakingSlap", {"Slap"}}, {"Victory", {}}},
                          {}}),
    [](const auto& named) { return std::string(named.param.file).substr(10, 6); });

// ---- Driven by frames ---------------------------------------------------------------------------

class FighterAnimation : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TypeRegistry::instance().add<DamageProbe>();
    test::loadScene(engine_, [this](engine::Scene& s) {
      player_ = scenes::buildCharacter(s, 0);
      opponent_ = scenes::buildOpponent(s, 0, nullptr, [this](const scenes::Fighter& built) {
        probe_ = &built.body.root->addComponent<DamageProbe>();
        probe_->state = built.body.animator;
      });
      opponent_.body.root->transform().setPosition({0, 0, 1.5f});
      opponent_.body.root->transform().setRotation(engine::Quat::euler({0, 180, 0}));
    });
    engine_.step(kFrame);
  }

  static std::string stateOf(const engine::Animator& animator) {
    const auto info = animator.currentState();
    return info.state ? info.state->name : "";
  }

  // A play takes effect at the next animation step.
  void playNow(scenes::Fighter& fighter, const char* state, float normalizedTime = 0.0f) {
    fighter.body.animator->play(state, normalizedTime);
    engine_.step(kFrame);
  }

  // Steps until the animator leaves `state`; the seconds spent in it.
  float secondsIn(const engine::Animator& animator, const std::string& state, float limit = 10.0f) {
    float elapsed = 0.0f;
    while (stateOf(animator) == state && elapsed < limit) {
      engine_.step(kFrame);
      elapsed += kFrame;
    }
    return elapsed;
  }

  // Plays `state` and returns when its right hand moves fastest: the swing's hit moment.
  float fastestSwing(scenes::Fighter& fighter, const char* state, float normalizedTime) {
    playNow(fighter, state, normalizedTime);
    engine::Vec3 last = fighter.body.bone(HumanBone::RightHand)->position();
    float best = 0.0f, bestAt = 0.0f;
    for (float elapsed = kFrame; stateOf(*fighter.body.animator) == state; elapsed += kFrame) {
      engine_.step(kFrame);
      const engine::Vec3 now = fighter.body.bone(HumanBone::RightHand)->position();
      if (engine::distance(now, last) > best) {
        best = engine::distance(now, last);
        bestAt = elapsed;
      }
      last = now;
    }
    return bestAt;
  }

  engine::Engine engine_{platform::makeBulletWorld};
  scenes::Fighter player_;
  scenes::Fighter opponent_;
  DamageProbe* probe_ = nullptr;
};

TEST_F(FighterAnimation, OpponentReactionRunsIntoItsSlapWhichHitsOnceAndReturnsToIdle) {
  playNow(opponent_, "TakingSlap");
  ASSERT_EQ(stateOf(*opponent_.body.animator), "TakingSlap");
  secondsIn(*opponent_.body.animator, "TakingSlap");
  ASSERT_EQ(stateOf(*opponent_.body.animator), "Slap");
  EXPECT_TRUE(probe_->hits.empty()) << "hit before the swing";
  secondsIn(*opponent_.body.animator, "Slap");
  EXPECT_EQ(stateOf(*opponent_.body.animator), "Idle");
  for (int i = 0; i < 300; ++i) engine_.step(kFrame);
  EXPECT_EQ(probe_->hits, std::vector<std::string>{"Slap"});
  EXPECT_EQ(stateOf(*opponent_.body.animator), "Idle");
}

TEST_F(FighterAnimation, OpponentDamageLandsWhenItsHandSwingsAcross) {
  const float hitAt = fastestSwing(opponent_, "Slap", 0.0f);
  const auto& events = controller("animation/opponent.json")->state("Slap")->clip->events;
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NEAR(events.front().time, hitAt, 0.1f);
  // The player's reaction, 0.115 s after it sees this state, shows the hit at about that moment.
  EXPECT_NEAR(events.front().time, kPlayerReactionDelay, 0.1f);
}

TEST_F(FighterAnimation, EachPlayerSlapHitsWhenTheOpponentReactsAndOutlastsTheKnockOutDelay) {
  for (const SlapState& slap : kPlayerSlaps) {
    SCOPED_TRACE(slap.name);
    EXPECT_NEAR(fastestSwing(player_, slap.name, slap.startNormalizedTime), slap.reactionDelay, 0.12f);
    EXPECT_EQ(stateOf(*player_.body.animator), "Idle");

    playNow(player_, slap.name, slap.startNormalizedTime);
    // The opponent must still see the slap state when its delays run out.
    EXPECT_GT(secondsIn(*player_.body.animator, slap.name), std::max(slap.reactionDelay, slap.knockOutDelay));
    EXPECT_EQ(stateOf(*player_.body.animator), "Idle");
  }
}

TEST_F(FighterAnimation, TakingASlapSnapsTheHeadAtOnceAndRecovers) {
  for (scenes::Fighter* fighter : {&player_, &opponent_}) {
    SCOPED_TRACE(fighter->body.animator->controller()->name);
    engine::Transform* head = fighter->body.bone(HumanBone::Head);
    const engine::Quat before = head->localRotation();
    playNow(*fighter, "TakingSlap");
    for (int i = 0; i < 8; ++i) engine_.step(kFrame);
    EXPECT_GT(engine::angleBetween(before, head->localRotation()), 30.0f);
    secondsIn(*fighter->body.animator, "TakingSlap");
  }
  EXPECT_EQ(stateOf(*player_.body.animator), "Idle");
  EXPECT_EQ(stateOf(*opponent_.body.animator), "Slap");
}

TEST_F(FighterAnimation, VictoryRaisesBothHandsAndHolds) {
  for (scenes::Fighter* fighter : {&player_, &opponent_}) {
    playNow(*fighter, "Victory");
    secondsIn(*fighter->body.animator, "Victory", 5.0f);
    SCOPED_TRACE(fighter->body.animator->controller()->name);
    EXPECT_EQ(stateOf(*fighter->body.animator), "Victory");
    const float headY = fighter->body.bone(HumanBone::Head)->position().y;
    EXPECT_GT(fighter->body.bone(HumanBone::LeftHand)->position().y, headY);
    EXPECT_GT(fighter->body.bone(HumanBone::RightHand)->position().y, headY);
  }
}

TEST_F(FighterAnimation, KnockOutSlumpsAndHolds) {
  const float standingHead = player_.body.bone(HumanBone::Head)->position().y;
  playNow(player_, "KnockOut");
  secondsIn(*player_.body.animator, "KnockOut", 5.0f);
  EXPECT_EQ(stateOf(*player_.body.animator), "KnockOut");
  EXPECT_LT(player_.body.bone(HumanBone::Head)->position().y, standingHead - 0.1f);
}

// ---- The rhythm of one exchange ----------------------------------------------------------------

// Release to both idle: the opponent's reaction delay, its reaction clip, then its slap while
// the player reacts to it.
TEST(ExchangeRhythm, OneExchangeTakesAboutThreeSeconds) {
  const float opponentReaction = clipLength("animation/opponent.json", "TakingSlap");
  const float opponentSlap = clipLength("animation/opponent.json", "Slap");
  const float playerReaction = clipLength("animation/player.json", "TakingSlap");
  const float afterReaction =
      opponentReaction + std::max(opponentSlap, kPlayerReactionDelay + playerReaction);
  for (const SlapState& slap : kPlayerSlaps) {
    SCOPED_TRACE(slap.name);
    const float exchange = slap.reactionDelay + afterReaction;
    EXPECT_GE(exchange, 2.5f);
    EXPECT_LE(exchange, 3.5f);
    // A slap thrown the moment the player is idle again must still meet an opponent ready to
    // react, or the opponent would never hit back.
    const float slapRemaining =
        (1.0f - slap.startNormalizedTime) * clipLength("animation/player.json", slap.name);
    EXPECT_GT(afterReaction + slapRemaining, kReactionGuard);
  }
}

}  // namespace
