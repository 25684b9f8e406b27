#include "engine/GameObject.h"

#include <stdexcept>

#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
  transform_ = static_cast<Transform*>(&attach(std::unique_ptr<Transform>(new Transform())));
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    if (!t->gameObject().activeSelf_) return false;
  }
  return true;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive ancestor the object stays inactive in the hierarchy whatever its own flag
  // says, so only the flag is stored and no behaviour is told.
  const bool parentActive = !transform_->parent() || transform_->parent()->gameObject().activeInHierarchy();
  activeSelf_ = active;
  if (parentActive) onHierarchyActivation(active);
}

void GameObject::onHierarchyActivation(bool active) {
  if (scene_->running()) {
    // By index: a handler may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      auto* b = components_[i]->asBehaviour();
      if (!b) continue;
      if (active) {
        scene_->bringLive(*b);
      } else {
        scene_->takeOffline(*b);
      }
    }
  }
  const auto& children = transform_->children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i]->gameObject().activeSelf_) children[i]->gameObject().onHierarchyActivation(active);
  }
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& added = *components_.emplace_back(std::move(component));
  if (auto* b = added.asBehaviour()) scene_->bringLive(*b);
  return added;
}

void Behaviour::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Scene& scene = gameObject().scene();
  if (enabled) {
    scene.bringLive(*this);
  } else {
    scene.takeOffline(*this);
  }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

void Behaviour::startSequence(Sequence sequence) {
  gameObject().scene().scheduler().start(*this, std::move(sequence), Time::time());
}

void Behaviour::stopAllSequences() { gameObject().scene().scheduler().cancelOwnedBy(*this); }

}  // namespace engine
