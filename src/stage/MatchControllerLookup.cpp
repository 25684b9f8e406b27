/*
 * Finds the match controller in two steps, first the named object and then the component on it,
 * and turns a failure of either step into a message that says which one failed.
 */
#include "stage/MatchControllerLookup.h"

#include "duel/GamePlay_Script.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace stage {

engine::GameObject* findMatchControllerObject(const engine::Scene& scene) {
  return scene.find(kMatchControllerObject);
}

GamePlay_Script* findMatchController(const engine::Scene& scene) {
  engine::GameObject* object = findMatchControllerObject(scene);
  return object ? object->getComponent<GamePlay_Script>() : nullptr;
}

std::string missingMatchController(const engine::Scene& scene) {
  if (!findMatchControllerObject(scene)) {
    return std::string("CarSelection: the scene has no active object named \"") + kMatchControllerObject +
           "\"";
  }
  // Reached only when the object exists, so a null here can only mean that the component is
  // absent.
  if (!findMatchController(scene)) {
    return std::string("CarSelection: the object \"") + kMatchControllerObject +
           "\" carries no GamePlay_Script";
  }
  return {};
}

}  // namespace stage
