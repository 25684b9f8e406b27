#pragma once
// What the player's car sounds like on the stage: its engine running all the while, the note
// rising with the car's speed; its tyres squealing in a hard turn at speed; a crash as loud as the
// knock the car took. It reads the car and writes nothing of the game's; it plays through its own
// sources under the sound manager (so the sound setting mutes them with the rest), never through
// the sound manager's named clips: a run's trace is the same with it or without it.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
struct AudioClip;
class AudioSource;
class Vehicle;
}  // namespace engine

namespace presentation {

class CarSounds : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(CarSounds)
 public:
  engine::Vehicle* car = nullptr;
  engine::AudioSource* motor = nullptr;    // loops the engine from the start
  engine::AudioSource* tyres = nullptr;    // loops the squeal while it lasts
  engine::AudioSource* impacts = nullptr;  // the crashes
  const engine::AudioClip* crash = nullptr;

  // The engine's pitch at a speed (m/s), from idle at a standstill to its top at the car's top speed.
  static float enginePitch(float speed, float maxSpeed);
  // How hard the tyres are worked: steering by the share of top speed; they squeal above kSqueal.
  static float tyreLoad(float steering, float speed, float maxSpeed);
  static constexpr float kSqueal = 0.35f;
  // How loud the crash of a knock that adds this much damage (percent) is.
  static float crashGain(float damage);

  void update() override;

  static void describe(engine::TypeBuilder<CarSounds>& type);

 private:
  bool known_ = false;
  float damage_ = 0.0f;
  bool squealing_ = false;
};

}  // namespace presentation
