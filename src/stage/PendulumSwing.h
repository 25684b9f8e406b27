#pragma once
// Swings its object to and fro about its local z axis, like a weight on a rope hung from it:
// angle = amplitude * sin(2 pi (t / period + phase)), t in game time.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

class PendulumSwing : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(PendulumSwing)
 public:
  float amplitude = 55.0f;  // degrees either side of hanging straight down
  float period = 3.2f;      // seconds for a swing there and back
  float phase = 0.0f;       // fraction of a period it starts into its swing

  void fixedUpdate() override;

  static void describe(engine::TypeBuilder<PendulumSwing>& type);

 private:
  float swung_ = 0.0f;  // seconds of swinging so far
};
