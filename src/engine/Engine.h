#pragma once
// The engine: the scene manager and the frame loop that drives the current scene.

#include <functional>
#include <utility>

#include "engine/PhysicsWorld.h"
#include "engine/SceneManager.h"

namespace engine {

class Engine {
 public:
  explicit Engine(PhysicsWorldFactory physics = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine, for the game's static facades (scene loads from behaviours).
  static Engine& current();

  SceneManager& scenes() { return scenes_; }
  Scene* scene() const { return scenes_.current(); }

  // One frame of `unscaledDelta` seconds; see Engine.cpp for the order of its steps.
  void step(float unscaledDelta);
  // A scene loaded since the last frame becomes current now rather than when the next frame
  // starts. For the app between its own commands or events: never from behaviour code.
  void settle() { scenes_.swapPendingScene(); }

  // The outside world's turn in each frame (step 4 in Engine.cpp): the front door's services
  // deliver what arrived for the game since the last frame, on the main thread.
  using ServicesStep = std::function<void(float unscaledDelta)>;
  void setServicesStep(ServicesStep servicesStep) { servicesStep_ = std::move(servicesStep); }

 private:
  SceneManager scenes_;
  double fixedAccumulator_ = 0.0;
  ServicesStep servicesStep_;
};

}  // namespace engine
