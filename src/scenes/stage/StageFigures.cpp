#include "scenes/stage/StageFigures.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"
#include "scenes/kit/SceneryKit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vec3;

constexpr Color kGlass{0.18f, 0.24f, 0.32f, 1};
constexpr Color kTyre{0.08f, 0.08f, 0.09f, 1};
constexpr Color kHub{0.75f, 0.76f, 0.78f, 1};
constexpr Color kSkin{0.96f, 0.80f, 0.69f, 1};

Color darker(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

engine::GameObject& wheel(engine::Scene& scene, engine::GameObject& car, const char* name, Vec3 at) {
  engine::GameObject& w = scene.createObject(name, &car);
  w.transform().setLocalPosition(at);
  auto& look = w.addComponent<engine::ShapeRenderer>();
  // A tyre: a sphere squashed along the axle; the hub and a spoke show it turning.
  look.add(shapeOf(ShapeKind::Sphere, {}, {0.30f, 2 * kWheelRadius, 2 * kWheelRadius}, kTyre));
  look.add(shapeOf(ShapeKind::Sphere, {}, {0.32f, 0.38f, 0.38f}, kHub));
  look.add(shapeOf(ShapeKind::Box, {}, {0.33f, 0.50f, 0.08f}, darker(kHub, 0.6f)));
  return w;
}

}  // namespace

CarParts drawCar(engine::Scene& scene, engine::GameObject& object, const CarLook& look, float groundBelow) {
  const float floor = -groundBelow;
  auto& body = object.addComponent<engine::ShapeRenderer>();
  const float w = 2 * kCarHalfWidth, l = 2 * kCarHalfLength;
  body.add(shapeOf(ShapeKind::Box, {0, floor + 0.55f, 0}, {w, 0.45f, l}, look.sills.value_or(look.body)));
  body.add(shapeOf(ShapeKind::Box, {0, floor + 0.86f, 0.05f}, {w - 0.02f, 0.2f, l - 0.1f}, look.body));
  body.add(
      shapeOf(ShapeKind::Box, {0, floor + 1.22f, -0.25f}, {w - 0.25f, 0.55f, 2.1f}, look.body));  // cabin
  body.add(shapeOf(ShapeKind::Box, {0, floor + 1.24f, -0.25f}, {w - 0.2f, 0.4f, 1.9f}, kGlass));
  body.add(shapeOf(ShapeKind::Box, {0, floor + 0.45f, kCarHalfLength}, {w - 0.1f, 0.22f, 0.12f}, look.trim));
  body.add(shapeOf(ShapeKind::Box, {0, floor + 0.45f, -kCarHalfLength}, {w - 0.1f, 0.22f, 0.12f}, look.trim));
  for (float side : {-1.0f, 1.0f}) {
    body.add(shapeOf(ShapeKind::Box, {side * 0.62f, floor + 0.7f, kCarHalfLength + 0.01f},
                     {0.34f, 0.16f, 0.04f}, {1.0f, 0.97f, 0.80f, 1}));  // headlamps
    body.add(shapeOf(ShapeKind::Box, {side * 0.65f, floor + 0.7f, -kCarHalfLength - 0.01f},
                     {0.3f, 0.14f, 0.04f}, {0.85f, 0.08f, 0.06f, 1}));  // tail lamps
  }
  CarParts parts;
  const float axleY = floor + kWheelRadius;
  const char* names[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  for (int i = 0; i < 4; ++i) {
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * kWheelHalfTrack;
    const float z = (i < 2 ? 1.0f : -1.0f) * kWheelBase / 2;
    parts.wheels[static_cast<std::size_t>(i)] = &wheel(scene, object, names[i], {x, axleY, z});
  }
  return parts;
}

WalkerParts drawWalker(engine::Scene& scene, engine::GameObject& object, Color shirt) {
  auto& body = object.addComponent<engine::ShapeRenderer>();
  body.add(shapeOf(ShapeKind::Capsule, {0, 1.22f, 0}, {0.46f, 0.72f, 0.30f}, shirt));  // torso
  body.add(shapeOf(ShapeKind::Sphere, {0, 1.70f, 0}, {0.30f, 0.32f, 0.30f}, kSkin));
  body.add(shapeOf(ShapeKind::Sphere, {0, 1.80f, -0.02f}, {0.31f, 0.16f, 0.31f},
                   {0.25f, 0.16f, 0.10f, 1}));  // hair
  for (float side : {-1.0f, 1.0f}) {
    body.add(shapeOf(ShapeKind::Capsule, {side * 0.31f, 1.18f, 0}, {0.13f, 0.62f, 0.13f}, shirt));  // arms
    body.add(shapeOf(ShapeKind::Sphere, {side * 0.31f, 0.86f, 0}, {0.11f, 0.11f, 0.11f}, kSkin));
    body.add(shapeOf(ShapeKind::Sphere, {side * 0.07f, 1.72f, 0.14f}, {0.05f, 0.05f, 0.03f},
                     {0.1f, 0.1f, 0.1f, 1}));
  }
  WalkerParts parts;
  for (float side : {-1.0f, 1.0f}) {
    engine::GameObject& leg = scene.createObject(side < 0 ? "LeftLeg" : "RightLeg", &object);
    leg.transform().setLocalPosition({side * 0.12f, 0.88f, 0});  // the hip: the leg swings from here
    auto& look = leg.addComponent<engine::ShapeRenderer>();
    look.add(shapeOf(ShapeKind::Capsule, {0, -0.42f, 0}, {0.17f, 0.86f, 0.17f}, {0.18f, 0.22f, 0.40f, 1}));
    look.add(shapeOf(ShapeKind::Box, {0, -0.84f, 0.06f}, {0.16f, 0.08f, 0.28f}, {0.12f, 0.10f, 0.09f, 1}));
    (side < 0 ? parts.leftLeg : parts.rightLeg) = &leg.transform();
  }
  return parts;
}

}  // namespace scenes
