/*
 * Turns a release of the slap control into damage to the opponent and plays the player's side of
 * the opponent's slaps. A release sets one accuracy flag and usually one power flag and launches a
 * slap clip; the lateUpdate that follows turns the pair into a message and a health loss, then
 * clears the flags, so a release counts once. start must run first, because it fills the animator,
 * bones and opponent links used elsewhere. KO switches the reaction from a taken slap to a
 * knock-out, and the delayed steps check it again after waiting because it can change meanwhile.
 */
#include "duel/PlayerScript.h"

#include <limits>
#include <string_view>

#include "duel/ByNumber.h"
#include "duel/DuelRules.h"
#include "duel/FighterActions.h"
#include "duel/GamePlay_Script.h"
#include "duel/RangdollController.h"
#include "duel/slap.h"
#include "engine/Animation.h"
#include "engine/ClipPlayer.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Widget.h"
#include "outcome/GameOverScript.h"
#include "state/GameConstants.h"

namespace {

// Rows: power Low, Med, High, Ultra; columns: accuracy Good, Meh, Poor.
constexpr float kSlapDamage[4][3] = {{18, 13, 10}, {25, 12, 10}, {25, 15, 10}, {35, 25, 10}};

struct SlapMove {
  std::string_view state;
  float fromNormalizedTime;  // where the wind-up is already done
};
// lateUpdate compares against the state names "Slap" and "Slap2", so a renamed state must be
// changed there too.
constexpr SlapMove kSlapMoves[] = {{"Slap", 0.2916667f}, {"Slap1", 0.2916667f}, {"Slap2", 0.1666667f}};

constexpr float kAccuracySweepSpeed = 1.2f;
constexpr float kShownStrengthBase = 35.0f;
constexpr float kControlsHideAfter = 3.0f;
constexpr float kReactionDelay = 0.115f;
constexpr float kHandsBackAfter = 0.6f;
// Must outlast the opponent's "Slap" state, or one slap would start two reactions. The reaction
// itself takes 0.115 + 0.6 = 0.715 seconds.
constexpr float kReactionGuard = 3.0f;
constexpr float kKnockOutDelay = 0.001f;
constexpr engine::Vec3 kAimingArm{45.0f, 0.0f, 70.0f};
constexpr engine::Vec3 kFallenArm{45.0f, 0.0f, 0.0f};

// Index of the first flag set, or -1.
template <std::size_t N>
int firstSet(const bool (&flags)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (flags[i]) return static_cast<int>(i);
  }
  return -1;
}

engine::Animator& animatorOf(engine::GameObject& object) { return *object.getComponent<engine::Animator>(); }

engine::ClipPlayer& clipPlayerOf(engine::Widget& widget) {
  return *widget.gameObject().getComponent<engine::ClipPlayer>();
}

}  // namespace

// Both numbers need an entry in their lists, since the results are dereferenced at once. Gpscript
// must already hold its opponentHealth value, because it is read only here: with 100 starting
// health and a bonus of 20, the opponent starts at 120 and the bar's maximum is 120 as well.
void PlayerScript::start() {
  playerAnimator = gameObject().getComponent<engine::Animator>();
  Opponent = duel::entry(Gpscript->LevelsObject, GameConstants::levelNo);
  opponentScrip = Opponent->getComponent<slap>();
  engine::Animator& character = animatorOf(*duel::entry(Gpscript->Cars, GameConstants::carNo));
  Head = character.getBoneTransform(engine::HumanBone::Head);
  Arm = character.getBoneTransform(engine::HumanBone::RightUpperArm);

  // The power cursor stands still: only the slider moves it.
  Slap->play("Cursor");
  Slap->state("Cursor")->speed = 0.0f;

  CurrentHealth = StartingHealth + Gpscript->opponentHealth;
  EnemyHealthUI->setMaxValue(CurrentHealth);
  refreshHealthText();
}

