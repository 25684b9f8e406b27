#pragma once
// The physics simulation of one scene, behind an interface so the engine stays free of the
// physics library. The backend steps bodies at the fixed rate and delivers contacts and
// triggers to the behaviours of the objects involved.

#include <functional>
#include <memory>

namespace engine {

class RigidBody;

class PhysicsWorld {
 public:
  virtual ~PhysicsWorld() = default;
  virtual void step(float fixedDeltaTime) = 0;
  virtual void addBody(RigidBody& body) = 0;
  virtual void removeBody(RigidBody& body) = 0;
  // The body's kinematic switch, mass or pose changed outside the simulation.
  virtual void bodyChanged(RigidBody& body) = 0;
};

using PhysicsWorldFactory = std::function<std::unique_ptr<PhysicsWorld>()>;

}  // namespace engine
