// The props along the driving stage's road: light bodies that the car knocks flying, each drawn
// as what it is and tagged as the points table counts it.
#include <string>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/ShapeRenderer.h"
#include "scenes/kit/SceneryKit.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/stage/StageWorld.h"

namespace scenes {
namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vec3;
using stage_layout::PropKind;

struct PropBuild {
  engine::ColliderShape collider;
  Vec3 halfExtents;  // box
  float radius;      // sphere
  float mass;
  float restHeight;  // of the centre above the road
};

PropBuild buildOf(PropKind kind) {
  switch (kind) {
    case PropKind::Barrel:
      return {engine::ColliderShape::Box, {0.35f, 0.5f, 0.35f}, 0, 40, 0.5f};
    case PropKind::Ball:
      return {engine::ColliderShape::Sphere, {}, 0.35f, 1, 0.35f};
    case PropKind::Cone:
      return {engine::ColliderShape::Box, {0.25f, 0.4f, 0.25f}, 0, 3, 0.4f};
    case PropKind::Barrier:
      return {engine::ColliderShape::Box, {1.6f, 0.5f, 0.3f}, 0, 120, 0.5f};
  }
  return {};
}

void draw(engine::ShapeRenderer& look, PropKind kind, int n) {
  constexpr Color kWhite{0.95f, 0.95f, 0.95f, 1};
  switch (kind) {
    case PropKind::Barrel: {
      const Color body = n % 2 ? Color{0.15f, 0.35f, 0.75f, 1} : Color{0.80f, 0.20f, 0.12f, 1};
      look.add(shapeOf(ShapeKind::Capsule, {}, {0.7f, 1.0f, 0.7f}, body));
      look.add(shapeOf(ShapeKind::Box, {0, 0.18f, 0}, {0.72f, 0.08f, 0.72f}, kWhite));
      look.add(shapeOf(ShapeKind::Box, {0, -0.18f, 0}, {0.72f, 0.08f, 0.72f}, kWhite));
      return;
    }
    case PropKind::Ball:
      look.add(shapeOf(ShapeKind::Sphere, {}, Vec3::one() * 0.7f, kWhite));
      look.add(shapeOf(ShapeKind::Sphere, {0, 0, 0}, {0.72f, 0.2f, 0.72f}, {0.1f, 0.1f, 0.1f, 1}));
      return;
    case PropKind::Cone: {
      constexpr Color kOrange{1.0f, 0.45f, 0.05f, 1};
      look.add(shapeOf(ShapeKind::Box, {0, -0.36f, 0}, {0.5f, 0.08f, 0.5f}, kOrange));
      look.add(shapeOf(ShapeKind::Capsule, {0, 0.0f, 0}, {0.32f, 0.75f, 0.32f}, kOrange));
      look.add(shapeOf(ShapeKind::Box, {0, 0.08f, 0}, {0.27f, 0.1f, 0.27f}, kWhite));
      return;
    }
    case PropKind::Barrier:
      look.add(shapeOf(ShapeKind::Box, {}, {3.2f, 1.0f, 0.6f}, kWhite));
      for (float x = -1.2f; x <= 1.21f; x += 0.8f) {
        look.add(shapeOf(ShapeKind::Box, {x, 0, 0}, {0.4f, 1.02f, 0.62f}, {0.85f, 0.10f, 0.10f, 1}));
      }
      return;
  }
}

}  // namespace

void buildStageProps(engine::Scene& scene, engine::GameObject& parent) {
  engine::GameObject& props = scene.createObject("Props", &parent);
  int n = 0;
  for (const stage_layout::Prop& prop : stage_layout::props()) {
    const PropBuild b = buildOf(prop.kind);
    engine::GameObject& object = scene.createObject(std::string(prop.tag) + std::to_string(n), &props);
    object.setTag(std::string(prop.tag));
    object.transform().setLocalPosition(prop.at + Vec3{0, b.restHeight, 0});
    auto& collider = object.addComponent<engine::Collider>();
    collider.shape = b.collider;
    collider.halfExtents = b.halfExtents;
    collider.radius = b.radius;
    object.addComponent<engine::RigidBody>().setMass(b.mass);
    draw(object.addComponent<engine::ShapeRenderer>(), prop.kind, n++);
  }
}

}  // namespace scenes