void PlayerScript::lateUpdate() {
  if (playerAnimator->isInState("Slap")) playerAnimator->setBool("Slap", false);
  // Repeats on every idle frame. It brings back the controls that a release hid, puts the fighter
  // on the second spawn point, and restores the right-hand target that PowerChecker cleared. The
  // list needs at least two spawn points, as at(1) throws on a shorter one.
  if (playerAnimator->isInState("Idle")) {
    Controls->setActive(true);
    AccuracyUI->setActive(true);
    engine::Transform& me = gameObject().transform();
    me.setPosition(Gpscript->LevelSpawnPoints.at(1)->transform().position());
    me.setRotation(engine::Quat::identity());
    IKPoints.rightHand = HandController;
  }
  reactToOpponent();
  // "Slap2" keeps its own arm pose.
  if (Aim && !playerAnimator->isInState("Slap2")) {
    offset = kAimingArm;
    duel::raiseArm(*Arm, offset);
  }
  // PowerTxt and HealthChecker both read the release flags, so Reset has to come after them.
  // Without Reset the same slap would take health again on every frame.
  PowerTxt();
  HealthChecker();
  Reset();
  engine::Debug::log(engine::toText(Aim) + "Aim");
  EnemyHealthUI->setValue(CurrentHealth);
}

// Polled every frame, and the opponent stays in "Slap" for many of them. SlapPartiCleheck lets
// only the first start a reaction, until SlapPaticleDelay clears it.
void PlayerScript::reactToOpponent() {
  if (!animatorOf(*Opponent).isInState("Slap")) return;
  if (KO) {
    // Unguarded: one knock-out per frame of the opponent's slap; their shoves add up.
    playerAnimator->play("KnockOut");
    startSequence(KnockOut(kKnockOutDelay));
  } else if (!SlapPartiCleheck) {
    startSequence(TakingSlapAnimationDelay());
    SlapPartiCleheck = true;
    startSequence(SlapPaticleDelay());
  }
}

void PlayerScript::onAnimatorIK(int /*layer*/) {
  duel::restHandsOnTable(*playerAnimator, Gpscript->PlayerTableHandPostion, IKWeight);
  // While aiming the right hand follows its target at full weight, whatever IKWeight says.
  if (IKPoints.rightHand && !KO) {
    playerAnimator->setIKPositionWeight(engine::IKGoal::RightHand, 1.0f);
    playerAnimator->setIKPosition(engine::IKGoal::RightHand, IKPoints.rightHand->position());
  }
}

// hideAfterRelease switches the sweep's clip player off, so each press has to switch it on again.
void PlayerScript::OnPointerDown() {
  clipPlayerOf(*Accuracy).setEnabled(true);
  AccuracyAnim->state("Accuracy")->speed = kAccuracySweepSpeed;
  OnTrigger = true;
}

void PlayerScript::OnPointerUp() {
  releaseSlap();
  startSequence(PointerUpWait(kControlsHideAfter));
}

// Only classifies and launches. The health loss follows in lateUpdate, once both checkers have set
// their flags.
void PlayerScript::releaseSlap() {
  OnTrigger = false;
  Aim = true;
  AccuracyChecker();
  PowerChecker();
}

// The cursor clip has speed 0, so its time is set by hand and the pose sampled explicitly. A
// slider value of 0.5 shows the middle of the clip.
void PlayerScript::SliderOnValueChange() {
  engine::ClipState& cursor = *Slap->state("Cursor");
  cursor.setNormalizedTime(Power->value());
  Slap->sample(cursor);
}

// Poor is tested first and Good second, with strict comparisons, so an x exactly on a Good limit
// counts as Meh. The points go to score only; the damage comes from kSlapDamage.
void PlayerScript::AccuracyChecker() {
  struct Band {
    bool PlayerScript::*flag;
    int points;
    std::string_view line;
  };
  static constexpr Band kPoor{&PlayerScript::PoorAccuracy, 10, "Poor Accuracy"};
  static constexpr Band kGood{&PlayerScript::GoodAccuracy, 25, "Good Accuracy"};
  static constexpr Band kMeh{&PlayerScript::MehAccuracy, 15, "Meh Accuracy"};

  const float x = Accuracy->gameObject().transform().localPosition().x;
  const Band& band = (x > duel::kPoorAbove || x < duel::kPoorBelow)   ? kPoor
                     : (x > duel::kGoodAbove && x < duel::kGoodBelow) ? kGood
                                                                      : kMeh;
  this->*band.flag = true;
  score += band.points;
  engine::Debug::log(band.line);
}

