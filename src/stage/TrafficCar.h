#pragma once
// A traffic car that a path mover drives round the stage: it halts with its horn when the player
// comes close (enters its zone), halts quietly when the player hits it, and drives on two seconds
// after the player has left the zone or after the hit.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"

namespace engine {
class ContinuousRotation;
class PathMover;
}  // namespace engine

class SoundManagerScript;

class TrafficCar : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(TrafficCar)
 private:
  engine::PathMover* sMove = nullptr;  // found at start, on the same object
  bool isStop = false;

 public:
  SoundManagerScript* soundManager_Script = nullptr;
  std::vector<engine::ContinuousRotation*> tireRotation;  // one per wheel; the first four turn

  void start() override;
  void onCollisionEnter(const engine::Collision& collision) override;
  void onTriggerEnter(const engine::Collision& collision) override;
  void onTriggerExit(const engine::Collision& collision) override;

  void StopTireRotation();
  void StartTireRotation();
  engine::Sequence StartAgain();

  static void describe(engine::TypeBuilder<TrafficCar>& type);

 private:
  void turnWheels(bool on);
};
