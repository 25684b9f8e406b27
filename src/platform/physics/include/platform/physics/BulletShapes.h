#pragma once
// Bullet shapes for the engine's colliders, sized by the object's scale.

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/Math.h"

namespace engine {
class Collider;
}

namespace platform {

// The body of an object without a collider is this small sphere.
constexpr float kDefaultBodyRadius = 0.1f;

// `collider` may be null for that default sphere.
std::unique_ptr<btCollisionShape> makeShape(const engine::Collider* collider, engine::Vec3 scale);

}  // namespace platform
