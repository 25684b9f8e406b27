#include "engine/Scene.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

Scene::Scene(std::string name, std::unique_ptr<PhysicsWorld> physics)
    : name_(std::move(name)), physics_(std::move(physics)) {}

Scene::~Scene() {
  // Everything leaves together: disable the live, tell every woken behaviour, then free.
  // No longer running, so nothing a handler switches on here joins the walk.
  running_ = false;
  std::vector<Behaviour*> leaving;
  leaving.swap(live_);
  for (Behaviour* b : leaving) {
    if (b) {
      b->live_ = false;
      b->onDisable();
    }
  }
  for (std::size_t i = 0, count = objects_.size(); i < count; ++i) {
    for (auto& c : objects_[i]->components()) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_) b->onDestroy();
    }
  }
  // Sequences first (they may refer to behaviours), then objects, then the physics bodies' world.
  scheduler_.clear();
  objects_.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
  auto& object = *objects_.emplace_back(std::make_unique<GameObject>(*this, std::move(name)));
  if (parent) {
    object.transform().parent_ = &parent->transform();
    parent->transform().children_.push_back(&object.transform());
  }
  return object;
}

GameObject& Scene::instantiate(const Prefab& prefab, Transform* parent) {
  // Built inactive, so the copy's behaviours wake once it is whole.
  GameObject& root = createObject(prefab.name, parent ? &parent->gameObject() : nullptr);
  root.activeSelf_ = false;
  prefab.build(root);
  root.setActive(true);
  return root;
}

void Scene::destroy(GameObject& object, float delay) {
  removals_.push_back({&object, Time::time() + static_cast<double>(delay)});
}

GameObject* Scene::find(std::string_view name) const {
  for (GameObject* object : allObjects()) {
    if (object->name() == name && object->activeInHierarchy()) return object;
  }
  return nullptr;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  for (const auto& object : objects_) {
    if (!object->transform().parent()) out.push_back(object.get());
  }
  return out;
}

std::vector<GameObject*> Scene::allObjects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  std::vector<Transform*> stack;
  auto rootList = roots();
  for (auto it = rootList.rbegin(); it != rootList.rend(); ++it) stack.push_back(&(*it)->transform());
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    out.push_back(&t->gameObject());
    const auto& kids = t->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
  }
  return out;
}

void Scene::activate() {
  running_ = true;
  for (GameObject* object : allObjects()) {
    if (!object->activeInHierarchy()) continue;
    for (std::size_t i = 0; i < object->components().size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(object->components()[i].get());
      if (!b || !b->enabled_) continue;
      wake(*b);
      if (b->enabled_ && object->activeInHierarchy() && !b->live_) {
        b->onEnable();
        behaviourLive(*b);
      }
    }
  }
}

void Scene::wake(Behaviour& b) {
  if (b.awoken_) return;
  b.awoken_ = true;
  b.awake();
}

void Scene::behaviourLive(Behaviour& b) {
  b.live_ = true;
  live_.push_back(&b);
  if (!b.started_) pendingStart_.push_back(&b);
}

void Scene::behaviourLeft(Behaviour& b) {
  b.live_ = false;
  auto it = std::find(live_.begin(), live_.end(), &b);
  if (it != live_.end()) {
    *it = nullptr;  // compacted after the walk in progress
    liveHasGaps_ = true;
  }
  std::replace(pendingStart_.begin(), pendingStart_.end(), &b, static_cast<Behaviour*>(nullptr));
}

void Scene::runPendingStarts() {
  // Starts may activate more objects; theirs run in this same pass, before any frame step.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Behaviour* b = pendingStart_[i];
    if (!b || b->started_ || !b->live_) continue;
    b->started_ = true;
    b->start();
  }
  pendingStart_.clear();
}

template <class Step>
void Scene::walkLive(Step step) {
  // Behaviours that go live during the walk act from the next walk; those that leave are skipped.
  const std::size_t count = live_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = live_[i];
    if (b && b->started_) step(*b);
  }
  if (liveHasGaps_) {
    live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
    liveHasGaps_ = false;
  }
}

void Scene::fixedUpdate() {
  walkLive([](Behaviour& b) { b.fixedUpdate(); });
}

void Scene::update() {
  walkLive([](Behaviour& b) { b.update(); });
}

void Scene::animate(float deltaTime) {
  walkLive([deltaTime](Behaviour& b) { b.animate(deltaTime); });
}

void Scene::lateUpdate() {
  walkLive([](Behaviour& b) { b.lateUpdate(); });
}

void Scene::flushDestroyed(double gameTime) {
  if (removals_.empty()) return;
  std::vector<GameObject*> due;
  auto it = std::remove_if(removals_.begin(), removals_.end(), [&](const PendingRemoval& r) {
    if (r.at > gameTime) return false;
    due.push_back(r.object);
    return true;
  });
  removals_.erase(it, removals_.end());
  for (GameObject* object : due) {
    // An earlier removal in this batch may have taken it along with its parent.
    auto alive = std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == object; });
    if (alive != objects_.end()) removeNow(*object);
  }
}

void Scene::removeNow(GameObject& object) {
  std::vector<GameObject*> doomed;
  std::vector<Transform*> stack{&object.transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    doomed.push_back(&t->gameObject());
    for (Transform* child : t->children()) stack.push_back(child);
  }
  for (GameObject* o : doomed) {
    for (auto& c : o->components()) {
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (!b) continue;
      if (b->live_) {
        behaviourLeft(*b);
        b->onDisable();
      }
      if (b->awoken_) b->onDestroy();
      scheduler_.cancelOwnedBy(*b);
    }
  }
  if (Transform* parent = object.transform().parent()) {
    auto& siblings = parent->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &object.transform()));
    object.transform().parent_ = nullptr;
  }
  live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
  liveHasGaps_ = false;
  for (GameObject* o : doomed) forget(*o);
}

void Scene::forget(GameObject& object) {
  removals_.erase(std::remove_if(removals_.begin(), removals_.end(),
                                 [&](const PendingRemoval& r) { return r.object == &object; }),
                  removals_.end());
  objects_.erase(std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == &object; }));
}

}  // namespace engine
