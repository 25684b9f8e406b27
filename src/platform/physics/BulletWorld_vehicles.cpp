// Vehicles: a Bullet raycast vehicle per car, on its chassis entry, driven from the car's inputs
// each step and written back after it.
#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Vehicle.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld_local.h"

namespace platform {
namespace {

// Bullet's vehicle works in the chassis' own axes: x right, y up, z forward, as the engine's.
constexpr int kRight = 0;
constexpr int kUp = 1;
constexpr int kForward = 2;
const btVector3 kWheelDown(0.0f, -1.0f, 0.0f);
// With the axle along -x, Bullet's rolling direction (normal x axle) is +z.
const btVector3 kWheelAxle(-1.0f, 0.0f, 0.0f);

// Per-wheel cap on the spring's push, as a multiple of the chassis mass: a hard landing bottoms
// out instead of launching the car.
constexpr float kMaxSuspensionAcceleration = 40.0f;

// Wheels stand on what a body would collide with, never on their own chassis or a trigger.
class WheelRay final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  WheelRay(const btVector3& from, const btVector3& to, const btCollisionObject& chassis)
      : ClosestRayResultCallback(from, to), chassis_(chassis) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == &chassis_ || !object->hasContactResponse()) return false;
    return ClosestRayResultCallback::needsCollision(proxy);
  }

 private:
  const btCollisionObject& chassis_;
};

// Bullet's general ray test against a box drifts by centimetres on a box as large as a ground,
// which shows as wheels bobbing on a car at rest; a box is easy to hit exactly instead. Returns
// false (keep Bullet's hit) when the ray starts inside the box or misses it.
bool hitBoxExactly(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                   btScalar& fraction, btVector3& normal) {
  if (object.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  const auto& box = static_cast<const btBoxShape&>(*object.getCollisionShape());
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btTransform toLocal = object.getWorldTransform().inverse();
  const btVector3 a = toLocal * from;
  const btVector3 d = toLocal * to - a;
  btScalar enter = 0.0f;
  btScalar leave = 1.0f;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-9f) {
      if (std::abs(a[i]) > half[i]) return false;
      continue;
    }
    btScalar t0 = (-half[i] - a[i]) / d[i];
    btScalar t1 = (half[i] - a[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      axis = i;
    }
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  if (axis < 0) return false;
  btVector3 local(0.0f, 0.0f, 0.0f);
  local[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
  fraction = enter;
  normal = object.getWorldTransform().getBasis() * local;
  return true;
}

class WheelRaycaster final : public btVehicleRaycaster {
 public:
  WheelRaycaster(btDynamicsWorld& world, const btCollisionObject& chassis)
      : world_(world), chassis_(chassis) {}

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    WheelRay ray(from, to, chassis_);
    world_.rayTest(from, to, ray);
    if (!ray.hasHit()) return nullptr;
    const btRigidBody* body = btRigidBody::upcast(ray.m_collisionObject);
    if (!body) return nullptr;
    btScalar fraction = ray.m_closestHitFraction;
    btVector3 normal = ray.m_hitNormalWorld.normalized();
    hitBoxExactly(*body, from, to, fraction, normal);
    result.m_hitPointInWorld = from.lerp(to, fraction);
    result.m_hitNormalInWorld = normal;
    result.m_distFraction = fraction;
    return const_cast<btRigidBody*>(body);
  }

 private:
  btDynamicsWorld& world_;
  const btCollisionObject& chassis_;
};

// The car's tuning into Bullet's wheels; read every step, so tuning may change while driving.
void tune(btRaycastVehicle& raycast, const engine::Vehicle& car, const Entry& chassis) {
  const float maxSuspensionForce =
      car.gameObject().getComponent<engine::RigidBody>()->mass() * kMaxSuspensionAcceleration;
  for (int i = 0; i < raycast.getNumWheels(); ++i) {
    btWheelInfo& w = raycast.getWheelInfo(i);
    w.m_chassisConnectionPointCS = toBt(car.wheelConnection(i) - chassis.offset);
    w.m_suspensionRestLength1 = car.suspensionRestLength;
    w.m_maxSuspensionTravelCm = car.suspensionRestLength * 100.0f;
    w.m_wheelsRadius = car.wheelRadius;
    w.m_suspensionStiffness = car.suspensionStiffness;
    w.m_wheelsDampingCompression = car.suspensionDamping;
    w.m_wheelsDampingRelaxation = car.suspensionDamping;
    w.m_frictionSlip = car.friction;
    w.m_rollInfluence = car.rollInfluence;
    w.m_maxSuspensionForce = maxSuspensionForce;
  }
}

void drive(btRaycastVehicle& raycast, const engine::Vehicle& car, float dt) {
  const float steer = std::clamp(car.steering, -1.0f, 1.0f) * car.maxSteerAngle * engine::kDegToRad;
  const float throttle = std::clamp(car.throttle, -1.0f, 1.0f);
  const float brake = std::clamp(car.brake, 0.0f, 1.0f);
  float pull = throttle * car.engineForce;
  // The engine gives out towards top speed, in whichever direction it is pulling.
  if (throttle * car.speed() > 0.0f) pull *= std::max(0.0f, 1.0f - std::abs(car.speed()) / car.maxSpeed);
  // Bullet takes a wheel's brake as the most friction impulse it may give this step.
  const float brakeImpulse = brake * car.brakeForce / engine::Vehicle::kWheelCount * dt;
  for (int i = 0; i < raycast.getNumWheels(); ++i) {
    const bool front = engine::Vehicle::isFrontWheel(i);
    raycast.setSteeringValue(front ? steer : 0.0f, i);
    // Bullet lets a driving wheel ignore its brake, so braking takes the engine off.
    raycast.applyEngineForce(brake > 0.0f || front ? 0.0f : pull * 0.5f, i);
    raycast.setBrake(brakeImpulse, i);
  }
}

// The chassis starts again from its object's transform, at rest.
void place(btRaycastVehicle& raycast, Entry& chassis, btDynamicsWorld& world) {
  btRigidBody& r = *chassis.rigid;
  const btTransform pose = bodyPose(chassis.object->transform(), chassis.offset);
  r.setWorldTransform(pose);
  r.setInterpolationWorldTransform(pose);
  chassis.motion.pose = pose;
  const btVector3 still(0.0f, 0.0f, 0.0f);
  r.setLinearVelocity(still);
  r.setAngularVelocity(still);
  r.setInterpolationLinearVelocity(still);
  r.setInterpolationAngularVelocity(still);
  r.clearForces();
  world.updateSingleAabb(&r);
  raycast.resetSuspension();
  for (int i = 0; i < raycast.getNumWheels(); ++i) raycast.getWheelInfo(i).m_deltaRotation = 0.0f;
  if (chassis.body) chassis.body->cachedVelocity = {};
}

}  // namespace

