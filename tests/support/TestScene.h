#pragma once
// Loads a one-scene list built by a plain function, for tests that need a running scene.

#include <functional>

#include "engine/Engine.h"

namespace test {

inline void loadScene(engine::Engine& engine, std::function<void(engine::Scene&)> build,
                      const char* name = "Test") {
  engine.scenes().setSceneList({{name, [build](engine::Scene& s) -> engine::SceneBuild {
                                   build(s);
                                   co_return;
                                 }}});
  engine.scenes().loadScene(name);
}

}  // namespace test
