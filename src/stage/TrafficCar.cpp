/*
 * Halts and restarts a car on its path. A hit and an entry into the zone both pause the mover,
 * stop the wheels and raise isStop; StartAgain undoes all three after its delay. An entry does not
 * schedule that restart, the exit does, so a car halted by the entry alone stands for as long as
 * the player stays. The handlers use sMove, so start has to run before them.
 */
#include "stage/TrafficCar.h"

#include <string>

#include "engine/ContinuousRotation.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PathMover.h"
#include "state/SoundManagerScript.h"

namespace {

constexpr std::size_t kWheels = 4;
constexpr float kRestartDelay = 2.0f;

bool isPlayer(const engine::Collision& collision) { return collision.other->tag() == "Player"; }

// Text for the scene check, empty when nothing is missing. It looks the mover up on the object
// because sMove is null until start has run.
std::string sceneFault(const TrafficCar& car) {
  if (car.tireRotation.size() < kWheels) {
    return "tireRotation has " + std::to_string(car.tireRotation.size()) + " entries, the car turns " +
           std::to_string(kWheels) + " wheels";
  }
  if (!car.gameObject().getComponent<engine::PathMover>()) return "sMove: the object carries no PathMover";
  return {};
}

}  // namespace

void TrafficCar::start() { sMove = gameObject().getComponent<engine::PathMover>(); }

// A hit stops the car once; the restart it schedules comes whatever the player does meanwhile.
void TrafficCar::onCollisionEnter(const engine::Collision& collision) {
  engine::Debug::log("********  Collision Active  *****");
  // While isStop is raised, further hits are ignored and schedule no restarts of their own.
  if (!isPlayer(collision) || isStop) return;
  sMove->pause(0.0f);
  isStop = true;
  StopTireRotation();
  startSequence(StartAgain());
}

// Entering stops it again, with the horn, even when it already stands.
void TrafficCar::onTriggerEnter(const engine::Collision& collision) {
  if (!isPlayer(collision)) return;
  soundManager_Script->PlayAudioClip("trafficHorn");
  isStop = true;
  StopTireRotation();
  sMove->pause(0.0f);
}

void TrafficCar::onTriggerExit(const engine::Collision& collision) {
  if (isPlayer(collision)) startSequence(StartAgain());
}

void TrafficCar::StopTireRotation() { turnWheels(false); }

void TrafficCar::StartTireRotation() { turnWheels(true); }

void TrafficCar::turnWheels(bool on) {
  // Relies on the minimum of four entries that sceneFault demands; entries past the fourth are
  // left as they are.
  for (std::size_t i = 0; i < kWheels; ++i) tireRotation[i]->setEnabled(on);
}

engine::Sequence TrafficCar::StartAgain() {
  co_await engine::wait(kRestartDelay);
  sMove->resume();
  StartTireRotation();
  isStop = false;
}

void TrafficCar::describe(engine::TypeBuilder<TrafficCar>& type) {
  using T = TrafficCar;
  type.field("sMove", &T::sMove)
      .readOnly()
      .field("isStop", &T::isStop)
      .readOnly()
      .field("soundManager_Script", &T::soundManager_Script)
      .field("tireRotation", &T::tireRotation)
      .operation("StopTireRotation", &T::StopTireRotation)
      .operation("StartTireRotation", &T::StartTireRotation);
  type.check(sceneFault);
}
