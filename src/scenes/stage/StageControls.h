#pragma once
// The driving stage's own controls on a 1920x1080 reference canvas: the joystick of the player on
// foot (bottom left), the car's pedals (bottom right) and steering for each steering mode (bottom
// left: buttons, wheel or a tilt hint), the get-in button, and the radar (top left, under the clock).

#include <vector>

#include "engine/Scene.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class CarDriver;
class GamePlay_Script;
class PlayerSeat;
class Radar;
class VirtualJoystick;

namespace scenes {

struct DrivingControls {
  VirtualJoystick* joystick = nullptr;
  engine::GameObject* getInButton = nullptr;
  Radar* radar = nullptr;
};

struct DrivingControlsSetup {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* joystickGroup = nullptr;  // the match controller's Joystick
  engine::GameObject* carControls = nullptr;    // its CarControls
  engine::Button* exitCarButton = nullptr;      // its ExitCar_Button's button
  GamePlay_Script* match = nullptr;
  CarDriver* driver = nullptr;
  PlayerSeat* seat = nullptr;
  int trafficCount = 0;  // the radar gets a dot for each
};

// Builds the controls and wires the driver's mode groups, the seat's button and the radar's dots;
// the radar's car, walker, finish and traffic are left to the caller.
DrivingControls buildDrivingControls(engine::Scene& scene, const DrivingControlsSetup& setup);

}  // namespace scenes
