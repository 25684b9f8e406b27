// How a slap moves the fighters in a real duel. It lands on a face: for every build of fighter on
// both sides of the table and in every room, the slapping palm comes within a hand's breadth of the
// other head during each slap clip, whichever of the player's three swings it is and the
// opponent's own, the struck head reacts only as the palm arrives, and the hit's sparks start where
// the palm is. The slapper bends over the table as one body: its hips stay behind its edge of the
// table, its thighs stay joined to them where they stood and its toes on the floor. And the
// slapped one staggers as hard as the slap hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "duel/slap.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "engine/ui/Widget.h"
#include "presentation/HitStagger.h"
#include "presentation/SlapReach.h"
#include "presentation/SparkBurst.h"
#include "scenes/duel/DuelScene.h"
#include "scenes/kit/Characters.h"
#include "state/GameConstants.h"
#include "support/GameSessionTest.h"
#include "support/TestScene.h"

namespace {

using engine::HumanBone;

constexpr float kContact = 0.2f;     // palm centre to head centre, metres
constexpr float kAtReaction = 0.3f;  // the same, at the latest as the struck head starts to react
constexpr float kBelly = 0.06f;      // the hips' centre stays this far behind the table's edge, at least
constexpr float kPlanted = 0.05f;    // how far a thigh's top or a toe may drift, the hips' swivel in a clip
// How far a corner of a bone's box may go into the table: the drawn shapes are rounder than the
// boxes, and a clip's swivel of the hips swings the thighs' corners.
constexpr float kGraze = 0.02f;
constexpr int kMostExchanges = 12;
constexpr float kExchangeSeconds = 3.4f;
constexpr float kEndless = 1.0e4f;  // health that no slap of the test runs out
const char* const kPlayerSlaps[] = {"Slap", "Slap1", "Slap2"};

// The head and the palm are read at the centre of their shapes, the skull's and the hand's.
engine::Vec3 shapeCentre(const engine::Animator& animator, HumanBone bone) {
  const engine::Transform& t = *animator.getBoneTransform(bone);
  const auto* shape = t.gameObject().getComponent<engine::Collider>();
  return t.transformPoint(shape->center);
}

float palmToHead(const engine::Animator& slapper, const engine::Animator& slapped) {
  return engine::distance(shapeCentre(slapper, HumanBone::RightHand), shapeCentre(slapped, HumanBone::Head));
}

struct Pairing {
  int character;  // indices from 0
  int opponent;
  int room;
};

std::string pairingName(const ::testing::TestParamInfo<Pairing>& info) {
  return std::string(scenes::characterLooks()[info.param.character].name) + "_" +
         std::string(scenes::opponentLooks()[info.param.opponent].name) + "_" +
         std::string(scenes::duelRooms()[info.param.room].sceneName);
}

// A duel between the fighters and in the room of a pairing, neither of whom can be knocked out.
class SlapDuel : public test::GameSessionTest {
 protected:
  void openDuel(const Pairing& pairing) {
    openGame(7);
    GameConstants::carNo = pairing.character + 1;
    session_->engine().scenes().loadScene(std::string(scenes::duelRooms()[pairing.room].sceneName));
    // The match controller drew an opponent as the scene woke; its start step, still to come,
    // activates the one named here.
    GameConstants::levelNo = pairing.opponent + 1;
    run(0.5f);
    match_ = test::all<GamePlay_Script>(scene()).front();
    player_ = match_->Plyrscript;
    ASSERT_NE(player_, nullptr);
    ASSERT_NE(player_->opponentScrip, nullptr);
    player_->CurrentHealth = kEndless;
    player_->opponentScrip->CurrentHealth = kEndless;
    run(0.1f);  // seen before the first slap, so that slap's damage shows as a drop of its own
  }

  engine::Animator& me() { return *player_->gameObject().getComponent<engine::Animator>(); }
  engine::Animator& them() { return *player_->Opponent->getComponent<engine::Animator>(); }

  GamePlay_Script* match_ = nullptr;
  PlayerScript* player_ = nullptr;
};

class SlapReach : public SlapDuel, public ::testing::WithParamInterface<Pairing> {
 protected:
  // The closest the palm came to the other head during each slap clip seen, by the clip's state.
  using Closest = std::map<std::string, float>;

  void SetUp() override { openDuel(GetParam()); }

  void watchFor(float seconds, Closest& closest) {
    const engine::Animator& mine = me();
    const engine::Animator& theirs = them();
    const Stance myStance = stance(mine), theirStance = stance(theirs);
    for (float t = 0; t < seconds; t += app::GameSession::kFrameSeconds) {
      session_->frame();
      const bool struck = theirs.isInState("TakingSlap") && !theyWereStruck_;
      theyWereStruck_ = theirs.isInState("TakingSlap");
      for (const char* state : kPlayerSlaps) {
        if (!mine.isInState(state)) continue;
        note(closest, state, palmToHead(mine, theirs));
        if (struck) noteFarthest(atReaction_, state, palmToHead(mine, theirs));
        holdsTogether(mine, myStance, state);
      }
      if (theirs.isInState("Slap")) {
        note(closest, "opponent Slap", palmToHead(theirs, mine));
        holdsTogether(theirs, theirStance, "opponent Slap");
      }
      const bool playerSlaps = std::any_of(std::begin(kPlayerSlaps), std::end(kPlayerSlaps),
                                           [&](const char* state) { return mine.isInState(state); });
      for (presentation::SparkBurst* burst : test::all<presentation::SparkBurst>(scene())) {
        if (!burst->slapHit || !sparks_.insert(burst).second) continue;
        const engine::Vec3 palm = shapeCentre(playerSlaps ? mine : theirs, HumanBone::RightHand);
        farthestSpark_ = std::max(farthestSpark_, engine::distance(burst->transform().position(), palm));
      }
    }
  }

