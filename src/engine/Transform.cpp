/*
 * Stores local values only and derives world ones through the parents on each call, so moving an
 * ancestor leaves nothing stale. The setters invert that path against the current parent, which is
 * why setParent reads the world pose before relinking and writes it back after.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

Vec3 Transform::position() const {
  return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

Vec3 Transform::transformPoint(Vec3 local) const {
  return position() + rotation() * engine::scale(lossyScale(), local);
}

void Transform::setPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  const Vec3 s = parent_->lossyScale();
  const Vec3 rel = parent_->rotation().inverse() * (world - parent_->position());
  // Undoes the parent's scale per axis: under a scale of 2, a relative x of 6 is stored as 3. A
  // zero scale has no inverse, so that axis stores 0.
  localPosition_ = {s.x != 0 ? rel.x / s.x : 0, s.y != 0 ? rel.y / s.y : 0, s.z != 0 ? rel.z / s.z : 0};
}

void Transform::setRotation(Quat world) {
  localRotation_ = parent_ ? normalized(parent_->rotation().inverse() * world) : world;
}

Vec3 Transform::lossyScale() const {
  return parent_ ? engine::scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const bool wasActive = gameObject().activeInHierarchy();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // Local scale is not adjusted, so world scale can still change with the parent.
  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
  }
  const bool nowActive = gameObject().activeInHierarchy();
  if (wasActive != nowActive) gameObject().onHierarchyActivation(nowActive);
}

Transform* Transform::find(std::string_view childName) const {
  for (Transform* child : children_) {
    if (child->gameObject().name() == childName) return child;
  }
  return nullptr;
}

}  // namespace engine
