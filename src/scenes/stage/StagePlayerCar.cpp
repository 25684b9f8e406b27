#include "scenes/stage/StagePlayerCar.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Vehicle.h"
#include "scenes/stage/StageCarWear.h"
#include "scenes/stage/StageFigures.h"
#include "scenes/stage/StageLayout.h"

namespace scenes {
namespace {

using engine::Vec3;

constexpr Vec3 kChassisHalfExtents{0.9f, 0.35f, 2.0f};
constexpr float kChassisMass = 1200.0f;
constexpr float kChassisRestHeight = 0.63f;  // of its centre above the ground, on its springs
constexpr engine::Color kPaint{0.86f, 0.12f, 0.10f, 1};

}  // namespace

engine::Vehicle& buildPlayerCar(engine::Scene& scene, GamePlay_Script& match) {
  engine::GameObject& car = scene.createObject("PlayerCar");
  car.setTag("Player");
  car.transform().setLocalPosition(stage_layout::kCarStart + Vec3{0, kChassisRestHeight, 0});
  car.addComponent<engine::Collider>().halfExtents = kChassisHalfExtents;
  car.addComponent<engine::RigidBody>().setMass(kChassisMass);
  auto& vehicle = car.addComponent<engine::Vehicle>();
  vehicle.wheelRadius = kWheelRadius;
  vehicle.halfTrack = kWheelHalfTrack;
  vehicle.wheelBase = kWheelBase;
  const CarParts parts =
      drawCar(scene, car, {.body = kPaint, .trim = {0.15f, 0.15f, 0.17f, 1}}, kChassisRestHeight);
  vehicle.setWheelObjects(parts.wheels);
  dressCarWear(scene, vehicle, parts, kPaint, kChassisRestHeight, match);
  return vehicle;
}

}  // namespace scenes
