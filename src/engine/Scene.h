#pragma once
// One loaded scene: its objects, the behaviours that take frame steps, their timed sequences,
// and its physics world.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/PhysicsWorld.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name, std::unique_ptr<PhysicsWorld> physics = nullptr);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool running() const { return running_; }

  // What the window shows behind everything drawn: a room's dusk, or an open sky.
  static constexpr Color kDusk{0.16f, 0.18f, 0.24f, 1.0f};
  Color sky = kDusk;

  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // A copy of the template under `parent`, at the parent's place.
  GameObject& instantiate(const Prefab& prefab, Transform* parent = nullptr);
  // Marks the object (and its children) for removal at the end of the frame, or `delay` game
  // seconds from now.
  void destroy(GameObject& object, float delay = 0.0f);

  // An active object by name, in scene order; nullptr when there is none.
  GameObject* find(std::string_view name) const;
  // Root objects in scene order.
  std::vector<GameObject*> roots() const;
  // Every object depth first in scene order, active or not.
  std::vector<GameObject*> allObjects() const;

  Scheduler& scheduler() { return scheduler_; }
  PhysicsWorld* physics() const { return physics_.get(); }

  // Frame steps, called by the engine in the order Engine::step gives.
  void activate();  // wakes and enables everything active; the scene becomes current
  void runPendingStarts();
  void fixedUpdate();
  void update();
  void animate(float deltaTime);
  void lateUpdate();
  void flushDestroyed(double gameTime);
  std::size_t liveBehaviourCount() const { return live_.size(); }
  // How many live behaviours the scene walks for `step` (those whose class overrides it).
  std::size_t walkedCount(Behaviour::WalkedStep step) const { return stepLists_[step].size(); }

 private:
  friend class GameObject;
  friend class Behaviour;
  // The one road in: wakes the behaviour once, then, if it is still enabled on an active object,
  // enables it and puts it in the step lists. Does nothing while the scene is not running.
  void bringLive(Behaviour& b);
  // The one road out of the step lists: the behaviour leaves them, then hears onDisable.
  void takeOffline(Behaviour& b);
  void join(Behaviour& b);
  void leave(Behaviour& b);
  void unlist(std::vector<Behaviour*>& list, Behaviour& b);
  void wake(Behaviour& b);
  template <class Step>
  void walk(Behaviour::WalkedStep which, Step step);
  void removeNow(GameObject& object);
  void forget(GameObject& object);

  std::string name_;
  std::unique_ptr<PhysicsWorld> physics_;
  Scheduler scheduler_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
  // Every live behaviour, and per walked step those that override it, in the order they went live.
  std::vector<Behaviour*> live_;
  std::array<std::vector<Behaviour*>, Behaviour::kWalkedStepCount> stepLists_;
  std::vector<Behaviour*> pendingStart_;
  // The list being walked keeps its length: one that leaves it meanwhile leaves a gap, closed after.
  std::vector<Behaviour*>* walked_ = nullptr;
  bool walkedHasGaps_ = false;
  struct PendingRemoval {
    GameObject* object;
    double at;
  };
  std::vector<PendingRemoval> removals_;
  bool running_ = false;
};

}  // namespace engine
