#pragma once
// The main menu's cash balance: a coin and the store's cash on a dark plate, counting up to each
// new amount (the free reward). Presentation only: built where the scene's effects are.

#include "engine/Scene.h"

namespace scenes {

void buildMenuBalance(engine::Scene& scene, engine::GameObject& parent);

}  // namespace scenes
