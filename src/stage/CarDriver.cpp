#include "stage/CarDriver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "duel/GamePlay_Script.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Vehicle.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Widget.h"
#include "platform/PrefsStore.h"
#include "stage/DrivingInput.h"
#include "stage/SteeringWheel.h"
#include "state/PrefsKeys.h"

namespace {

constexpr std::array<std::pair<std::string_view, SteeringMode>, 3> kModeNames = {{
    {"buttons", SteeringMode::Buttons},
    {"wheel", SteeringMode::Wheel},
    {"tilt", SteeringMode::Tilt},
}};

constexpr float kReverseBelowSpeed = 0.5f;  // m/s: braking slower than this backs up
// Full lock at walking pace, a third of it at 25 m/s: a flick of a button must not spin the car.
constexpr float kLockHalvedAtSpeed = 12.5f;
// How fast the wheels turn towards what the controls ask, in full locks a second: a press of a
// button eases in, as a hand on a wheel would.
constexpr float kSteerRate = 4.0f;
// The pointer steers fully at this fraction of the screen's half width from the centre.
constexpr float kPointerFullLock = 0.6f;

}  // namespace

SteeringMode steeringModeNamed(const std::string& name) {
  for (const auto& [modeName, mode] : kModeNames) {
    if (name == modeName) return mode;
  }
  return SteeringMode::Buttons;
}

void CarDriver::update() {
  const SteeringMode stored =
      steeringModeNamed(platform::PrefsStore::active().getText(keys::steeringmode, "buttons"));
  if (stored != mode_ || !modeShown_) {
    mode_ = stored;
    showModeControls();
  }
  if (mode_ == SteeringMode::Tilt) followPointer();
  drive();
  match->damage = static_cast<int>(std::floor(car->damagePercent()));
  if (match->damage != shownDamage_) {
    shownDamage_ = match->damage;
    damageText->text = "DAMAGE " + std::to_string(shownDamage_) + "%";
  }
}

void CarDriver::RepairCar() {
  car->repair();
  match->damage = 0;
  match->RepairDialouge->setActive(false);
}

void CarDriver::showModeControls() {
  steeringButtons->setActive(mode_ == SteeringMode::Buttons);
  wheelControl->setActive(mode_ == SteeringMode::Wheel);
  tiltHint->setActive(mode_ == SteeringMode::Tilt);
  modeShown_ = true;
}

float CarDriver::steeringInput() const {
  const float keys = arrowKeys().x;
  switch (mode_) {
    case SteeringMode::Buttons:
      return std::clamp((right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f) + keys, -1.0f, 1.0f);
    case SteeringMode::Wheel:
      return std::clamp(wheel->value() + keys, -1.0f, 1.0f);
    case SteeringMode::Tilt: {
      if (const auto tilt = engine::Input::tilt()) return std::clamp(*tilt + keys, -1.0f, 1.0f);
      return std::clamp(pointerSteering_ + keys, -1.0f, 1.0f);
    }
  }
  return 0.0f;
}

void CarDriver::followPointer() {
  // A finger on the gas or brake button is not steering: the last lock holds while it is down.
  if (gas_ || brake_) return;
  const float halfWidth = engine::screenShape().referenceWidth() / 2;
  pointerSteering_ =
      std::clamp((engine::Input::pointer().x - halfWidth) / (halfWidth * kPointerFullLock), -1.0f, 1.0f);
}

void CarDriver::drive() {
  if (!driving) {
    car->throttle = 0.0f;
    car->steering = 0.0f;
    car->brake = 1.0f;
    return;
  }
  const float keys = arrowKeys().y;
  const bool forward = gas_ || keys > 0.0f;
  const bool back = brake_ || keys < 0.0f;
  const float lock = 1.0f / (1.0f + std::fabs(car->speed()) / kLockHalvedAtSpeed);
  const float wanted = steeringInput() * lock;
  const float step = kSteerRate * engine::Time::deltaTime();
  car->steering = std::clamp(wanted, car->steering - step, car->steering + step);
  if (back && !forward) {
    const bool rolling = car->speed() > kReverseBelowSpeed;
    car->throttle = rolling ? 0.0f : -1.0f;
    car->brake = rolling ? 1.0f : 0.0f;
  } else {
    car->throttle = forward ? 1.0f : 0.0f;
    car->brake = 0.0f;
  }
}

void CarDriver::describe(engine::TypeBuilder<CarDriver>& type) {
  using C = CarDriver;
  type.field("car", &C::car)
      .field("match", &C::match)
      .field("wheel", &C::wheel)
      .field("steeringButtons", &C::steeringButtons)
      .field("wheelControl", &C::wheelControl)
      .field("tiltHint", &C::tiltHint)
      .field("damageText", &C::damageText)
      .field("driving", &C::driving)
      .operation("GasDown", &C::GasDown)
      .operation("GasUp", &C::GasUp)
      .operation("BrakeDown", &C::BrakeDown)
      .operation("BrakeUp", &C::BrakeUp)
      .operation("LeftDown", &C::LeftDown)
      .operation("LeftUp", &C::LeftUp)
      .operation("RightDown", &C::RightDown)
      .operation("RightUp", &C::RightUp)
      .operation("RepairCar", &C::RepairCar);
}
