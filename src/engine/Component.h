#pragma once
// The base of everything attached to a scene object.

#include <string_view>

namespace engine {

class Behaviour;
class GameObject;
class Transform;

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  // This component as a behaviour, or null: one virtual call where a cast walks the class tree,
  // which the frame loop's lookups would pay for every component they pass.
  virtual Behaviour* asBehaviour() { return nullptr; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

}  // namespace engine
