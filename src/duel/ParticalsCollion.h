#pragma once
// Sits on the hit effects' trigger; what stays in or leaves it changes nothing.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

class ParticalsCollion : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(ParticalsCollion)
 public:
  void onTriggerStay(const engine::Collision&) override {}
  void onTriggerExit(const engine::Collision&) override {}

  static void describe(engine::TypeBuilder<ParticalsCollion>&) {}
};
