#pragma once
// Spins its object about a local axis at a steady rate while it is enabled (a wheel, a fan).

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class ContinuousRotation : public Behaviour {
  SLAPDUEL_BEHAVIOUR(ContinuousRotation)
 public:
  Vec3 axis = Vec3::right();  // in the object's own space
  float degreesPerSecond = 360.0f;

  void update() override;
};

}  // namespace engine
