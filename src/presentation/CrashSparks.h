#pragma once
// Sparks fly where the player's car takes a hit (it rides on the car): each time its damage grows, a burst
// leaves the point of its body that faced the blow (opposite to the jolt the hit gave it). The pieces are
// laid out by the car's build, their offsets pointing the way they fly, so a burst draws no random
// number; it reads the car and writes only its own shapes.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {
class RigidBody;
class ShapeRenderer;
class Vehicle;
}  // namespace engine

namespace presentation {

class CrashSparks : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(CrashSparks)
 public:
  engine::Vehicle* car = nullptr;
  engine::RigidBody* chassis = nullptr;     // on the car's object: its jolt says where the hit came from
  engine::ShapeRenderer* pieces = nullptr;  // on a child of the car, hidden between bursts
  // x and z: the half width and half length of the body the sparks leave from; y: their height.
  engine::Vec3 outline{0.9f, 0.0f, 2.1f};
  float speed = 11.0f;  // metres a second at the start
  float lifetime = 0.5f;

  // Where on the outline a blow from `towards` (the car's own space; only its level part counts)
  // lands.
  static engine::Vec3 hitPoint(engine::Vec3 towards, engine::Vec3 outline);

  void start() override;
  void update() override;

  static void describe(engine::TypeBuilder<CrashSparks>& type);

 private:
  void burst(engine::Vec3 towardsWorld);

  std::vector<engine::Vec3> directions_;
  std::vector<engine::Vec3> sizes_;
  engine::Vec3 origin_;
  engine::Vec3 lastVelocity_;
  float lastDamage_ = 0.0f;
  float age_ = 1e9f;
};

}  // namespace presentation