void PlayerScript::PowerChecker() {
  struct Band {
    bool PlayerScript::*flag;
    float from;
    bool fromIncluded;
    float to;  // exclusive
    std::string_view line;
  };
  static constexpr float kNoLimit = std::numeric_limits<float>::infinity();
  static constexpr Band kBands[] = {{&PlayerScript::Low, 0.0f, true, duel::kMedAbove, "Low"},
                                    {&PlayerScript::Med, duel::kMedAbove, false, duel::kHighAbove, "Med"},
                                    {&PlayerScript::High, duel::kHighAbove, false, duel::kUltraAbove, "High"},
                                    {&PlayerScript::Ultra, duel::kUltraAbove, false, kNoLimit, "Ultra"}};

  // The band only sets the damage and the message; the slap itself is drawn at random. The
  // limits themselves are in no band: such a release does nothing but score its accuracy.
  const float v = Power->value();
  for (const Band& band : kBands) {
    const bool above = band.fromIncluded ? v >= band.from : v > band.from;
    if (!above || v >= band.to) continue;
    this->*band.flag = true;
    engine::Debug::log(band.line);
    // Frees the right hand from its IK target, which would otherwise hold it at full weight during
    // the slap clip. The next idle frame sets the target again.
    IKPoints.rightHand = nullptr;
    // Must stay within the three entries of kSlapMoves, as it indexes them directly.
    const int r = engine::Random::range(0, 3);
    engine::Debug::log(engine::toText(r));
    playerAnimator->play(kSlapMoves[r].state, kSlapMoves[r].fromNormalizedTime);
    return;
  }
}

void PlayerScript::PowerTxt() {
  // Room for one message at a time; each stays until the next release or until its own clip hides it.
  engine::GameObject* const messages[] = {HitHarderUI, MehUI, OuchUI, NastyUI};
  // The flags are listed in the order of the messages: High gives index 2 and so shows OuchUI.
  const int pending = firstSet({Low, Med, High, Ultra});
  if (pending < 0) return;
  for (int i = 0; i < 4; ++i) messages[i]->setActive(i == pending);
}

// Runs every frame but takes health only when a release has left both a power and an accuracy
// flag. With no hand power bonus, Ultra and Good take 35 each time, so an opponent with 100 health
// goes to 65, 30 and then -5, which ends the duel.
void PlayerScript::HealthChecker() {
  // The order of both flag lists must match the rows and columns of kSlapDamage.
  const int power = firstSet({Low, Med, High, Ultra});
  const int accuracy = firstSet({GoodAccuracy, MehAccuracy, PoorAccuracy});
  if (power >= 0 && accuracy >= 0) CurrentHealth -= Gpscript->handPower + kSlapDamage[power][accuracy];
  refreshHealthText();
  // Health stays at or below zero on later frames, so LevelCheck and isGameStarted are cleared
  // inside to keep LevelComplete from being called again.
  if (CurrentHealth <= 0.0f && GameConstants::isGameStarted && LevelCheck) {
    KO = true;
    engine::Debug::log("dead");
    LevelCheck = false;
    GameConstants::isGameStarted = false;
    IKWeight = 0;
    GOscript->LevelComplete();
  }
  // The base of 35 equals the highest entry in kSlapDamage, so the text shows the most one slap
  // can take: 40 with a hand power of 5.
  accuracyValue->text = engine::toText(Gpscript->handPower + kShownStrengthBase);
}

void PlayerScript::Reset() { PoorAccuracy = GoodAccuracy = MehAccuracy = Low = Med = High = Ultra = false; }

void PlayerScript::refreshHealthText() { currentHealth->text = duel::healthText(CurrentHealth); }

void PlayerScript::SlapParticle() {
  duel::spawnSlapEffect(*headIK, slapParticle, *Gpscript->soundManager_Script);
}

// The bodies are released before the head is pushed, so the push meets a ragdoll and not an
// animated pose.
void PlayerScript::Death() {
  opponentScrip->IKWeight = 0;
  playerAnimator->setEnabled(false);
  gameObject().getComponent<RangdollController>()->Die();
  // The opponent falls the other way.
  duel::pushHead(*Head, engine::Vec3::right());
}

