/*
 * Wraps the worlds that a physics factory makes so that their steps are timed. Each step is
 * measured with the steady clock and added to the shared PhysicsTimer, while the other overridden
 * calls pass straight to the wrapped world. The sum grows over any number of steps until the
 * timer's take() empties it.
 */
#include "app/PhysicsTimer.h"

#include <chrono>

namespace app {
namespace {

class TimedWorld final : public engine::PhysicsWorld {
 public:
  TimedWorld(std::unique_ptr<engine::PhysicsWorld> inner, PhysicsTimer& timer)
      : inner_(std::move(inner)), timer_(timer) {}

  void step(float fixedDeltaTime) override {
    const auto start = std::chrono::steady_clock::now();
    inner_->step(fixedDeltaTime);
    // Added only once the inner step has returned, so a step that throws leaves the sum as it was.
    timer_.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  void addBody(engine::RigidBody& body) override { inner_->addBody(body); }
  void removeBody(engine::RigidBody& body) override { inner_->removeBody(body); }
  void bodyChanged(engine::RigidBody& body) override { inner_->bodyChanged(body); }
  void addCollider(engine::Collider& collider) override { inner_->addCollider(collider); }
  void removeCollider(engine::Collider& collider) override { inner_->removeCollider(collider); }
  void addJoint(engine::Joint& joint) override { inner_->addJoint(joint); }
  void removeJoint(engine::Joint& joint) override { inner_->removeJoint(joint); }
  void addVehicle(engine::Vehicle& vehicle) override { inner_->addVehicle(vehicle); }
  void removeVehicle(engine::Vehicle& vehicle) override { inner_->removeVehicle(vehicle); }
  void forget(engine::Component& component) override { inner_->forget(component); }

 private:
  std::unique_ptr<engine::PhysicsWorld> inner_;
  PhysicsTimer& timer_;
};

}  // namespace

engine::PhysicsWorldFactory timedPhysics(engine::PhysicsWorldFactory inner, PhysicsTimer& timer) {
  return [inner = std::move(inner), &timer]() -> std::unique_ptr<engine::PhysicsWorld> {
    std::unique_ptr<engine::PhysicsWorld> world = inner();
    // TimedWorld calls through inner_ without checking it, so a factory that makes no world must
    // stay visible as null to the caller.
    if (!world) return nullptr;
    return std::make_unique<TimedWorld>(std::move(world), timer);
  };
}

}  // namespace app
