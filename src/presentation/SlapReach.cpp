#include "presentation/SlapReach.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "duel/slap.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Transform.h"

namespace presentation {
namespace {

using engine::HumanBone;
using engine::Vec3;

// The centre of a bone's shape (the skull, the palm), where a slap lands and what lands it.
Vec3 shapeCentre(const engine::Transform& bone) {
  const auto* shape = bone.gameObject().getComponent<engine::Collider>();
  return shape ? bone.transformPoint(shape->center) : bone.position();
}

float shapeRadius(const engine::Transform& bone) {
  const auto* shape = bone.gameObject().getComponent<engine::Collider>();
  return shape ? shape->radius : 0.0f;
}

// How far along `along` (level, unit) the shoulder must move so that `toWrist` shrinks to `reach`.
float lungeFor(Vec3 toWrist, Vec3 along, float reach) {
  const float ahead = engine::dot(toWrist, along);
  const float room = ahead * ahead - engine::dot(toWrist, toWrist) + reach * reach;
  // A target too high or low to reach by a level lunge: get as near as one can.
  return room > 0.0f ? ahead - std::sqrt(room) : ahead;
}

void lean(engine::Transform* bone, float degrees) {
  if (bone) bone->setLocalRotation(bone->localRotation() * engine::Quat::euler({degrees, 0.0f, 0.0f}));
}

constexpr float kRadToDeg = 1.0f / engine::kDegToRad;

}  // namespace

void SlapReach::start() {
  animator_ = gameObject().getComponent<engine::Animator>();
  if (const engine::Transform* hips = animator_ ? animator_->getBoneTransform(HumanBone::Hips) : nullptr) {
    hipsStanding_ = hips->localPosition();
  }
}

SlapReach::Victim SlapReach::victim() const {
  PlayerScript* player = match ? match->Plyrscript : nullptr;
  if (!player || !player->Opponent || !player->opponentScrip) return {};
  if (gameObject().getComponent<PlayerScript>() == player) {
    return {player->Opponent->getComponent<engine::Animator>(), player->opponentScrip->headIK};
  }
  if (&gameObject() != player->Opponent) return {};
  return {player->gameObject().getComponent<engine::Animator>(), player->headIK};
}

void SlapReach::lateUpdate() {
  // A ragdoll's bones belong to the physics.
  const float weight = animator_ && animator_->isActiveAndEnabled() ? animator_->reachWeight() : 0.0f;
  const Victim other = weight > 0.0f ? victim() : Victim{};
  if (!other.body) {
    settle();
    return;
  }
  reach(weight, other);
}

void SlapReach::reach(float weight, const Victim& other) {
  const bool left = animator_->reachHand() == HumanBone::LeftHand;
  engine::Transform* upper =
      animator_->getBoneTransform(left ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm);
  engine::Transform* lower =
      animator_->getBoneTransform(left ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm);
  engine::Transform* hand = animator_->getBoneTransform(left ? HumanBone::LeftHand : HumanBone::RightHand);
  engine::Transform* hips = animator_->getBoneTransform(HumanBone::Hips);
  const engine::Transform* head = other.body->getBoneTransform(HumanBone::Head);
  if (!upper || !lower || !hand || !hips || !head) return;

  lunging_ = true;
  hips->setLocalPosition(hipsStanding_);
  lean(animator_->getBoneTransform(HumanBone::Spine), kLeanDegrees * weight);
  lean(animator_->getBoneTransform(HumanBone::Chest), kLeanDegrees * weight);

  // The cheek that faces the coming hand, and the wrist that puts the palm on it.
  const Vec3 shoulder = upper->position();
  const Vec3 skull = shapeCentre(*head);
  const Vec3 cheek = skull + engine::normalized(shoulder - skull) * shapeRadius(*head);
  const float palm = engine::distance(hand->position(), shapeCentre(*hand));
  const Vec3 wrist = cheek - engine::normalized(cheek - shoulder) * palm;

  const float arm = engine::distance(upper->position(), lower->position()) +
                    engine::distance(lower->position(), hand->position());
  const float longest = arm * kStraightest;
  Vec3 toWrist = wrist - shoulder;
  const Vec3 level{toWrist.x, 0.0f, toWrist.z};
  if (engine::length(level) > 1e-4f && engine::length(toWrist) > longest) {
    // A face higher than a swing's rise: hop up to it rather than lunge the farther.
    const float hop =
        std::clamp(toWrist.y - longest * std::sin(kSwingRise * engine::kDegToRad), 0.0f, kHighestHop);
    toWrist.y -= hop;
    const Vec3 along = engine::normalized(level);
    const float lunge = std::clamp(lungeFor(toWrist, along, longest), 0.0f, kLongestLunge) * weight;
    hips->setPosition(hips->position() + along * lunge + Vec3::up() * (hop * weight));
    plantFeet(lunge);
  }
  engine::bendArmTowards(*upper, *lower, *hand, wrist, weight);
  if (other.face) other.face->transform().setPosition(cheek);
}

// The legs swing back as far as the hips went forward, so the feet stay about where they stood.
void SlapReach::plantFeet(float lunge) {
  for (auto [upper, foot] : {std::pair{HumanBone::LeftUpperLeg, HumanBone::LeftFoot},
                             std::pair{HumanBone::RightUpperLeg, HumanBone::RightFoot}}) {
    engine::Transform* thigh = animator_->getBoneTransform(upper);
    const engine::Transform* ankle = animator_->getBoneTransform(foot);
    if (!thigh || !ankle) continue;
    const float leg = engine::distance(thigh->position(), ankle->position());
    if (leg > 1e-4f) lean(thigh, std::asin(std::min(1.0f, lunge / leg)) * kRadToDeg);
  }
}

void SlapReach::settle() {
  if (!lunging_) return;
  lunging_ = false;
  if (animator_ && animator_->isActiveAndEnabled()) {
    animator_->getBoneTransform(HumanBone::Hips)->setLocalPosition(hipsStanding_);
  }
}

void SlapReach::describe(engine::TypeBuilder<SlapReach>& type) { type.field("match", &SlapReach::match); }

}  // namespace presentation
