#pragma once
// Marks the blast effect's object; it has no fields and does nothing.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

class BlastScript : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(BlastScript)
 public:
  static void describe(engine::TypeBuilder<BlastScript>&) {}
};
