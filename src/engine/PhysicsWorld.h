#pragma once
// The physics simulation of one scene, behind an interface so the engine stays free of the
// physics library. The backend steps bodies at the fixed rate and delivers contacts and
// triggers to the behaviours of the objects involved.

#include <functional>
#include <memory>

namespace engine {

class Collider;
class Component;
class Joint;
class RigidBody;
class Vehicle;

// Components join in onEnable and leave in onDisable. Leaving may report contact and trigger
// exits at once, so a handler can run inside the call.
class PhysicsWorld {
 public:
  virtual ~PhysicsWorld() = default;
  virtual void step(float fixedDeltaTime) = 0;
  virtual void addBody(RigidBody& body) = 0;
  virtual void removeBody(RigidBody& body) = 0;
  // The body's kinematic switch, mass or pose changed outside the simulation.
  virtual void bodyChanged(RigidBody& body) = 0;
  virtual void addCollider(Collider& collider) = 0;
  virtual void removeCollider(Collider& collider) = 0;
  virtual void addJoint(Joint& joint) = 0;
  virtual void removeJoint(Joint& joint) = 0;
  // A car's wheels run on the RigidBody of the vehicle's object while that body is dynamic.
  virtual void addVehicle(Vehicle& vehicle) = 0;
  virtual void removeVehicle(Vehicle& vehicle) = 0;
  // The component is being destroyed while still in the world: drop it quietly, without touching
  // its object, which is already half gone.
  virtual void forget(Component& component) = 0;
};

using PhysicsWorldFactory = std::function<std::unique_ptr<PhysicsWorld>()>;

}  // namespace engine
