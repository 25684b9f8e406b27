#pragma once
// Picks the idle pose of a character: a pose from 1 to 12 set in the scene is kept, anything else
// is replaced by a random pose from 1 to 11.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

class poses : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(poses)
 public:
  int pose = 0;

  void start() override;

  static void describe(engine::TypeBuilder<poses>& type);
};
