#pragma once
// The driving stage's own car: a drivable body on raycast wheels at the start. The traffic and the
// police car are StageTraffic's.

#include "engine/Scene.h"

namespace engine {
class Vehicle;
}  // namespace engine

namespace scenes {

// "PlayerCar", tagged "Player", at the start, resting on its wheels.
engine::Vehicle& buildPlayerCar(engine::Scene& scene);

}  // namespace scenes
