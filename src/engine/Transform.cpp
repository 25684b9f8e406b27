#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

// The parent's pose first, so an ancestor is never left dirty under a clean descendant. The sums
// are those of walking the chain up on each call, so the cached pose is the same to the bit.
void Transform::refreshWorld() const {
  if (parent_) {
    const Pose& p = parent_->world();
    world_.position = p.position + p.rotation * engine::scale(p.scale, localPosition_);
    world_.rotation = p.rotation * localRotation_;
    world_.scale = engine::scale(p.scale, localScale_);
  } else {
    world_ = {localPosition_, localRotation_, localScale_};
  }
  dirty_ = false;
}

// A dirty transform's subtree is dirty already, so the walk stops there: a bone chain written
// parent first costs one step per bone.
void Transform::markDirty() {
  if (dirty_) return;
  dirty_ = true;
  ++worldVersion_;
  for (Transform* child : children_) child->markDirty();
}

Vec3 Transform::transformPoint(Vec3 local) const {
  const Pose& w = world();
  return w.position + w.rotation * engine::scale(w.scale, local);
}

void Transform::setPosition(Vec3 world) {
  if (!parent_) {
    setLocalPosition(world);
    return;
  }
  const Vec3 s = parent_->lossyScale();
  const Vec3 rel = parent_->rotation().inverse() * (world - parent_->position());
  setLocalPosition({s.x != 0 ? rel.x / s.x : 0, s.y != 0 ? rel.y / s.y : 0, s.z != 0 ? rel.z / s.z : 0});
}

void Transform::setRotation(Quat world) {
  setLocalRotation(parent_ ? normalized(parent_->rotation().inverse() * world) : world);
}

void Transform::link(Transform* parent) {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  markDirty();
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const bool wasActive = gameObject().activeInHierarchy();
  link(parent);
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
