#include "presentation/CrashSparks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/ShapeRenderer.h"
#include "engine/Time.h"
#include "engine/Vehicle.h"

namespace presentation {

namespace {
constexpr float kDrag = 4.0f;  // the speed left after t is e^(-kDrag t)
constexpr float kFall = 6.0f;  // metres a second squared: sparks drop
}  // namespace

engine::Vec3 CrashSparks::hitPoint(engine::Vec3 towards, engine::Vec3 outline) {
  const float reach = std::max(std::abs(towards.x) / outline.x, std::abs(towards.z) / outline.z);
  if (reach < 1e-6f) return {0.0f, outline.y, outline.z};  // straight down: the nose, as good as any
  return {towards.x / reach, outline.y, towards.z / reach};
}

void CrashSparks::start() {
  for (const engine::Shape& shape : pieces->shapes) {
    directions_.push_back(shape.offset);
    sizes_.push_back(shape.size);
  }
  pieces->gameObject().setActive(false);
  lastDamage_ = car->damagePercent();
  lastVelocity_ = chassis->velocity();
}

void CrashSparks::update() {
  const engine::Vec3 velocity = chassis->velocity();
  if (car->damagePercent() > lastDamage_) burst(lastVelocity_ - velocity);
  lastDamage_ = car->damagePercent();
  lastVelocity_ = velocity;
  if (age_ > lifetime) return;
  age_ += engine::Time::deltaTime();
  if (age_ > lifetime) {
    pieces->gameObject().setActive(false);
    return;
  }
  const float left = 1.0f - age_ / lifetime;
  const float travelled = speed * (1.0f - std::exp(-kDrag * age_)) / kDrag;
  for (std::size_t i = 0; i < pieces->shapes.size() && i < directions_.size(); ++i) {
    engine::Shape& shape = pieces->shapes[i];
    shape.offset =
        origin_ + directions_[i] * travelled + engine::Vec3{0.0f, -0.5f * kFall * age_ * age_, 0.0f};
    shape.size = sizes_[i] * left;
  }
}

// The jolt pushes the car away from what it hit: the blow came from the other way.
void CrashSparks::burst(engine::Vec3 towardsWorld) {
  const engine::Vec3 local = transform().rotation().inverse() * towardsWorld;
  origin_ = hitPoint(local, outline);
  age_ = 0.0f;
  pieces->gameObject().setActive(true);
}

void CrashSparks::describe(engine::TypeBuilder<CrashSparks>& type) {
  type.field("lifetime", &CrashSparks::lifetime);
  type.check([](const CrashSparks& sparks) -> std::string {
    return sparks.car && sparks.chassis && sparks.pieces
               ? std::string()
               : "car, chassis and pieces: the car's build sets them";
  });
}

}  // namespace presentation
