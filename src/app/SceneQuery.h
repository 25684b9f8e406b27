#pragma once
// Looks behaviours, fields and operations up by name in the running scene, as a script or the
// autoplayer names them.

#include <string_view>

#include "engine/Reflection.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

// The first behaviour of the class on an active object, in scene order; nullptr when none.
engine::Behaviour* findBehaviour(const engine::Scene& scene, std::string_view className);
// For reading only: as findBehaviour, else the first one on an inactive object, so a screen that
// hid itself can still be read.
engine::Behaviour* findBehaviourToRead(const engine::Scene& scene, std::string_view className);
engine::FieldAccess fieldOf(engine::Behaviour& behaviour, std::string_view field);
// Is the scene object held by that field active? False for an empty field.
bool isShown(engine::Behaviour& behaviour, std::string_view field);
void invoke(engine::Behaviour& behaviour, std::string_view operation, const engine::Value& argument = {});

}  // namespace app
