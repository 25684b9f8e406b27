// How a slap moves the fighters in a real duel. It lands on a face: for every build of fighter on
// both sides of the table and in every room, the slapping palm comes within a hand's breadth of the
// other head during each slap clip, whichever of the player's three swings it is and the
// opponent's own, and the hit's sparks start where the palm is. And the slapped one staggers as
// hard as the slap hit.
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
#include "presentation/SparkBurst.h"
#include "scenes/duel/DuelScene.h"
#include "scenes/kit/Characters.h"
#include "state/GameConstants.h"
#include "support/GameSessionTest.h"
#include "support/TestScene.h"

namespace {

using engine::HumanBone;

constexpr float kContact = 0.2f;  // palm centre to head centre, metres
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
    for (float t = 0; t < seconds; t += app::GameSession::kFrameSeconds) {
      session_->frame();
      for (const char* state : kPlayerSlaps) {
        if (mine.isInState(state)) note(closest, state, palmToHead(mine, theirs));
      }
      if (theirs.isInState("Slap")) note(closest, "opponent Slap", palmToHead(theirs, mine));
      const bool playerSlaps = std::any_of(std::begin(kPlayerSlaps), std::end(kPlayerSlaps),
                                           [&](const char* state) { return mine.isInState(state); });
      for (presentation::SparkBurst* burst : test::all<presentation::SparkBurst>(scene())) {
        if (!burst->slapHit || !sparks_.insert(burst).second) continue;
        const engine::Vec3 palm = shapeCentre(playerSlaps ? mine : theirs, HumanBone::RightHand);
        farthestSpark_ = std::max(farthestSpark_, engine::distance(burst->transform().position(), palm));
      }
    }
  }

  static void note(Closest& closest, const std::string& state, float distance) {
    auto [it, fresh] = closest.try_emplace(state, distance);
    if (!fresh) it->second = std::min(it->second, distance);
  }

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
  EXPECT_GE(sparks_.size(), 4u);
  EXPECT_LT(farthestSpark_, kContact);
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
