#include "scenes/SceneList.h"

#include "scenes/SandboxScene.h"

namespace scenes {

std::vector<engine::SceneEntry> gameScenes() {
  return {
      {"Sandbox", buildSandbox},
  };
}

}  // namespace scenes
