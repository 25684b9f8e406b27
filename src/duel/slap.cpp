#include "duel/slap.h"

#include <string_view>

#include "duel/ByNumber.h"
#include "duel/FighterActions.h"
#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "duel/RangdollController.h"
#include "engine/Animation.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "outcome/GameOverScript.h"
#include "platform/PrefsStore.h"
#include "state/GameConstants.h"
#include "state/PrefsKeys.h"

namespace {

// How long after the player's slap state shows the opponent reacts, or falls when it is a knock-out.
struct PlayerSlap {
  std::string_view state;
  float reactionDelay;
  float knockOutDelay;
};
constexpr PlayerSlap kPlayerSlaps[] = {
    {"Slap", 0.03f, 0.03f}, {"Slap1", 0.5f, 0.51f}, {"Slap2", 0.53f, 0.53f}};

// Which opponent this is, and so how hard it hits. Every matching row counts. Only the hit that
// grows with wins shows on the health text at once; the others show in the next late-frame step.
enum class MatchOn { Tag, Name };
struct OpponentHit {
  MatchOn on;
  std::string_view value;
  float amount;
  bool growsWithWins;  // plus the stored "opponentHandPower", and shown at once
};
constexpr OpponentHit kOpponentHits[] = {
    {MatchOn::Tag, "Enemy", 20.0f, true},     {MatchOn::Tag, "Enemy1", 60.0f, false},
    {MatchOn::Tag, "Enemy2", 80.0f, false},   {MatchOn::Tag, "Enemy3", 100.0f, false},
    {MatchOn::Name, "Enemy4", 110.0f, false}, {MatchOn::Name, "Enemy5", 112.0f, false},
};

constexpr float kHandsBackAfter = 0.6f;
constexpr float kReactionGuard = 3.0f;
constexpr engine::Vec3 kSlappingArm{45.0f, 0.0f, 70.0f};

bool matches(const OpponentHit& hit, const engine::GameObject& opponent) {
  return hit.on == MatchOn::Tag ? opponent.compareTag(hit.value) : opponent.name() == hit.value;
}

engine::Animator& animatorOf(engine::GameObject& object) { return *object.getComponent<engine::Animator>(); }

}  // namespace

void slap::awake() {
  PlyrScript = duel::entry(GP_Script->Cars, GameConstants::carNo)->getComponent<PlayerScript>();
  oppenetAnimator = gameObject().getComponent<engine::Animator>();
}

void slap::start() {
  CurrentHealth += platform::PrefsStore::active().getFloat(keys::healthPower);
  PlayerHealthUI->setMaxValue(CurrentHealth);
  PlayerHealthUI->setValue(CurrentHealth);
  currentHealth->text = duel::healthText(CurrentHealth);

  engine::Animator& self = animatorOf(*duel::entry(GP_Script->LevelsObject, GameConstants::levelNo));
  head = self.getBoneTransform(engine::HumanBone::Head);
  Arm = self.getBoneTransform(engine::HumanBone::RightUpperArm);
  PlayerAnimator = &animatorOf(*duel::entry(GP_Script->Cars, GameConstants::carNo));
}

void slap::lateUpdate() {
  reactToPlayer();
  if (oppenetAnimator->isInState("Slap")) {
    offset = kSlappingArm;
    duel::raiseArm(*Arm, offset);
  }
  PlayerHealthUI->setValue(CurrentHealth);
  HealthCheck();
}

void slap::reactToPlayer() {
  for (const PlayerSlap& slapState : kPlayerSlaps) {
    if (!PlayerAnimator->isInState(slapState.state)) continue;
    if (PlyrScript->KO) {
      // Unguarded: one knock-out per frame of the player's slap; their shoves add up.
      startSequence(KnockOut(slapState.knockOutDelay));
    } else if (!SlapPartiCleheck) {
      startSequence(TakingSlapAnimationDelay(slapState.reactionDelay));
      SlapPartiCleheck = true;
      startSequence(SlapPaticleDelay());
    }
  }
}

void slap::onAnimatorIK(int /*layer*/) {
  duel::restHandsOnTable(*oppenetAnimator, GP_Script->opponentTableHandPostion, IKWeight);
}

void slap::Damage() {
  const engine::GameObject& opponent = *PlyrScript->Opponent;
  for (const OpponentHit& hit : kOpponentHits) {
    if (!matches(hit, opponent)) continue;
    if (!hit.growsWithWins) {
      CurrentHealth -= hit.amount;
      continue;
    }
    // Read from the store, not the match controller's copy: wins raise it between matches.
    CurrentHealth -= hit.amount + platform::PrefsStore::active().getFloat(keys::opponentHandPower);
    currentHealth->text = duel::healthText(CurrentHealth);
  }
}

void slap::HealthCheck() {
  // FailChecker ends the match, so it is reached once.
  if (CurrentHealth <= 0.0f && GameConstants::isGameStarted) {
    PlyrScript->KO = true;
    GOScript->FailChecker();
  }
  currentHealth->text = duel::healthText(CurrentHealth);
}

void slap::SlapParticle() { duel::spawnSlapEffect(*headIK, slapParticle, *GP_Script->soundManager_Script); }

void slap::Death() {
  oppenetAnimator->setEnabled(false);
  gameObject().getComponent<RangdollController>()->Die();
  // The player falls the other way.
  duel::pushHead(*head, -engine::Vec3::right());
  PlyrScript->Aim = false;
}

engine::Sequence slap::TakingSlapAnimationDelay(float time) {
  co_await engine::wait(time);
  oppenetAnimator->play("TakingSlap");
  SlapParticle();
  IKWeight = 0;
  co_await engine::wait(kHandsBackAfter);
  PlyrScript->Aim = false;
  if (!GameConstants::isGameOver) PlyrScript->IKWeight = 1;
}

engine::Sequence slap::SlapPaticleDelay() {
  co_await engine::wait(kReactionGuard);
  SlapPartiCleheck = false;
}

engine::Sequence slap::KnockOut(float delay) {
  co_await engine::wait(delay);
  // A revive that landed during the wait has cleared KO: the duel runs on.
  if (!PlyrScript->KO) co_return;
  engine::Debug::log("Enemy");
  Death();
  IKWeight = 0;
  if (!SlapPartiCleheck) {
    SlapParticle();
    SlapPartiCleheck = true;
  }
  PlayerAnimator->play("Victory");
}

void slap::describe(engine::TypeBuilder<slap>& type) {
  type.field("PlyrScript", &slap::PlyrScript)
      .optional()  // found at wake
      .field("GP_Script", &slap::GP_Script)
      .field("GOScript", &slap::GOScript)
      .field("PlayerHealthUI", &slap::PlayerHealthUI)
      .field("CurrentHealth", &slap::CurrentHealth)
      .field("currentHealth", &slap::currentHealth)
      .field("offset", &slap::offset)
      .field("SlapPartiCleheck", &slap::SlapPartiCleheck)
      .field("headIK", &slap::headIK)
      .field("IKWeight", &slap::IKWeight)
      // The slap clip's hit event reaches it by name.
      .operation("Damage", &slap::Damage)
      .operation("SlapParticle", &slap::SlapParticle)
      .operation("Death", &slap::Death);
}
