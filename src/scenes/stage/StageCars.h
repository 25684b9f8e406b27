#pragma once
// The driving stage's cars: the player's, a drivable body on raycast wheels; the traffic, each
// driven round its loop by a path mover, halting for the player in the zone ahead of it; and the
// police car parked by the road with its flashing lights.

#include "engine/Scene.h"
#include "scenes/stage/StageLayout.h"

namespace engine {
class GameObject;
class Vehicle;
}  // namespace engine

class Lights;
class SoundManagerScript;
class TrafficCar;

namespace scenes {

// "PlayerCar", tagged "Player", at the start, resting on its wheels.
engine::Vehicle& buildPlayerCar(engine::Scene& scene);

// The closed path of a loop, starting `loop.startAt` of the way round.
std::vector<engine::Vec3> trafficPath(const stage_layout::TrafficLoop& loop);

TrafficCar& buildTrafficCar(engine::Scene& scene, std::string name, const stage_layout::TrafficLoop& loop,
                            SoundManagerScript& sounds, engine::Color body);

Lights& buildPoliceCar(engine::Scene& scene);

}  // namespace scenes
