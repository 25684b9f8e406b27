#pragma once
// Puts the player into the car and out of it. On foot within reach of the car the "get in"
// button shows; getting in hands the camera and the controls to the car, getting out sets the
// walker down beside the driver's door and hands them back. The stage binds GetIn beside the
// match controller's enableCarControls and GetOut beside its ExitCar.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CarDriver;
class FollowCamera;

class PlayerSeat : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(PlayerSeat)
 public:
  engine::GameObject* walker = nullptr;
  engine::Transform* car = nullptr;
  CarDriver* driver = nullptr;
  FollowCamera* view = nullptr;
  engine::GameObject* getInButton = nullptr;
  float reach = 4.0f;  // metres from the car at which the player can get in

  void update() override;

  void GetIn();
  void GetOut();

  static void describe(engine::TypeBuilder<PlayerSeat>& type);
};
