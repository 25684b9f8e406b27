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
  for (auto& list : stepLists_) list.clear();
  pendingStart_.clear();
  for (Behaviour* b : leaving) takeOffline(*b);
  for (std::size_t i = 0, count = objects_.size(); i < count; ++i) {
    for (auto& c : objects_[i]->components()) {
      if (auto* b = c->asBehaviour(); b && b->awoken_) b->onDestroy();
    }
  }
  // Sequences first (they may refer to behaviours), then objects, then the physics bodies' world.
  scheduler_.clear();
  objects_.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
  auto& object = *objects_.emplace_back(std::make_unique<GameObject>(*this, std::move(name)));
  if (parent) object.transform().link(&parent->transform());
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
  // At time 10 a delay of 2.5 is due at 12.5. Children are gathered only at removal, so those
  // added in the meantime go too.
  removals_.push_back({&object, Time::time() + static_cast<double>(delay)});
}

GameObject* Scene::find(std::string_view name) const {
  for (GameObject* object : allObjects()) {
    // Among objects of the same name the first active one in depth-first order wins.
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
  // Pushed in reverse because the stack hands back the last entry first: a root A with children B
  // and C comes out as A, B, C.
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
    // By index: a handler may add components to this object.
    for (std::size_t i = 0; i < object->components().size(); ++i) {
      if (auto* b = object->components()[i]->asBehaviour()) bringLive(*b);
    }
  }
}

void Scene::bringLive(Behaviour& b) {
  if (!running_ || !b.enabled_ || b.live_ || !b.gameObject().activeInHierarchy()) return;
  wake(b);
  // Waking may have disabled it or switched its object off again.
  if (!b.enabled_ || b.live_ || !b.gameObject().activeInHierarchy()) return;
  b.onEnable();
  join(b);
}

void Scene::takeOffline(Behaviour& b) {
  if (!b.live_) return;
  // live_ is already false when onDisable runs, so a handler that leads back here returns at once.
  leave(b);
  b.onDisable();
}

void Scene::wake(Behaviour& b) {
  if (b.awoken_) return;
  // Set before the call so that awake() cannot be run twice if it switches its own object off and
  // on. Such a switch may also bring the behaviour live, which is why bringLive tests live_ again
  // after waking.
  b.awoken_ = true;
  b.awake();
}

void Scene::join(Behaviour& b) {
  b.live_ = true;
  live_.push_back(&b);
  for (unsigned step = 0; step < Behaviour::kWalkedStepCount; ++step) {
    if (b.takesStep(static_cast<Behaviour::WalkedStep>(step))) stepLists_[step].push_back(&b);
  }
  // One that was disabled before its start queues again when it returns; one that has started
  // never does.
  if (!b.started_) pendingStart_.push_back(&b);
}

void Scene::leave(Behaviour& b) {
  b.live_ = false;
  unlist(live_, b);
  for (unsigned step = 0; step < Behaviour::kWalkedStepCount; ++step) {
    if (b.takesStep(static_cast<Behaviour::WalkedStep>(step))) unlist(stepLists_[step], b);
  }
  if (!b.started_) unlist(pendingStart_, b);
}

void Scene::unlist(std::vector<Behaviour*>& list, Behaviour& b) {
  auto it = std::find(list.begin(), list.end(), &b);
  if (it == list.end()) return;
  // Erasing from the list being walked would shift the rest: if A in A, B, C left during its own
  // step, B would move to index 0 and the loop would go on to C.
  if (&list == walked_) {
    *it = nullptr;
    walkedHasGaps_ = true;
  } else {
    list.erase(it);
  }
}

void Scene::runPendingStarts() {
  // Starts may activate more objects; theirs run in this same pass, before any frame step.
  walked_ = &pendingStart_;
  // The size is read anew each time and entries are taken by index, as a start may append to the
  // list and reallocate it.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Behaviour* b = pendingStart_[i];
    // A behaviour that left during this pass has a null slot; if it came back, it has a new one at
    // the end.
    if (!b || b->started_ || !b->live_) continue;
    b->started_ = true;
    b->start();
  }
  walked_ = nullptr;
  walkedHasGaps_ = false;
  pendingStart_.clear();
}

template <class Step>
void Scene::walk(Behaviour::WalkedStep which, Step step) {
  // Behaviours that go live during the walk act from the next walk; those that leave are skipped.
  std::vector<Behaviour*>& list = stepLists_[which];
  // There is a single walked_, so one walk must not begin inside another.
  walked_ = &list;
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = list[i];
    // A behaviour enabled after the last runPendingStarts is passed over until its start has run.
    if (b && b->started_) step(*b);
  }
  walked_ = nullptr;
  if (walkedHasGaps_) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    walkedHasGaps_ = false;
  }
}

void Scene::fixedUpdate() {
  walk(Behaviour::kFixedUpdate, [](Behaviour& b) { b.fixedUpdate(); });
}

void Scene::update() {
  walk(Behaviour::kUpdate, [](Behaviour& b) { b.update(); });
}

void Scene::animate(float deltaTime) {
  walk(Behaviour::kAnimate, [deltaTime](Behaviour& b) { b.animate(deltaTime); });
}

void Scene::lateUpdate() {
  walk(Behaviour::kLateUpdate, [](Behaviour& b) { b.lateUpdate(); });
}

void Scene::flushDestroyed(double gameTime) {
  if (removals_.empty()) return;
  std::vector<GameObject*> due;
  // Due entries are moved out before any handler runs, because onDestroy may call destroy() and
  // grow removals_. At game time 12, entries for 11.5 and 12 go and one for 12.5 stays.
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
      auto* b = c->asBehaviour();
      if (!b) continue;
      takeOffline(*b);
      if (b->awoken_) b->onDestroy();
      scheduler_.cancelOwnedBy(*b);
    }
  }
  object.transform().link(nullptr);
  for (GameObject* o : doomed) forget(*o);
}

void Scene::forget(GameObject& object) {
  // A child may have its own delayed removal queued when its parent goes first; left in the list,
  // that entry would point at a freed object.
  removals_.erase(std::remove_if(removals_.begin(), removals_.end(),
                                 [&](const PendingRemoval& r) { return r.object == &object; }),
                  removals_.end());
  objects_.erase(std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == &object; }));
}

}  // namespace engine
