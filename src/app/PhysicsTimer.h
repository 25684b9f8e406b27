#pragma once
// Time spent inside the physics simulation, for the window's frame log. The engine's frame step
// runs physics inside it; wrapping the scene's physics world keeps the engine unaware of timing.

#include <utility>

#include "engine/PhysicsWorld.h"

namespace app {

class PhysicsTimer {
 public:
  void add(double seconds) { seconds_ += seconds; }
  // The seconds spent since the last call.
  double take() { return std::exchange(seconds_, 0.0); }

 private:
  double seconds_ = 0.0;
};

// Worlds made by `inner`, each timing its steps into `timer`, which must outlive them.
engine::PhysicsWorldFactory timedPhysics(engine::PhysicsWorldFactory inner, PhysicsTimer& timer);

}  // namespace app
