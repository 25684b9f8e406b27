#include "platform/physics/BulletShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"

namespace platform {
namespace {

constexpr float kMinSize = 1e-3f;

// A collider sized zero or less cannot collide; warn and keep it tiny instead.
float usable(float size, const char* what, const engine::Collider& c) {
  if (size >= kMinSize) return size;
  engine::Debug::log("PHYSICS: collider on '" + c.gameObject().name() + "' has " + what + " " +
                     engine::toText(size) + "; using " + engine::toText(kMinSize));
  return kMinSize;
}

std::unique_ptr<btCollisionShape> makeBox(const engine::Collider& c, engine::Vec3 scale) {
  const btVector3 half(usable(std::abs(c.halfExtents.x * scale.x), "half extent x", c),
                       usable(std::abs(c.halfExtents.y * scale.y), "half extent y", c),
                       usable(std::abs(c.halfExtents.z * scale.z), "half extent z", c));
  auto box = std::make_unique<btBoxShape>(half);
  // Bullet keeps the margin inside the box; a thin box needs a thinner margin to stay a box.
  box->setMargin(std::min(box->getMargin(), std::min({half.x(), half.y(), half.z()}) * 0.5f));
  return box;
}

std::unique_ptr<btCollisionShape> makeCapsule(const engine::Collider& c, engine::Vec3 scale) {
  const float radius = usable(c.radius * std::max(std::abs(scale.x), std::abs(scale.z)), "radius", c);
  const float height = usable(c.height * std::abs(scale.y), "height", c);
  // Bullet's capsule height is the straight part between the two caps.
  return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
}

}  // namespace

std::unique_ptr<btCollisionShape> makeShape(const engine::Collider* collider, engine::Vec3 scale) {
  if (!collider) return std::make_unique<btSphereShape>(kDefaultBodyRadius);
  const engine::Collider& c = *collider;
  switch (c.shape) {
    case engine::ColliderShape::Box:
      return makeBox(c, scale);
    case engine::ColliderShape::Capsule:
      return makeCapsule(c, scale);
    case engine::ColliderShape::Sphere:
      break;
  }
  const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  return std::make_unique<btSphereShape>(usable(c.radius * largest, "radius", c));
}

}  // namespace platform
