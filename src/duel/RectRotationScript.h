#pragma once
// Spins a widget about its own z axis by rotationSpeed degrees every physics step, so its speed
// does not depend on the frame rate.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

class RectRotationScript : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(RectRotationScript)
 public:
  float rotationSpeed = 0.0f;

  void start() override;
  void fixedUpdate() override;

  static void describe(engine::TypeBuilder<RectRotationScript>& type);

 private:
  engine::Transform* newRect = nullptr;
};
