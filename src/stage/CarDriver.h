#pragma once
// Drives the player's car from the controls of the steering mode in the store ("steeringmode"):
// - "buttons": left and right buttons (and the arrow keys) steer;
// - "wheel": the on-screen steering wheel steers;
// - "tilt": the device's tilt steers, or, where it has no accelerometer, the pointer's position
//   across the screen.
// Gas and brake buttons (and up/down) work in every mode; braking at a standstill reverses. The
// wheels turn towards what the controls ask at a steady rate, and less far the faster the car goes.
// While the player is out of the car it holds the car on its brakes. It keeps the car's damage on
// the match controller as the whole percentage the finish reads, and repairs the car.

#include <string>

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class GameObject;
class Text;
class Vehicle;
}  // namespace engine

class GamePlay_Script;
class SteeringWheel;

enum class SteeringMode { Buttons, Wheel, Tilt };

// The stored name's mode; anything else is the buttons, as a fresh store is.
SteeringMode steeringModeNamed(const std::string& name);

class CarDriver : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(CarDriver)
 public:
  engine::Vehicle* car = nullptr;
  GamePlay_Script* match = nullptr;
  SteeringWheel* wheel = nullptr;
  engine::GameObject* steeringButtons = nullptr;  // shown in the "buttons" mode
  engine::GameObject* wheelControl = nullptr;     // shown in the "wheel" mode
  engine::GameObject* tiltHint = nullptr;         // shown in the "tilt" mode
  engine::Text* damageText = nullptr;             // "DAMAGE 12%"
  bool driving = false;                           // the player sits in the car

  void update() override;

  // The held on-screen buttons.
  void GasDown() { gas_ = true; }
  void GasUp() { gas_ = false; }
  void BrakeDown() { brake_ = true; }
  void BrakeUp() { brake_ = false; }
  void LeftDown() { left_ = true; }
  void LeftUp() { left_ = false; }
  void RightDown() { right_ = true; }
  void RightUp() { right_ = false; }

  // The repair dialog's button: the car as new, and the dialog closed.
  void RepairCar();

  SteeringMode mode() const { return mode_; }

  static void describe(engine::TypeBuilder<CarDriver>& type);

 private:
  void showModeControls();
  float steeringInput() const;
  void followPointer();
  void drive();

  SteeringMode mode_ = SteeringMode::Buttons;
  bool modeShown_ = false;
  bool gas_ = false, brake_ = false, left_ = false, right_ = false;
  float pointerSteering_ = 0.0f;
  int shownDamage_ = -1;
};
