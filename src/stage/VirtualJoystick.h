#pragma once
// The on-screen stick of the player on foot. Pressed inside its ring it follows the pointer while
// held, and springs back when let go; the arrow keys push it too. direction() is the push, x to the
// right and y up the screen, at most 1 long.

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {
class Image;
}

class VirtualJoystick : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(VirtualJoystick)
 public:
  engine::Image* ring = nullptr;  // where a press takes the stick, and its centre
  engine::Image* knob = nullptr;  // drawn where the stick is pushed
  float reach = 110.0f;           // reference pixels from the centre to a full push

  void OnPointerDown();
  void OnPointerUp();
  void update() override;

  engine::Vec3 direction() const { return direction_; }

  static void describe(engine::TypeBuilder<VirtualJoystick>& type);

 private:
  bool dragging_ = false;
  engine::Vec3 direction_;
};
