#include "scenes/registry/SceneList.h"

#include <utility>

#include "presentation/PresentationSettings.h"
#include "scenes/duel/DuelScene.h"
#include "scenes/menus/CarSelectionScene.h"
#include "scenes/menus/MainMenuScene.h"
#include "scenes/sandbox/SandboxScene.h"
#include "scenes/splash/SplashScene.h"
#include "scenes/stage/StageScene.h"

namespace scenes {

std::vector<engine::SceneEntry> gameScenes() {
  std::vector<engine::SceneEntry> list = {
      {"Splash", buildSplash},
      {"MainMenu", buildMainMenu},
      {"CarSelection", buildCarSelection},
  };
  // The character selection draws among these by position (state/SceneOrder.h).
  for (const RoomStyle& room : duelRooms()) {
    list.push_back({std::string(room.sceneName), [&room](engine::Scene& s) { return buildDuel(s, room); }});
  }
  list.push_back({"Stage", buildStage});
  // The workshop scene stays reachable by name for trying things out, after the game's own.
  list.push_back({"Sandbox", buildSandbox});
  // Every scene is built with the comfort switches as the store holds them now.
  for (engine::SceneEntry& entry : list) {
    entry.build = [build = std::move(entry.build)](engine::Scene& scene) {
      presentation::reloadPresentation();
      return build(scene);
    };
  }
  return list;
}

}  // namespace scenes
