#pragma once
// Aiming without holding: stands between a press-and-release control and the handlers bound to
// it. The first tap presses (the aim starts), the next tap releases (the slap goes); the lifts
// in between do nothing. The handlers themselves never know the difference.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class PointerEvents;
}

class TapToAim : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(TapToAim)
 public:
  std::vector<engine::BoundCall> onAimStart;    // the control's own press handlers
  std::vector<engine::BoundCall> onAimRelease;  // and its release handlers

  void OnPointerDown();
  void OnPointerUp();
  bool aiming() const { return aiming_; }

  // Moves `control`'s handlers into a new adapter on the same object and binds the control to it.
  static TapToAim& insert(engine::PointerEvents& control);

  static void describe(engine::TypeBuilder<TapToAim>& type);

 private:
  // Kept while the control is hidden: a finger lifted off a hidden control in the held mode is
  // lost, and here the next tap is the lift.
  bool aiming_ = false;
};
