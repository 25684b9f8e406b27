#include "presentation/SlapReach.h"

#include <algorithm>
#include <cmath>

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
using engine::Quat;
using engine::Vec3;

constexpr int kTrialBends = 16;  // even steps from upright to the deepest bend
constexpr int kRefinements = 6;  // halvings between the last short step and the first that reaches

// The centre of a bone's shape (the skull, the palm), where a slap lands and what lands it.
Vec3 shapeCentre(const engine::Transform& bone) {
  const auto* shape = bone.gameObject().getComponent<engine::Collider>();
  return shape ? bone.transformPoint(shape->center) : bone.position();
}

float shapeRadius(const engine::Transform& bone) {
  const auto* shape = bone.gameObject().getComponent<engine::Collider>();
  return shape ? shape->radius : 0.0f;
}

void tilt(engine::Transform* bone, float degrees) {
  bone->setLocalRotation(bone->localRotation() * Quat::euler({degrees, 0.0f, 0.0f}));
}

constexpr float kRadToDeg = 1.0f / engine::kDegToRad;

// Where the palm lands on a skull seen from a shoulder, and the wrist that puts it there.
struct Aim {
  Vec3 cheek, wrist;
};
Aim aimAt(Vec3 shoulder, Vec3 skull, float skullRadius, float palm) {
  const Vec3 cheek = skull + engine::normalized(shoulder - skull) * skullRadius;
  return {cheek, cheek - engine::normalized(cheek - shoulder) * palm};
}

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

bool SlapReach::holdTrunk(Trunk& trunk) const {
  trunk.hips = animator_->getBoneTransform(HumanBone::Hips);
  trunk.spine = animator_->getBoneTransform(HumanBone::Spine);
  trunk.chest = animator_->getBoneTransform(HumanBone::Chest);
  trunk.thighs[0] = animator_->getBoneTransform(HumanBone::LeftUpperLeg);
  trunk.thighs[1] = animator_->getBoneTransform(HumanBone::RightUpperLeg);
  trunk.feet[0] = animator_->getBoneTransform(HumanBone::LeftFoot);
  trunk.feet[1] = animator_->getBoneTransform(HumanBone::RightFoot);
  if (!trunk.hips || !trunk.spine || !trunk.chest || !trunk.thighs[0] || !trunk.thighs[1]) return false;
  trunk.hips->setLocalPosition(hipsStanding_);
  trunk.hipsPose = trunk.hips->localRotation();
  trunk.spinePose = trunk.spine->localRotation();
  trunk.chestPose = trunk.chest->localRotation();
  for (int i = 0; i < 2; ++i) {
    trunk.thighPoses[i] = trunk.thighs[i]->rotation();
    if (trunk.feet[i]) trunk.footPoses[i] = trunk.feet[i]->localRotation();
  }
  // The tip of the shoe, on the floor.
  if (const auto* shoe =
          trunk.feet[1] ? trunk.feet[1]->gameObject().getComponent<engine::Collider>() : nullptr) {
    trunk.toe = {shoe->center.x, shoe->center.y - shoe->halfExtents.y, shoe->center.z + shoe->halfExtents.z};
  }
  for (int i = 0; i < 2; ++i) {
    if (trunk.feet[i]) trunk.toes[i] = trunk.feet[i]->transformPoint(trunk.toe);
  }
  trunk.hipJoints = (trunk.thighs[0]->localPosition() + trunk.thighs[1]->localPosition()) * 0.5f;
  trunk.hipJointsWorld = trunk.hips->transformPoint(trunk.hipJoints);
  return true;
}

