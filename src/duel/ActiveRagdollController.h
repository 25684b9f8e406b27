#pragma once
// Raises the "attack" flag of a controller when the virtual button "A" goes down. Nothing lowers
// it again.

#include "engine/Animation.h"
#include "engine/Behaviour.h"
#include "engine/Reflection.h"

class ActiveRagdollController : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(ActiveRagdollController)
 public:
  engine::Animator* animator = nullptr;

  void update() override;

  static void describe(engine::TypeBuilder<ActiveRagdollController>& type);
};
