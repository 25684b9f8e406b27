/*
 * Hands a character's pose to either its animator or physics by switching the rigid bodies below
 * it and the animator in opposite directions. Die and Stand are exact opposites, and start applies
 * only the kinematic half, leaving the animator as it is.
 */
#include "duel/RangdollController.h"

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"

void RangdollController::SetKinematic(bool newValue) {
  for (engine::RigidBody* body : gameObject().getComponentsInChildren<engine::RigidBody>(false)) {
    body->setKinematic(newValue);
  }
}

void RangdollController::start() { SetKinematic(true); }

void RangdollController::Die() {
  SetKinematic(false);
  setAnimatorEnabled(false);
}

// The bodies turn kinematic before the animator comes back, so physics and animation do not both
// drive the pose.
void RangdollController::Stand() {
  SetKinematic(true);
  setAnimatorEnabled(true);
}

void RangdollController::setAnimatorEnabled(bool enabled) {
  if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setEnabled(enabled);
}

void RangdollController::describe(engine::TypeBuilder<RangdollController>& type) {
  type.operation("SetKinematic", &RangdollController::SetKinematic)
      .operation("Die", &RangdollController::Die)
      .operation("Stand", &RangdollController::Stand);
}
