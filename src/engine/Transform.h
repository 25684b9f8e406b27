#pragma once
// Position, rotation and scale of an object, local to its parent, and the hierarchy itself.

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
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  void setLocalRotation(Quat q) { localRotation_ = q; }
  void setLocalEulerAngles(Vec3 degrees) { localRotation_ = Quat::euler(degrees); }
  void setLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  Quat rotation() const;
  void setPosition(Vec3 world);
  void setRotation(Quat world);
  Vec3 transformPoint(Vec3 local) const;
  Vec3 lossyScale() const;

  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  // Keeps the world pose when worldPositionStays, as a re-parented prop should.
  void setParent(Transform* parent, bool worldPositionStays = true);
  Transform* find(std::string_view childName) const;  // direct child by name

 private:
  friend class GameObject;
  friend class Scene;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
