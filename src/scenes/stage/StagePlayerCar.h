#pragma once
// The driving stage's own car: a drivable body on raycast wheels at the start, showing its crashes. The
// traffic and the police car are StageTraffic's.

#include "engine/Scene.h"

namespace engine {
class Vehicle;
}  // namespace engine

class GamePlay_Script;

namespace scenes {

// "PlayerCar", tagged "Player", at the start, resting on its wheels; its dents and smoke follow
// the damage `match` keeps.
engine::Vehicle& buildPlayerCar(engine::Scene& scene, GamePlay_Script& match);

}  // namespace scenes
