#pragma once
// The base of everything attached to a scene object.

#include <string_view>

namespace engine {

class GameObject;
class Transform;

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

}  // namespace engine
