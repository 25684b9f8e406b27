/*
 * Connects a car component to its scene's physics world. Enabling registers it; disabling or
 * destroying it takes it out again if a backend handle is held. After a step the world hands its
 * results to stepped(), which caches speed and wheel poses, adds crash damage and moves the wheel
 * objects.
 */
#include "engine/Vehicle.h"

#include <algorithm>
#include <cstddef>

#include "engine/GameObject.h"
#include "engine/PhysicsWorld.h"
#include "engine/Scene.h"

namespace engine {
namespace {

PhysicsWorld* worldOf(const Component& c) { return c.gameObject().scene().physics(); }

}  // namespace

// Safe from a destructor: the world clears the handle when it goes first.
Vehicle::~Vehicle() {
  if (!backendHandle) return;
  if (PhysicsWorld* world = worldOf(*this)) world->forget(*this);
}

void Vehicle::onEnable() {
  if (PhysicsWorld* world = worldOf(*this)) world->addVehicle(*this);
}

void Vehicle::onDisable() {
  if (PhysicsWorld* world = worldOf(*this); world && backendHandle) world->removeVehicle(*this);
}

WheelPose Vehicle::wheel(int index) const {
  // An index outside the range reads the nearest wheel: -1 gives wheel 0, 7 gives wheel 3.
  return wheels_[static_cast<std::size_t>(std::clamp(index, 0, 3))];
}

void Vehicle::stopDead() {
  stopPending = true;
  speed_ = 0.0f;
}

Vec3 Vehicle::wheelConnection(int index) const {
  // Even indices are on the left, so wheel 2 gives (-0.8, -0.1, -1.25) with the default tuning.
  const float side = index % 2 == 0 ? -halfTrack : halfTrack;
  const float along = isFrontWheel(index) ? wheelBase * 0.5f : -wheelBase * 0.5f;
  return {side, wheelConnectionHeight, along};
}

void Vehicle::stepped(float forwardSpeed, const std::array<WheelPose, kWheelCount>& wheels,
                      float speedChange) {
  speed_ = forwardSpeed;
  wheels_ = wheels;
  // With the default tuning a change of 10 m/s adds 20 percent, and one of exactly 3 adds nothing.
  if (speedChange > impactThreshold) damage_ = std::min(100.0f, damage_ + speedChange * damagePerImpactSpeed);
  for (std::size_t i = 0; i < wheels_.size(); ++i) {
    if (!wheelObjects_[i]) continue;
    Transform& t = wheelObjects_[i]->transform();
    t.setPosition(wheels_[i].position);
    t.setRotation(wheels_[i].rotation);
  }
}

}  // namespace engine
