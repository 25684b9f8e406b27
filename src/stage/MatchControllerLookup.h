#pragma once
// The stage behaviours that need the match controller find it by the name of its object.

#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class GamePlay_Script;

namespace stage {

inline constexpr const char* kMatchControllerObject = "GamePlayScript";

// The active object named "GamePlayScript", or nullptr.
engine::GameObject* findMatchControllerObject(const engine::Scene& scene);
// Its match controller, or nullptr when there is no such object or it carries none.
GamePlay_Script* findMatchController(const engine::Scene& scene);
// For a scene check of a behaviour that keeps the object as CarSelection: empty when the scene
// holds the match controller, else what is missing.
std::string missingMatchController(const engine::Scene& scene);

}  // namespace stage
