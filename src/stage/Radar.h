#pragma once
// The corner map. The player sits at its centre facing up; the traffic and the finish are dots
// around it at their true bearing and distance, scaled so that `range` metres reach the rim, and
// pinned to the rim when farther.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

class Radar : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Radar)
 public:
  // The player's car and the walker: the map centres on whichever is active.
  engine::GameObject* car = nullptr;
  engine::GameObject* walker = nullptr;
  engine::Transform* finish = nullptr;
  engine::Image* finishBlip = nullptr;
  std::vector<engine::Transform*> traffic;
  std::vector<engine::Image*> trafficBlips;  // one per traffic car
  float range = 150.0f;                      // metres to the rim
  float radius = 140.0f;                     // reference pixels from the centre to the rim

  void lateUpdate() override;

  static void describe(engine::TypeBuilder<Radar>& type);

 private:
  void place(engine::Image& blip, const engine::Transform& centre, engine::Vec3 at) const;
};
