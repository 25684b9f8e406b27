/*
 * Polls the button once per update and does nothing while no animator is bound.
 */
#include "duel/ActiveRagdollController.h"

#include "engine/Input.h"

void ActiveRagdollController::update() {
  if (animator && engine::Input::getButtonDown("A")) animator->setBool("attack", true);
}

void ActiveRagdollController::describe(engine::TypeBuilder<ActiveRagdollController>& type) {
  type.field("animator", &ActiveRagdollController::animator);
}
