#pragma once
// The steering wheel of the "wheel" steering mode: turned by dragging the pointer round its
// centre, it springs back to straight ahead when let go. value() runs from -1 (full left) to 1
// (full right).

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class Image;
}

class SteeringWheel : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(SteeringWheel)
 public:
  engine::Image* rim = nullptr;  // the picture that turns; its centre is the wheel's
  float maxAngle = 120.0f;       // degrees either way at full lock
  float returnSpeed = 420.0f;    // degrees a second back to straight when let go

  void OnPointerDown();
  void OnPointerUp();
  void update() override;

  float value() const { return angle_ / maxAngle; }

  static void describe(engine::TypeBuilder<SteeringWheel>& type);

 private:
  float pointerAngle() const;  // of the pointer round the centre, degrees clockwise from up
  bool dragging_ = false;
  float angle_ = 0.0f;  // clockwise, degrees
  float lastPointerAngle_ = 0.0f;
};