  // Where a fighter's thighs meet its hips and where its toes touch the floor, standing.
  struct Stance {
    engine::Vec3 thighTops[2], toes[2];
  };
  static constexpr HumanBone kThighs[2] = {HumanBone::LeftUpperLeg, HumanBone::RightUpperLeg};
  static constexpr HumanBone kFeet[2] = {HumanBone::LeftFoot, HumanBone::RightFoot};
  // The arms are left out, as the free hand rests on the table top, and the feet, whose toes stand
  // under the table's edge.
  static constexpr HumanBone kTrunkAndLegs[] = {
      HumanBone::Hips,         HumanBone::Spine,         HumanBone::Chest,
      HumanBone::Neck,         HumanBone::Head,          HumanBone::LeftUpperLeg,
      HumanBone::LeftLowerLeg, HumanBone::RightUpperLeg, HumanBone::RightLowerLeg};

  static engine::Vec3 toe(const engine::Animator& fighter, HumanBone foot) {
    const engine::Transform& t = *fighter.getBoneTransform(foot);
    const auto& shoe = *t.gameObject().getComponent<engine::Collider>();
    return t.transformPoint(
        {shoe.center.x, shoe.center.y - shoe.halfExtents.y, shoe.center.z + shoe.halfExtents.z});
  }

  static Stance stance(const engine::Animator& fighter) {
    Stance s;
    for (int i = 0; i < 2; ++i) {
      s.thighTops[i] = fighter.getBoneTransform(kThighs[i])->position();
      s.toes[i] = toe(fighter, kFeet[i]);
    }
    return s;
  }

  // The slapper bends over the table, not into it, and its legs stay under it, joined to the hips.
  void holdsTogether(const engine::Animator& fighter, const Stance& standing, const char* state) {
    Worst& worst = worst_[state];
    const engine::Vec3 hips = fighter.getBoneTransform(HumanBone::Hips)->position();
    worst.hipsBehindEdge = std::min(worst.hipsBehindEdge, std::fabs(hips.z) - table().halfExtents.z);
    for (HumanBone bone : kTrunkAndLegs)
      worst.intoTable = std::max(worst.intoTable, intoTable(fighter, bone));
    for (int i = 0; i < 2; ++i) {
      const engine::Vec3 drift = fighter.getBoneTransform(kThighs[i])->position() - standing.thighTops[i];
      worst.thighSlide = std::max(worst.thighSlide, std::hypot(drift.x, drift.z));
      worst.thighRise = std::max(worst.thighRise, std::fabs(drift.y));
      worst.toeSlide = std::max(worst.toeSlide, engine::distance(toe(fighter, kFeet[i]), standing.toes[i]));
    }
  }

  // The farthest a slapper's body came apart during each slap clip, by the clip's state.
  struct Worst {
    float hipsBehindEdge = std::numeric_limits<float>::max();
    float thighSlide = 0.0f, thighRise = 0.0f, toeSlide = 0.0f;
    float intoTable = 0.0f;  // the deepest a corner of the trunk's or the legs' boxes went
  };
  std::map<std::string, Worst> worst_;

  const engine::Collider& table() { return *scene().find("Table")->getComponent<engine::Collider>(); }

  // How deep the corners of a bone's box are inside the table (which stands square to the room).
  float intoTable(const engine::Animator& fighter, HumanBone bone) {
    const engine::Transform& t = *fighter.getBoneTransform(bone);
    const auto& shape = *t.gameObject().getComponent<engine::Collider>();
    const engine::Vec3 half = table().halfExtents;
    const engine::Vec3 middle = table().transform().position();
    float deepest = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vec3 out{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
      const engine::Vec3 at = t.transformPoint(shape.center + engine::Vec3{out.x * shape.halfExtents.x,
                                                                           out.y * shape.halfExtents.y,
                                                                           out.z * shape.halfExtents.z}) -
                              middle;
      deepest = std::max(
          deepest, std::min({half.x - std::fabs(at.x), half.y - std::fabs(at.y), half.z - std::fabs(at.z)}));
    }
    return deepest;
  }

  static void noteFarthest(Closest& farthest, const std::string& state, float distance) {
    farthest[state] = std::max(farthest[state], distance);
  }

  static void note(Closest& closest, const std::string& state, float distance) {
    auto [it, fresh] = closest.try_emplace(state, distance);
    if (!fresh) it->second = std::min(it->second, distance);
  }

