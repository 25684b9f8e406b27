#pragma once
// A drivable car: four raycast wheels under the RigidBody on the same object (the chassis, with a
// box Collider as its shape). The PhysicsWorld backend runs the wheels in its fixed step; this
// component holds the driver's inputs, the tuning, and what the step wrote back.
//
// - Axes are the car object's own: x right, y up, z forward. Tuning is in metres, newtons and
//   degrees, in the object's local space, unscaled (keep the car object at scale 1).
// - Wheels are numbered front left, front right, rear left, rear right; the front ones steer, the
//   rear ones drive. They are rays, not bodies: they stand on anything solid (scenery, kinematic
//   and dynamic bodies) except the chassis itself and triggers, push nothing down, and report no
//   contacts. The chassis box collides and reports contacts and triggers to the car object's
//   behaviours like any other body; give the car object that one collider only.
// - The wheels run while the body is enabled and dynamic; a kinematic or disabled body, or a
//   disabled Vehicle, leaves a plain box.
// - Placing the car: set the object's transform, then stopDead(). Moving the transform alone does
//   nothing, as for any dynamic body.
// - Drawing: wheel(i) after each physics step, or setWheelObjects() to have objects follow.

#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

struct WheelPose {
  Vec3 position;  // the wheel's centre, world space
  // World rotation: steering about the car's up, then the wheel's spin about its axle, which is
  // the pose's local x (so a wheel drawn along local x turns as it rolls).
  Quat rotation;
};

class Vehicle : public Behaviour {
  SLAPDUEL_BEHAVIOUR(Vehicle)
 public:
  static constexpr int kWheelCount = 4;

  // Driver inputs, held until changed. Braking wins over the throttle while both are held.
  float throttle = 0.0f;  // -1 full reverse ... 1 full forward
  float brake = 0.0f;     // 0 ... 1
  float steering = 0.0f;  // -1 full left ... 1 full right

  // Tuning for a small car about 1.8 m wide and 4 m long, around 1200 kg.
  float engineForce = 6000.0f;          // N at full throttle, shared by the rear wheels
  float brakeForce = 12000.0f;          // N at full brake, shared by all four wheels
  float maxSpeed = 30.0f;               // m/s; the engine's pull fades to nothing here
  float maxSteerAngle = 30.0f;          // degrees, front wheels at full steering
  float wheelRadius = 0.35f;            // m
  float halfTrack = 0.8f;               // m, centre line to each wheel's centre
  float wheelBase = 2.5f;               // m, front axle to rear axle, centred on the object
  float wheelConnectionHeight = -0.1f;  // m, local y where the suspension meets the chassis
  float suspensionRestLength = 0.3f;    // m, unloaded spring length
  float suspensionStiffness = 20.0f;    // spring force per metre and per kg of chassis
  float suspensionDamping = 2.3f;       // damper force per m/s and per kg of chassis
  float friction = 1.5f;                // tyre grip, as a friction coefficient
  float rollInfluence = 0.1f;           // 0 keeps the car upright in turns, 1 is full body roll

  // Damage: a physics step whose change of chassis velocity exceeds the threshold (a crash, not a
  // bump) adds damagePerImpactSpeed percent per m/s of that change, up to 100. Velocity the game
  // sets itself (RigidBody::setVelocity, stopDead) is no impact.
  float impactThreshold = 3.0f;       // m/s per step
  float damagePerImpactSpeed = 2.0f;  // percent per m/s

  ~Vehicle() override;
  void onEnable() override;
  void onDisable() override;

  float speed() const { return speed_; }  // m/s along the car's forward, negative in reverse
  WheelPose wheel(int index) const;       // index 0..3; as of the last physics step
  float damagePercent() const { return damage_; }
  void repair() { damage_ = 0.0f; }
  // Before the next physics step the chassis takes its object's transform again and stands still:
  // move the object, then call this to place the car.
  void stopDead();

  // These objects (entries may be null) take the wheels' world poses after each physics step. They
  // must live as long as the car (children of it, say), and carry no Collider: the wheels would
  // stand on it.
  void setWheelObjects(const std::array<GameObject*, kWheelCount>& wheels) { wheelObjects_ = wheels; }

  // Where a wheel's suspension meets the chassis, in the object's local space.
  Vec3 wheelConnection(int index) const;
  static constexpr bool isFrontWheel(int index) { return index < 2; }

  // Backend side.
  void* backendHandle = nullptr;
  bool stopPending = false;  // read and cleared by the world
  // The world's write-back after each step: forward speed, wheel poses, and how much the
  // chassis velocity changed during the step.
  void stepped(float forwardSpeed, const std::array<WheelPose, kWheelCount>& wheels, float speedChange);

 private:
  float speed_ = 0.0f;
  float damage_ = 0.0f;
  std::array<WheelPose, kWheelCount> wheels_{};
  std::array<GameObject*, kWheelCount> wheelObjects_{};
};

}  // namespace engine
