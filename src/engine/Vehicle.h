#pragma once
// Placeholder of the car component until the physics backend's lands.

#include "engine/Behaviour.h"

namespace engine {

class Vehicle : public Behaviour {
  SLAPDUEL_BEHAVIOUR(Vehicle)
 public:
  float throttle = 0.0f;
  float brake = 0.0f;
  float steering = 0.0f;
  float speed() const { return 0.0f; }
  float damagePercent() const { return damage_; }
  void repair() { damage_ = 0.0f; }
  void stopDead() {}

 private:
  float damage_ = 0.0f;
};

}  // namespace engine
