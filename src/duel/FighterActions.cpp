/*
 * Free functions that keep no state: each works on the objects its caller passes in, and only the
 * hit effect also reads a stored setting and reaches the device.
 */
#include "duel/FighterActions.h"

#include "engine/Animation.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "platform/Device.h"
#include "platform/PrefsStore.h"
#include "state/PrefsKeys.h"
#include "state/SoundManagerScript.h"

namespace duel {

namespace {

constexpr float kEffectLifetime = 2.0f;
constexpr float kPushAlong = 100.0f;
constexpr float kPushSideways = 1000.0f;
constexpr float kPushUp = 100.0f;

void setHandGoal(engine::Animator& animator, engine::IKGoal goal, const engine::Transform& point,
                 float weight) {
  animator.setIKPositionWeight(goal, weight);
  animator.setIKRotationWeight(goal, weight);
  animator.setIKPosition(goal, point.position());
  animator.setIKRotation(goal, point.rotation());
}

}  // namespace

void spawnSlapEffect(engine::GameObject& face, const engine::Prefab& effect, SoundManagerScript& sounds) {
  engine::Scene& scene = face.scene();
  engine::GameObject& copy = scene.instantiate(effect, &face.transform());
  // Created under the face to get its place there, then detached; left as a child it would move
  // with the head.
  copy.transform().setParent(nullptr);
  // Only a stored 1 buzzes; any other value leaves the device still.
  if (platform::PrefsStore::active().getInt(keys::viberation) == 1) platform::device().vibrate();
  sounds.PlayAudioClip("hornStart");
  scene.destroy(copy, kEffectLifetime);
}

std::string healthText(float health) {
  // Written so that -0 reads "0" too.
  return engine::toText(health > 0.0f ? health : 0.0f);
}

// Adds to whatever rotation the arm has now, so a second call on the same pose would lift it
// again.
void raiseArm(engine::Transform& arm, engine::Vec3 eulerOffset) {
  arm.setRotation(arm.rotation() * engine::Quat::euler(eulerOffset));
}

// The head must carry a RigidBody. The length of side scales the sideways force: (1, 0, 0) gives
// 1000 along x, ten times the push forward or up.
void pushHead(engine::Transform& head, engine::Vec3 side) {
  auto& body = *head.gameObject().getComponent<engine::RigidBody>();
  body.addForce(engine::Vec3::forward() * kPushAlong);
  body.addForce(side * kPushSideways);
  body.addForce(engine::Vec3::up() * kPushUp);
}

// Needs at least two rest points, or at() throws std::out_of_range.
void restHandsOnTable(engine::Animator& animator, const std::vector<engine::GameObject*>& restPoints,
                      int weight) {
  const auto w = static_cast<float>(weight);
  setHandGoal(animator, engine::IKGoal::RightHand, restPoints.at(0)->transform(), w);
  setHandGoal(animator, engine::IKGoal::LeftHand, restPoints.at(1)->transform(), w);
}

}  // namespace duel