  Closest atReaction_;  // the farthest the palm was from the other head as that head started to react
  bool theyWereStruck_ = false;
  std::set<const presentation::SparkBurst*> sparks_;  // every slap's sparks seen
  float farthestSpark_ = 0.0f;                        // from the slapping palm, as they started
};

TEST_P(SlapReach, EverySlapClipBringsThePalmToTheOtherFace) {
  Closest closest;
  // The swing is drawn at random: exchange until each of the three has been thrown.
  for (int i = 0; i < kMostExchanges && closest.size() < 4; ++i) {
    match_->OnPointerDown();
    match_->OnPointerUp();
    watchFor(kExchangeSeconds, closest);
  }
  for (const char* state : {"Slap", "Slap1", "Slap2", "opponent Slap"}) {
    ASSERT_TRUE(closest.contains(state)) << state << " was never thrown";
    EXPECT_LT(closest[state], kContact) << state;
  }
  for (const char* state : kPlayerSlaps) {
    ASSERT_TRUE(atReaction_.contains(state)) << state << " drew no reaction";
    EXPECT_LT(atReaction_[state], kAtReaction) << state << ": the head reacts before the palm lands";
  }
  EXPECT_GE(sparks_.size(), 4u);
  EXPECT_LT(farthestSpark_, kContact);
  for (const auto& [state, worst] : worst_) {
    EXPECT_GE(worst.hipsBehindEdge, kBelly) << state << ": the hips went over the table";
    EXPECT_LT(worst.thighSlide, kPlanted) << state << ": the thighs left the hips' place";
    EXPECT_LT(worst.thighRise, presentation::SlapReach::kHighestRise + kPlanted) << state;
    EXPECT_LT(worst.toeSlide, kPlanted) << state << ": the feet moved";
    EXPECT_LT(worst.intoTable, kGraze) << state << ": the body went into the table";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, SlapReach,
                         ::testing::Values(Pairing{0, 0, 0}, Pairing{1, 1, 1}, Pairing{2, 2, 2},
                                           Pairing{3, 3, 0}, Pairing{4, 4, 1}, Pairing{5, 5, 2},
                                           Pairing{6, 6, 0}, Pairing{2, 6, 1}, Pairing{6, 1, 2}),
                         pairingName);

// ---- The stagger --------------------------------------------------------------------------

class SlapStagger : public SlapDuel {
 protected:
  void SetUp() override { openDuel({0, 0, 0}); }

  struct Staggered {
    float damage = 0.0f;    // what the slap took off the fighter's health
    float strength = 0.0f;  // the stagger's, in full staggers
    float step = 0.0f;      // the farthest its hips gave, metres
  };

  // One exchange from a release at this power and aim: how the opponent and then the player staggered.
  std::pair<Staggered, Staggered> exchange(float power, float aim) {
    const float opponentBefore = player_->CurrentHealth;
    const float playerBefore = player_->opponentScrip->CurrentHealth;
    match_->OnPointerDown();
    player_->Accuracy->gameObject().transform().setLocalPosition({aim, 0.0f, 0.0f});
    player_->Power->setValue(power);
    match_->OnPointerUp();
    Staggered opponent, player;
    for (float t = 0; t < kExchangeSeconds; t += app::GameSession::kFrameSeconds) {
      session_->frame();
      watch(them(), opponent);
      watch(me(), player);
    }
    opponent.damage = opponentBefore - player_->CurrentHealth;
    player.damage = playerBefore - player_->opponentScrip->CurrentHealth;
    return {opponent, player};
  }

  // Only while it reacts: its own slap lunges the hips too.
  static void watch(const engine::Animator& fighter, Staggered& into) {
    if (!fighter.isInState("TakingSlap")) return;
    const auto* stagger = fighter.gameObject().getComponent<presentation::HitStagger>();
    into.strength = std::max(into.strength, stagger->strength());
    const engine::Vec3 hips = fighter.getBoneTransform(HumanBone::Hips)->localPosition();
    into.step = std::max(into.step, std::hypot(hips.x, hips.z));  // over the feet at rest
  }
};

TEST_F(SlapStagger, EachFighterStaggersInProportionToTheDamageItTook) {
  const auto [softOpponent, softPlayer] = exchange(0.1f, 200.0f);  // Low, Poor
  const auto [hardOpponent, hardPlayer] = exchange(0.9f, 0.0f);    // Ultra, Good
  ASSERT_GT(hardOpponent.damage, softOpponent.damage);
  for (const Staggered& s : {softOpponent, hardOpponent, softPlayer, hardPlayer}) {
    ASSERT_GT(s.damage, 0.0f);
    EXPECT_NEAR(
        s.strength,
        std::min(presentation::HitStagger::kHardest, s.damage / presentation::HitStagger::kFullDamage),
        1e-3f);
    EXPECT_GT(s.step, 0.0f);
    EXPECT_LE(s.step, presentation::HitStagger::kStep * s.strength + 1e-3f);
  }
  EXPECT_GT(hardOpponent.step, softOpponent.step * 2.0f);
}

}  // namespace
