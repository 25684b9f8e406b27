#include "scenes/stage/StageFigures.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"
#include "scenes/kit/SceneryKit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::ShapeKind;

constexpr Color kSkin{0.96f, 0.80f, 0.69f, 1};

}  // namespace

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
