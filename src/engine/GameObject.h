#pragma once
// A scene object: a name, a tag, an active flag, a transform and its components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Wakes and enables (or disables) the behaviours of every object whose hierarchy state flips.
  void setActive(bool active);

  Transform& transform() { return *transform_; }
  const Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args);

  template <class T>
  T* getComponent() const;

  // Components of type T on this object and its descendants, depth first.
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // One of its behaviours handles contacts or triggers; the physics skips the others' objects.
  bool hearsContacts() const { return hearsContacts_; }

 private:
  friend class Scene;
  friend class Transform;
  // The component as a T, or null. A final class is known by its type alone, cheaper than a cast
  // that walks the class tree; lookups run in the frame loop.
  template <class T>
  static T* as(Component& c);
  Component& attach(std::unique_ptr<Component> component);
  void onHierarchyActivation(bool active);  // this subtree's hierarchy state changed

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool hearsContacts_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  // Points into components_, which owns it; the constructor attaches it first, so it is component
  // 0.
  Transform* transform_;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    static_assert(NamedBehaviour<T>,
                  "name every behaviour class with SLAPDUEL_BEHAVIOUR(ClassName): the scene learns "
                  "its steps from there, and a class without it would silently miss its own");
    static_cast<Behaviour&>(*component).steps_ = T::slapduelSteps();
    hearsContacts_ = hearsContacts_ || T::slapduelHearsContacts();
  }
  return static_cast<T&>(attach(std::move(component)));
}

template <class T>
T* GameObject::as(Component& c) {
  if constexpr (std::is_same_v<T, Behaviour>) {
    return c.asBehaviour();
  } else if constexpr (std::is_final_v<T>) {
    return typeid(c) == typeid(T) ? static_cast<T*>(&c) : nullptr;
  } else {
    return dynamic_cast<T*>(&c);
  }
}

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : components_) {
    if (auto* found = as<T>(*c)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  std::vector<const GameObject*> stack{this};
  while (!stack.empty()) {
    const GameObject* object = stack.back();
    stack.pop_back();
    if (!includeInactive && !object->activeInHierarchy()) continue;
    for (const auto& c : object->components_) {
      if (auto* match = as<T>(*c)) found.push_back(match);
    }
    const auto& kids = object->transform().children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  return found;
}

}  // namespace engine
