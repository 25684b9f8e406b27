#pragma once
// Switches a character between animated (kinematic bodies, controller on) and ragdoll (bodies
// falling, controller off). Every character starts animated.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

class RangdollController : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(RangdollController)
 public:
  // Bodies under inactive descendants keep their setting.
  void SetKinematic(bool newValue);
  void start() override;
  void Die();
  void Stand();  // does not move the character back; its fighter does that

  static void describe(engine::TypeBuilder<RangdollController>& type);

 private:
  void setAnimatorEnabled(bool enabled);
};
