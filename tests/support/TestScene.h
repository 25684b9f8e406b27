#pragma once
// Loads a one-scene list built by a plain function, for tests that need a running scene, and
// finds components of a kind in a scene.

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace test {

inline void loadScene(engine::Engine& engine, std::function<void(engine::Scene&)> build,
                      const char* name = "Test") {
  engine.scenes().setSceneList({{name, [build](engine::Scene& s) -> engine::SceneBuild {
                                   build(s);
                                   co_return;
                                 }}});
  engine.scenes().loadScene(name);
}

// Every component of type T in the scene, active or not, in scene order.
template <class T>
std::vector<T*> all(const engine::Scene& scene) {
  std::vector<T*> found;
  for (engine::GameObject* object : scene.allObjects()) {
    for (const auto& c : object->components()) {
      if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
    }
  }
  return found;
}

}  // namespace test
