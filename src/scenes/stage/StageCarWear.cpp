#include "scenes/stage/StageCarWear.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/ShapeRenderer.h"
#include "engine/Vehicle.h"
#include "presentation/CarWear.h"
#include "presentation/CrashSparks.h"
#include "scenes/kit/SceneryKit.h"
#include "scenes/stage/StageFigures.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Quat;
using engine::Shape;
using engine::ShapeKind;
using engine::Vec3;

constexpr Color kScrape{0.55f, 0.55f, 0.56f, 1};  // bare metal
constexpr Color kCrack{0.85f, 0.90f, 0.95f, 1};
constexpr Color kBroken{0.12f, 0.12f, 0.13f, 1};
constexpr Color kSpark{1.0f, 0.82f, 0.30f, 1};
// Degrees: the windscreen's and the rear window's lean, as the cabin draws them.
constexpr float kScreenTilt = 37.0f;
constexpr float kRearTilt = 46.0f;

Shape piece(ShapeKind kind, Vec3 at, Vec3 size, Color color, Quat turn = Quat::identity()) {
  Shape s = shapeOf(kind, at, size, color);
  s.rotation = turn;
  return s;
}

// One dent's object under the car, hidden until the wear shows it.
class Dents {
 public:
  Dents(engine::Scene& scene, engine::GameObject& car) : scene_(scene), car_(car) {}

  Dents& add(const Shape& look) {
    engine::GameObject& dent = scene_.createObject("Dent" + std::to_string(made_.size() + 1), &car_);
    dent.addComponent<engine::ShapeRenderer>().add(look);
    dent.setActive(false);
    made_.push_back(&dent);
    return *this;
  }
  // A cracked window: a star of lines on its face.
  Dents& crack(Vec3 at, float tilt) {
    add(piece(ShapeKind::Box, at, {0.02f, 0.012f, 0.55f}, kCrack, Quat::euler({tilt, 0, 0})));
    auto& star = *made_.back()->getComponent<engine::ShapeRenderer>();
    for (float yaw : {62.0f, -58.0f}) {
      star.add(piece(ShapeKind::Box, at, {0.02f, 0.012f, 0.55f}, kCrack,
                     Quat::euler({tilt, 0, 0}) * Quat::euler({0, yaw, 0})));
    }
    return *this;
  }
  std::vector<engine::GameObject*> made() const { return made_; }

 private:
  engine::Scene& scene_;
  engine::GameObject& car_;
  std::vector<engine::GameObject*> made_;
};

// In the order they show, the first at a tenth: turn by turn the tail (what the following camera
// sees), the nose and the flanks.
void addDents(Dents& dents, Color paint, float f) {
  const Color crease{paint.r * 0.45f, paint.g * 0.45f, paint.b * 0.45f, 1};
  const float side = kCarHalfWidth + 0.005f, end = kCarHalfLength - 0.02f;
  dents.add(piece(ShapeKind::Box, {-0.5f, f + 0.34f, -end}, {0.62f, 0.15f, 0.17f}, kBroken,
                  Quat::euler({0, 0, 12})));  // the rear bumper hangs
  dents.add(piece(ShapeKind::Box, {0.55f, f + 0.36f, end}, {0.62f, 0.15f, 0.17f}, kBroken,
                  Quat::euler({0, 0, -14})));  // and the front one
  dents.add(piece(ShapeKind::Sphere, {0.1f, f + 1.49f, -0.5f}, {0.8f, 0.05f, 0.7f}, crease));  // the roof
  dents.add(piece(ShapeKind::Sphere, {-side, f + 0.66f, 0.1f}, {0.05f, 0.36f, 0.75f}, crease));
  dents.crack({-0.3f, f + 1.22f, -1.18f}, -kRearTilt);
  dents.add(
      piece(ShapeKind::Sphere, {-0.42f, f + 0.985f, 1.55f}, {0.62f, 0.05f, 0.5f}, crease));  // the bonnet
  dents.add(piece(ShapeKind::Sphere, {side, f + 0.7f, -1.3f}, {0.05f, 0.32f, 0.62f}, crease));
  dents.add(piece(ShapeKind::Box, {-0.62f, f + 0.76f, -end - 0.02f}, {0.44f, 0.16f, 0.05f},
                  kBroken));  // a tail lamp
  dents.crack({0.32f, f + 1.2f, 0.6f}, kScreenTilt);
  dents.add(
      piece(ShapeKind::Sphere, {0.3f, f + 0.99f, -1.6f}, {0.55f, 0.05f, 0.45f}, crease));  // the boot lid
  dents.add(piece(ShapeKind::Box, {side, f + 0.76f, 1.2f}, {0.02f, 0.16f, 0.95f}, kScrape));
  dents.add(
      piece(ShapeKind::Box, {0.6f, f + 0.74f, end + 0.01f}, {0.43f, 0.17f, 0.05f}, kBroken));  // a headlamp
}

engine::ShapeRenderer& layer(engine::Scene& scene, engine::GameObject& car, const char* name) {
  return scene.createObject(name, &car).addComponent<engine::ShapeRenderer>();
}

}  // namespace

void dressCarWear(engine::Scene& scene, engine::Vehicle& car, const CarParts& parts, Color paint,
                  float groundBelow, GamePlay_Script& match) {
  engine::GameObject& object = car.gameObject();
  const float f = -groundBelow;
  Dents dents(scene, object);
  addDents(dents, paint, f);
  auto& smoke = layer(scene, object, "Smoke");
  for (int i = 0; i < 10; ++i) {
    const float x = (i % 2 ? 0.22f : -0.22f) * static_cast<float>(1 + i % 3) / 2;
    smoke.add(shapeOf(ShapeKind::Sphere, {x, f + 1.05f, 1.45f}, Vec3::one(), {0.7f, 0.7f, 0.7f, 1}));
  }
  auto& wear = object.addComponent<presentation::CarWear>();
  wear.match = &match;
  wear.body = parts.body;
  wear.bonnet = parts.bonnet;
  wear.dents = dents.made();
  wear.smoke = &smoke;

  auto& pieces = layer(scene, object, "Sparks");
  constexpr int kPieces = 16;
  for (int i = 0; i < kPieces; ++i) {  // a fan all round, some higher than others
    const float a = static_cast<float>(i) * 2.0f * 3.14159265f / kPieces;
    const Vec3 way{std::cos(a), 1.0f + 0.4f * static_cast<float>(i % 3), std::sin(a)};
    pieces.add(shapeOf(ShapeKind::Box, way, Vec3::one() * (i % 2 ? 0.12f : 0.17f), kSpark));
  }
  auto& sparks = object.addComponent<presentation::CrashSparks>();
  sparks.car = &car;
  sparks.chassis = object.getComponent<engine::RigidBody>();
  sparks.pieces = &pieces;
  sparks.outline = {kCarHalfWidth, f + 0.7f, kCarHalfLength};
}

}  // namespace scenes
