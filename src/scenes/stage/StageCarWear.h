#pragma once
// What the player's car shows of a crash, built onto the car: the dents that come with the damage,
// the smoke from under the bonnet, the sparks at each hit (presentation's CarWear and
// CrashSparks drive them).

#include "engine/Math.h"
#include "engine/Scene.h"

namespace engine {
class Vehicle;
}

class GamePlay_Script;

namespace scenes {

struct CarParts;

void dressCarWear(engine::Scene& scene, engine::Vehicle& car, const CarParts& parts, engine::Color paint,
                  float groundBelow, GamePlay_Script& match);

}  // namespace scenes
