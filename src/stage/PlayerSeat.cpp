/*
 * Moves the player between walking and driving by switching three things together: whether the
 * walker is active, the driver's driving flag and what the camera follows. update only decides
 * whether the button shows; GetIn and GetOut do the switching, and each returns at once when
 * driving already has the value it would set.
 */
#include "stage/PlayerSeat.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "stage/CarDriver.h"
#include "stage/FollowCamera.h"
#include "state/GameConstants.h"

namespace {

// Where the camera sits behind each, in metres.
constexpr float kWalkerDistance = 4.5f, kWalkerHeight = 2.2f;
constexpr float kCarDistance = 7.5f, kCarHeight = 3.0f;
constexpr float kDoorSide = 2.2f;  // beside the car, to its left, where a driver steps out

}  // namespace

void PlayerSeat::update() {
  const bool onFoot = walker->activeSelf();
  const bool near = engine::distance(walker->transform().position(), car->position()) <= reach;
  getInButton->setActive(onFoot && near && GameConstants::isGameStarted);
}

void PlayerSeat::GetIn() {
  if (driver->driving) return;
  walker->setActive(false);
  driver->driving = true;
  view->follow(*car, kCarDistance, kCarHeight, true);
}

void PlayerSeat::GetOut() {
  if (!driver->driving) return;
  driver->driving = false;
  engine::Transform& body = walker->transform();
  const engine::Vec3 left = car->rotation() * (-engine::Vec3::right());
  // The car's own height is dropped. An unturned car at (10, 1, 5) has its left at (-1, 0, 0), so
  // the walker is set down at (7.8, 0, 5), then turned to face away from the car.
  body.setPosition(engine::Vec3{car->position().x, 0.0f, car->position().z} + left * kDoorSide);
  body.setRotation(engine::lookRotation(left));
  walker->setActive(true);
  view->follow(body, kWalkerDistance, kWalkerHeight, false);
}

void PlayerSeat::describe(engine::TypeBuilder<PlayerSeat>& type) {
  type.field("walker", &PlayerSeat::walker)
      .field("car", &PlayerSeat::car)
      .field("driver", &PlayerSeat::driver)
      .field("view", &PlayerSeat::view)
      .field("getInButton", &PlayerSeat::getInButton)
      .field("reach", &PlayerSeat::reach)
      .operation("GetIn", &PlayerSeat::GetIn)
      .operation("GetOut", &PlayerSeat::GetOut);
}
