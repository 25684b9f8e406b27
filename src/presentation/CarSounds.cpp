#include "presentation/CarSounds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Audio.h"
#include "engine/Vehicle.h"

namespace presentation {
namespace {

constexpr float kIdlePitch = 0.8f, kTopPitch = 2.2f;
constexpr float kCalm = 0.7f;              // of kSqueal: a squeal stops under this share of it
constexpr float kFullCrashDamage = 20.0f;  // percent: a knock this hard crashes at the mix's level

float share(float speed, float maxSpeed) {
  return maxSpeed > 0.0f ? std::min(std::abs(speed) / maxSpeed, 1.0f) : 0.0f;
}

}  // namespace

float CarSounds::enginePitch(float speed, float maxSpeed) {
  // Square-rooted: the note climbs fast off the line and settles as the car nears its top speed.
  return kIdlePitch + (kTopPitch - kIdlePitch) * std::sqrt(share(speed, maxSpeed));
}

float CarSounds::tyreLoad(float steering, float speed, float maxSpeed) {
  return std::abs(steering) * share(speed, maxSpeed);
}

float CarSounds::crashGain(float damage) {
  return 0.35f + 0.65f * std::clamp(damage / kFullCrashDamage, 0.0f, 1.0f);
}

void CarSounds::update() {
  motor->setPitch(enginePitch(car->speed(), car->maxSpeed));
  // A squeal starts past kSqueal and stops well under it, so a turn held at the edge does not stutter.
  const float load = tyreLoad(car->steering, car->speed(), car->maxSpeed);
  if (!squealing_ && load > kSqueal) {
    tyres->play();
    squealing_ = true;
  } else if (squealing_ && load < kCalm * kSqueal) {
    tyres->stop();
    squealing_ = false;
  }
  const float damage = car->damagePercent();
  if (known_ && damage > damage_) {
    impacts->volume = crashGain(damage - damage_);
    impacts->playOneShot(*crash);
  }
  known_ = true;
  damage_ = damage;
}

void CarSounds::describe(engine::TypeBuilder<CarSounds>& type) {
  type.field("car", &CarSounds::car)
      .field("motor", &CarSounds::motor)
      .field("tyres", &CarSounds::tyres)
      .field("impacts", &CarSounds::impacts)
      .check([](const CarSounds& s) { return s.crash ? std::string{} : "crash is not set"; });
}

}  // namespace presentation
