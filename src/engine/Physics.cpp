/*
 * Keeps colliders, rigid bodies and joints registered with their scene's PhysicsWorld: they join
 * when enabled, leave when disabled, and are forgotten on destruction if the world still holds
 * them. Forces and velocity changes call no world here; they add up in the body's pending fields
 * until a step applies them. In a scene without a world the registration calls do nothing.
 */
#include "engine/Physics.h"

#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {
namespace {

constexpr float kMinMass = 1e-3f;

PhysicsWorld* worldOf(const Component& c) { return c.gameObject().scene().physics(); }

// Safe from a destructor: the world clears every handle it still holds when it goes first.
void forgetIfHeld(Component& c, void* handle) {
  if (!handle) return;
  if (PhysicsWorld* world = worldOf(c)) world->forget(c);
}

}  // namespace

Collider::~Collider() { forgetIfHeld(*this, backendHandle); }

void Collider::onEnable() {
  if (PhysicsWorld* world = worldOf(*this)) world->addCollider(*this);
}

void Collider::onDisable() {
  if (PhysicsWorld* world = worldOf(*this); world && backendHandle) world->removeCollider(*this);
}

RigidBody::~RigidBody() { forgetIfHeld(*this, backendHandle); }

void RigidBody::setKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  if (PhysicsWorld* world = worldOf(*this); world && backendHandle) world->bodyChanged(*this);
}

void RigidBody::setMass(float mass) {
  // The negated test also catches NaN, which fails every comparison and would slip past mass <
  // kMinMass. Since mass_ starts at 1 and is set only here, addForce can divide by it.
  if (!(mass >= kMinMass)) {
    Debug::log("PHYSICS: mass " + toText(mass) + " of '" + gameObject().name() + "' is too small; using " +
               toText(kMinMass));
    mass = kMinMass;
  }
  mass_ = mass;
  if (PhysicsWorld* world = worldOf(*this); world && backendHandle) world->bodyChanged(*this);
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      pendingForce += force;
      break;
    case ForceMode::Acceleration:
      // Turned into a force so both kinds share one sum: an acceleration of 10 on a mass of 2 adds
      // 20. The mass at the time of the call counts; a later setMass does not rescale it.
      pendingForce += force * mass_;
      break;
    case ForceMode::Impulse:
      pendingVelocityChange += force * (1.0f / mass_);
      break;
    case ForceMode::VelocityChange:
      pendingVelocityChange += force;
      break;
  }
}

Vec3 RigidBody::velocity() const { return cachedVelocity; }

// Expressed as a change on top of the last simulated velocity, so velocity changes added after
// it in the same step still count.
void RigidBody::setVelocity(Vec3 velocity) {
  // With a cached velocity of 2, setting 5 adds 3 and caches 5; setting 1 in the same step then
  // adds -4, leaving -1, and 2 - 1 is the 1 asked for last.
  pendingVelocityChange += velocity - cachedVelocity;
  cachedVelocity = velocity;
}

void RigidBody::onEnable() {
  if (PhysicsWorld* world = worldOf(*this)) world->addBody(*this);
}

void RigidBody::onDisable() {
  if (PhysicsWorld* world = worldOf(*this); world && backendHandle) world->removeBody(*this);
}

Joint::~Joint() { forgetIfHeld(*this, backendHandle); }

void Joint::onEnable() {
  if (PhysicsWorld* world = worldOf(*this)) world->addJoint(*this);
}

void Joint::onDisable() {
  if (PhysicsWorld* world = worldOf(*this); world && backendHandle) world->removeJoint(*this);
}

}  // namespace engine