void BulletWorld::addVehicle(engine::Vehicle& vehicle) {
  const bool known =
      std::any_of(vehicles_.begin(), vehicles_.end(), [&](auto& v) { return v->vehicle == &vehicle; });
  if (known) return;
  auto& v = *vehicles_.emplace_back(std::make_unique<VehicleEntry>());
  v.vehicle = &vehicle;
  vehicle.backendHandle = &v;
  connectVehicles();
}

void BulletWorld::removeVehicle(engine::Vehicle& vehicle) {
  std::erase_if(vehicles_, [&](const std::unique_ptr<VehicleEntry>& v) {
    if (v->vehicle != &vehicle) return false;
    disconnectVehicle(*v);
    return true;
  });
  vehicle.backendHandle = nullptr;
}

// A car runs only on a dynamic chassis; a kinematic one is carried by its transform instead.
void BulletWorld::connectVehicles() {
  for (auto& v : vehicles_) {
    Entry* chassis = bodyEntryFor(bodyOn(v->vehicle->gameObject()));
    const bool drivable = chassis && chassis->mode == BodyMode::Dynamic;
    if (v->chassis && (!drivable || v->chassis != chassis)) disconnectVehicle(*v);
    if (drivable && !v->chassis) connectVehicle(*v, *chassis);
    // Re-joining the world (a mode switch) wakes the body with the default activation again.
    if (v->chassis) v->chassis->rigid->forceActivationState(DISABLE_DEACTIVATION);
  }
}

void BulletWorld::connectVehicle(VehicleEntry& v, Entry& chassis) {
  const engine::Vehicle& car = *v.vehicle;
  v.raycaster = std::make_unique<WheelRaycaster>(world_, *chassis.rigid);
  btRaycastVehicle::btVehicleTuning tuning;
  v.raycast = std::make_unique<btRaycastVehicle>(tuning, chassis.rigid.get(), v.raycaster.get());
  v.raycast->setCoordinateSystem(kRight, kUp, kForward);
  for (int i = 0; i < engine::Vehicle::kWheelCount; ++i) {
    v.raycast->addWheel(toBt(car.wheelConnection(i) - chassis.offset), kWheelDown, kWheelAxle,
                        car.suspensionRestLength, car.wheelRadius, tuning, engine::Vehicle::isFrontWheel(i));
  }
  tune(*v.raycast, car, chassis);
  v.raycast->resetSuspension();
  v.chassis = &chassis;
}

void BulletWorld::disconnectVehicle(VehicleEntry& v) {
  // A chassis left behind may sleep again like any body.
  if (v.chassis && v.chassis->mode == BodyMode::Dynamic) v.chassis->rigid->forceActivationState(ACTIVE_TAG);
  v.raycast.reset();
  v.raycaster.reset();
  v.chassis = nullptr;
}

void BulletWorld::driveVehicles(float fixedDeltaTime) {
  for (auto& v : vehicles_) {
    if (!v->chassis) continue;
    engine::Vehicle& car = *v->vehicle;
    if (car.stopPending) {
      place(*v->raycast, *v->chassis, world_);
      car.stopPending = false;
    }
    tune(*v->raycast, car, *v->chassis);
    drive(*v->raycast, car, fixedDeltaTime);
    v->velocityBefore = v->chassis->rigid->getLinearVelocity();
    // Run here rather than as Bullet's action, which comes after the integration: the springs'
    // push then meets this step's gravity, and a car at rest reports no velocity.
    v->raycast->updateVehicle(fixedDeltaTime);
  }
}

void BulletWorld::writeBackVehicles() {
  std::array<engine::WheelPose, engine::Vehicle::kWheelCount> wheels;
  for (auto& v : vehicles_) {
    if (!v->chassis) continue;
    btRaycastVehicle& raycast = *v->raycast;
    const btRigidBody& chassis = *v->chassis->rigid;
    for (int i = 0; i < engine::Vehicle::kWheelCount; ++i) {
      raycast.updateWheelTransform(i, false);  // Bullet's own are from before the chassis moved
      const btTransform& pose = raycast.getWheelInfo(i).m_worldTransform;
      wheels[static_cast<std::size_t>(i)] = {toEngine(pose.getOrigin()), toEngine(pose.getRotation())};
    }
    const btVector3 velocity = chassis.getLinearVelocity();
    const btVector3 forward = chassis.getWorldTransform().getBasis().getColumn(kForward);
    v->vehicle->stepped(velocity.dot(forward), wheels, (velocity - v->velocityBefore).length());
  }
}

}  // namespace platform
