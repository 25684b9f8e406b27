#include "presentation/HitStagger.h"

#include <algorithm>
#include <cmath>

#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "duel/slap.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace presentation {
namespace {

constexpr float kGiveSeconds = 0.08f;  // quick to give, slow to recover
constexpr float kRecovery = 5.0f;      // the share left after t seconds of recovery is e^(-kRecovery t)

float envelope(float age) {
  if (age < kGiveSeconds) {
    const float f = age / kGiveSeconds;
    return f * (2.0f - f);
  }
  return std::exp(-kRecovery * (age - kGiveSeconds));
}

}  // namespace

void HitStagger::start() {
  animator_ = gameObject().getComponent<engine::Animator>();
  if (const engine::Transform* hips =
          animator_ ? animator_->getBoneTransform(engine::HumanBone::Hips) : nullptr) {
    hipsStanding_ = hips->localPosition();
  }
}

// The player's health lives with the opponent fighter and the opponent's with the player's.
bool HitStagger::health(float& out) const {
  PlayerScript* player = match ? match->Plyrscript : nullptr;
  if (!player || !player->opponentScrip) return false;
  if (&player->gameObject() == &gameObject()) {
    out = player->opponentScrip->CurrentHealth;
    return true;
  }
  if (player->Opponent != &gameObject()) return false;
  out = player->CurrentHealth;
  return true;
}

void HitStagger::lateUpdate() {
  float now = 0.0f;
  if (!health(now) || !animator_ || !animator_->isActiveAndEnabled()) {
    // A ragdoll's bones belong to the physics; a hidden fighter takes no slaps.
    age_ = -1.0f;
    wasHit_ = false;
    return;
  }
  if (knownHealth_ && now < lastHealth_) {
    taken_ += lastHealth_ - now;
    sinceTaken_ = 0.0f;
  }
  lastHealth_ = now;
  knownHealth_ = true;

  if (match->Plyrscript->KO) {
    // A knock-out's fall is the ragdoll's own: it starts from the clip's pose.
    stand();
    wasHit_ = false;
    return;
  }
  const bool hit = animator_->isInState("TakingSlap");
  engine::Transform* hips = animator_->getBoneTransform(engine::HumanBone::Hips);
  if (hit && !wasHit_) {
    stand();
    age_ = 0.0f;
    strength_ = 0.0f;
  }
  wasHit_ = hit;
  const float dt = engine::Time::deltaTime();
  if (age_ < 0.0f) {
    // Damage that no reaction follows soon (a knock-out's) staggers nobody later.
    sinceTaken_ += dt;
    if (sinceTaken_ > kEarlyDamage) taken_ = 0.0f;
    return;
  }
  if (age_ < kLateDamage) {
    strength_ = std::min(kHardest, strength_ + taken_ / kFullDamage);
    taken_ = 0.0f;
  }
  age_ += dt;
  if (age_ > kSeconds) {
    stand();
    return;
  }
  const float give = strength_ * envelope(age_);
  hips->setLocalPosition(hipsStanding_ - engine::Vec3::forward() * (kStep * give));
  if (engine::Transform* chest = animator_->getBoneTransform(engine::HumanBone::Chest)) {
    chest->setLocalRotation(chest->localRotation() * engine::Quat::euler({-kRock * give, 0.0f, 0.0f}));
  }
}

void HitStagger::stand() {
  if (age_ < 0.0f) return;
  age_ = -1.0f;
  animator_->getBoneTransform(engine::HumanBone::Hips)->setLocalPosition(hipsStanding_);
}

void HitStagger::describe(engine::TypeBuilder<HitStagger>& type) { type.field("match", &HitStagger::match); }

}  // namespace presentation
