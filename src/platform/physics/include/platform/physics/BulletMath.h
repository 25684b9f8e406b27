#pragma once
// Conversions between the engine's value types and Bullet's.

#include <btBulletDynamicsCommon.h>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace platform {

inline btVector3 toBt(engine::Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(engine::Quat q) { return {q.x, q.y, q.z, q.w}; }
inline engine::Vec3 toEngine(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline engine::Quat toEngine(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// Where a body sits: the object's world pose moved by the shape's scaled centre, so the body's
// centre of mass is the shape's and not the object's pivot. Written in place, for a pose written
// every step: one put together on the stack and copied stalls on its way through memory.
inline void writeBodyPose(btTransform& pose, const engine::Transform& t, engine::Vec3 offset) {
  const engine::Quat rotation = t.rotation();
  pose.setRotation(toBt(rotation));
  pose.setOrigin(toBt(t.position() + rotation * offset));
}

inline btTransform bodyPose(const engine::Transform& t, engine::Vec3 offset) {
  btTransform pose;
  writeBodyPose(pose, t, offset);
  return pose;
}

}  // namespace platform
