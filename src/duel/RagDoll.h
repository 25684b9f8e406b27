#pragma once
// Lets a character drop out of its animation once, between 1 and 4 game seconds after it starts.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

class RagDoll : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(RagDoll)
 public:
  void start() override;
  void update() override;

  static void describe(engine::TypeBuilder<RagDoll>& type);

 private:
  float time = 0.0f;
  float counter = 0.0f;
};
