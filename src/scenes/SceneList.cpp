#include "scenes/SceneList.h"

#include <utility>

#include "scenes/CarSelectionScene.h"
#include "scenes/DuelScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/PresentationSettings.h"
#include "scenes/SandboxScene.h"
#include "scenes/SplashScene.h"
#include "scenes/StageScene.h"

namespace scenes {

std::vector<engine::SceneEntry> gameScenes() {
  std::vector<engine::SceneEntry> list = {
      {"Splash", buildSplash},
      {"MainMenu", buildMainMenu},
      {"CarSelection", buildCarSelection},
  };
  // Positions 3, 4 and 5: the character selection draws among them by position.
  for (const RoomStyle& room : duelRooms()) {
    list.push_back({std::string(room.sceneName), [&room](engine::Scene& s) { return buildDuel(s, room); }});
  }
  list.push_back({"Stage", buildStage});
  // The workshop scene stays reachable by name for trying things out, after the game's own.
  list.push_back({"Sandbox", buildSandbox});
  // Every scene is built with the comfort switches as the store holds them now.
  for (engine::SceneEntry& entry : list) {
    entry.build = [build = std::move(entry.build)](engine::Scene& scene) {
      reloadPresentation();
      return build(scene);
    };
  }
  return list;
}

}  // namespace scenes
