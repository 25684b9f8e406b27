#pragma once
// Position, rotation and scale of an object, local to its parent, and the hierarchy itself.
//
// The world pose is kept with the transform and worked out again only after a change of its own
// local pose or of one of its ancestors, or a move to another parent. Every write that changes
// the local pose or the parent goes through markDirty(); a dirty transform has only dirty
// descendants. A write of the value already there changes nothing: animation writes every bone
// every frame, most of them as they were.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Transform final : public Component {
 public:
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalPosition(Vec3 p) { write(localPosition_, p); }
  void setLocalRotation(Quat q) { write(localRotation_, q); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
  void setLocalScale(Vec3 s) { write(localScale_, s); }

  Vec3 position() const { return world().position; }
  Quat rotation() const { return world().rotation; }
  Vec3 lossyScale() const { return world().scale; }
  void setPosition(Vec3 world);
  void setRotation(Quat world);
  Vec3 transformPoint(Vec3 local) const;

  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  // Keeps the world pose when worldPositionStays, as a re-parented prop should.
  void setParent(Transform* parent, bool worldPositionStays = true);
  Transform* find(std::string_view childName) const;  // direct child by name

  // Goes up whenever the world pose may have changed since it last did, for a reader that keeps
  // what it worked out from the pose: the same number, the same pose.
  unsigned worldVersion() const { return worldVersion_; }

 private:
  friend class Scene;

  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::one();
  };

  const Pose& world() const {
    if (dirty_) refreshWorld();
    return world_;
  }
  void refreshWorld() const;
  void markDirty();
  template <class T>
  void write(T& field, const T& value) {
    if (identical(field, value)) return;
    field = value;
    markDirty();
  }
  // Moves this transform under `parent` (or to the root), nothing else.
  void link(Transform* parent);

  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Pose world_;
  mutable bool dirty_ = true;
  unsigned worldVersion_ = 0;
};

}  // namespace engine
