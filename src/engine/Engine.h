#pragma once
// The engine: the scene manager and the frame loop that drives the current scene.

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

 private:
  SceneManager scenes_;
  double fixedAccumulator_ = 0.0;
};

}  // namespace engine