// A bend of `depth` from the clip's pose: up to a half the chest turns the slapping shoulder
// forward, beyond it the body bends forward as well. The hips turn about their joints and the
// thighs keep their turn in the world, so nothing below the waist moves.
void SlapReach::bend(const Trunk& trunk, float depth, bool left) const {
  const float turning = std::min(1.0f, 2.0f * depth);
  const float bending = std::max(0.0f, 2.0f * depth - 1.0f);
  const auto forward = [&](float degrees) { return Quat::euler({degrees * bending, 0.0f, 0.0f}); };
  const float rise = trunk.rise * turning;
  trunk.hips->setLocalRotation(trunk.hipsPose * forward(kHipBend));
  trunk.hips->setPosition(trunk.hips->position() + trunk.hipJointsWorld + Vec3::up() * rise -
                          trunk.hips->transformPoint(trunk.hipJoints));
  for (int i = 0; i < 2; ++i) {
    trunk.thighs[i]->setRotation(trunk.thighPoses[i]);
    // On tiptoe: the heels lift, and the legs lean a little so the toes stay where they stood.
    engine::Transform* foot = trunk.feet[i];
    if (!foot) continue;
    foot->setLocalRotation(trunk.footPoses[i]);
    const float reach = engine::length(trunk.toe);
    if (rise <= 0.0f || reach <= rise) continue;
    tilt(foot, std::asin(rise / reach) * kRadToDeg);
    const Vec3 top = trunk.thighs[i]->position();
    trunk.thighs[i]->setRotation(Quat::fromTo(foot->transformPoint(trunk.toe) - top, trunk.toes[i] - top) *
                                 trunk.thighPoses[i]);
  }
  trunk.spine->setLocalRotation(trunk.spinePose * forward(kSpineBend));
  // The right shoulder comes forward by a turn about -y.
  const float turn = (left ? kChestTurn : -kChestTurn) * turning;
  trunk.chest->setLocalRotation(trunk.chestPose * forward(kChestBend) * Quat::euler({0.0f, turn, 0.0f}));
}

void SlapReach::reach(float weight, const Victim& other) {
  const bool left = animator_->reachHand() == HumanBone::LeftHand;
  engine::Transform* upper =
      animator_->getBoneTransform(left ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm);
  engine::Transform* lower =
      animator_->getBoneTransform(left ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm);
  engine::Transform* hand = animator_->getBoneTransform(left ? HumanBone::LeftHand : HumanBone::RightHand);
  const engine::Transform* head = other.body->getBoneTransform(HumanBone::Head);
  Trunk trunk;
  if (!upper || !lower || !hand || !head || !holdTrunk(trunk)) return;
  bending_ = true;
  // A taller face: rise on the toes towards it, as far as they let one.
  const engine::Transform* ownHead = animator_->getBoneTransform(HumanBone::Head);
  const float taller = ownHead ? shapeCentre(*head).y - shapeCentre(*ownHead).y : 0.0f;
  trunk.rise = std::clamp(taller, 0.0f, kHighestRise);

  const Vec3 skull = shapeCentre(*head);
  const float skullRadius = shapeRadius(*head);
  const float palm = engine::distance(hand->position(), shapeCentre(*hand));
  const float longest = kStraightest * (engine::distance(upper->position(), lower->position()) +
                                        engine::distance(lower->position(), hand->position()));
  // How far the wrist is beyond the arm's reach at a bend: the least bend that reaches is the one.
  const auto beyond = [&](float depth) {
    bend(trunk, depth, left);
    const Vec3 shoulder = upper->position();
    return engine::distance(shoulder, aimAt(shoulder, skull, skullRadius, palm).wrist) - longest;
  };
  float depth = 0.0f;
  float best = beyond(0.0f);
  if (best > 0.0f) {
    float shortOf = 0.0f;
    for (int i = 1; i <= kTrialBends && best > 0.0f; ++i) {
      const float trial = static_cast<float>(i) / kTrialBends;
      const float miss = beyond(trial);
      if (miss < best) {
        shortOf = depth;
        depth = trial;
        best = miss;
      }
    }
    // Reached between two steps: find the bend that just reaches, so the lean grows smoothly.
    for (int i = 0; best <= 0.0f && i < kRefinements; ++i) {
      const float middle = (shortOf + depth) * 0.5f;
      if (beyond(middle) <= 0.0f) {
        depth = middle;
      } else {
        shortOf = middle;
      }
    }
  }
  bend(trunk, depth * weight, left);
  const Aim aim = aimAt(upper->position(), skull, skullRadius, palm);
  engine::bendArmTowards(*upper, *lower, *hand, aim.wrist, weight);
  if (other.face) other.face->transform().setPosition(aim.cheek);
}

void SlapReach::settle() {
  if (!bending_) return;
  bending_ = false;
  if (animator_ && animator_->isActiveAndEnabled()) {
    animator_->getBoneTransform(HumanBone::Hips)->setLocalPosition(hipsStanding_);
  }
}

void SlapReach::describe(engine::TypeBuilder<SlapReach>& type) { type.field("match", &SlapReach::match); }

}  // namespace presentation