engine::Sequence PlayerScript::KnockOut(float delay) {
  co_await engine::wait(delay);
  // A revive that landed during the wait has cleared KO: falling now would leave the revived
  // player a ragdoll with no way back into the duel.
  if (!KO) co_return;
  Death();
  IKWeight = 0;
  // Several knock-outs can be waiting at once, and a reaction may already have shown the effect;
  // the flag keeps it to one.
  if (!SlapPartiCleheck) {
    SlapParticle();
    SlapPartiCleheck = true;
  }
  offset = kFallenArm;
  duel::raiseArm(*Arm, offset);
  // Takes the opponent out of "Slap", which stops reactToOpponent from starting further
  // knock-outs.
  animatorOf(*Opponent).play("Victory");
  Aim = false;
}

// The first wait lets the opponent's hand arrive before the player reacts. The player's hands then
// leave the table, and 0.6 seconds later the opponent's hands return to it, unless a knock-out
// came in between.
engine::Sequence PlayerScript::TakingSlapAnimationDelay() {
  co_await engine::wait(kReactionDelay);
  playerAnimator->play("TakingSlap");
  SlapParticle();
  IKWeight = 0;
  co_await engine::wait(kHandsBackAfter);
  if (!KO) opponentScrip->IKWeight = 1;
}

engine::Sequence PlayerScript::SlapPaticleDelay() {
  co_await engine::wait(kReactionGuard);
  SlapPartiCleheck = false;
}

engine::Sequence PlayerScript::PointerUpWait(float wait) { return hideAfterRelease(wait, *Controls); }

// shown is held by reference across the wait, so the object must live until the sequence ends. The
// power goes back to 0 only after the wait, long after PowerChecker has read it.
engine::Sequence PlayerScript::hideAfterRelease(float wait, engine::GameObject& shown) {
  // The cursor stays where it was released.
  clipPlayerOf(*Accuracy).setEnabled(false);
  co_await engine::wait(wait);
  shown.setActive(false);
  Power->setValue(0.0f);
}

void PlayerScript::describe(engine::TypeBuilder<PlayerScript>& type) {
  using P = PlayerScript;
  // Each optional() belongs to the field just before it. Opponent, opponentScrip and Arm carry it
  // because start assigns them whatever was stored.
  type.field("Gpscript", &P::Gpscript)
      .field("GOscript", &P::GOscript)
      .field("opponentScrip", &P::opponentScrip)
      .optional()  // found at start
      .field("offset", &P::offset)
      .field("EnemyHealthUI", &P::EnemyHealthUI)
      .field("Power", &P::Power)
      .field("Accuracy", &P::Accuracy)
      .field("Controls", &P::Controls)
      .field("OpponentFace", &P::OpponentFace)
      .optional()  // kept with the character's fields; the duel never reads it
      .field("Opponent", &P::Opponent)
      .optional()  // found at start
      .field("Arm", &P::Arm)
      .optional()  // the character's right upper arm, found at start
      .field("AccuracyAnim", &P::AccuracyAnim)
      .field("AccuracyUI", &P::AccuracyUI)
      .field("accuracyValue", &P::accuracyValue)
      .field("OnTrigger", &P::OnTrigger)
      .field("Target", &P::Target)
      .optional()  // unused, as OpponentFace
      .field("HandController", &P::HandController)
      .field("Slap", &P::Slap)
      .field("Aim", &P::Aim)
      .field("StartingHealth", &P::StartingHealth)
      .field("CurrentHealth", &P::CurrentHealth)
      .field("currentHealth", &P::currentHealth)
      .field("HitHarderUI", &P::HitHarderUI)
      .field("NastyUI", &P::NastyUI)
      .field("OuchUI", &P::OuchUI)
      .field("MehUI", &P::MehUI)
      .field("KO", &P::KO)
      .field("score", &P::score)
      .field("IKWeight", &P::IKWeight)
      .field("SlapPartiCleheck", &P::SlapPartiCleheck)
      .field("headIK", &P::headIK)
      .operation("OnPointerDown", &P::OnPointerDown)
      .operation("OnPointerUp", &P::OnPointerUp)
      .operation("SliderOnValueChange", &P::SliderOnValueChange)
      .operation("AccuracyChecker", &P::AccuracyChecker)
      .operation("PowerChecker", &P::PowerChecker)
      .operation("HealthChecker", &P::HealthChecker)
      .operation("Reset", &P::Reset)
      .operation("SlapParticle", &P::SlapParticle)
      .operation("Death", &P::Death);
}
