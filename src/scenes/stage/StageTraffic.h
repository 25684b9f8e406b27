#pragma once
// The driving stage's traffic, all of its scene side in one place: the closed loops the traffic
// cars drive round and where on them each starts, how a traffic car is built and wired (a
// kinematic body on a path mover, wheels rolling at its speed, the zone ahead of it where the
// player makes it halt, the sound manager for its horn), how each looks, and the police car
// pulled over among them with its flashing lights. The behaviours are TrafficCar and Lights in
// src/stage; the radar shows the cars (StageDriving).

#include <vector>

#include "engine/Scene.h"

class Lights;
class SoundManagerScript;
class TrafficCar;

namespace scenes {

struct StageTraffic {
  std::vector<TrafficCar*> cars;   // the first on "TrafficCar"; each with a mover, wheels, a zone
  Lights* policeLights = nullptr;  // on "PoliceCar"
};

StageTraffic buildStageTraffic(engine::Scene& scene, SoundManagerScript& sounds);

}  // namespace scenes
