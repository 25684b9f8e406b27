#include "scenes/kit/PropKit.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Light.h"

namespace scenes {

using engine::Color;
using engine::Vec3;

float sceneryUnit(std::uint32_t seed) {
  std::uint32_t x = seed;
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return static_cast<float>(x % 1000u) / 1000.0f;
}

Prop::Prop(engine::Scene& scene, engine::GameObject& parent, std::string name, Vec3 at, float yaw)
    : object_(&scene.createObject(std::move(name), &parent)) {
  object_->transform().setLocalPosition(at);
  if (yaw != 0.0f) object_->transform().setLocalEulerAngles({0, yaw, 0});
  shapes_ = &object_->addComponent<engine::ShapeRenderer>();
}

Prop& Prop::box(Vec3 centre, Vec3 size, Color color, Vec3 turn) {
  shapes_->add({engine::ShapeKind::Box, centre, size, engine::Quat::euler(turn), color});
  return *this;
}

Prop& Prop::ball(Vec3 centre, Vec3 size, Color color) {
  shapes_->add({engine::ShapeKind::Sphere, centre, size, engine::Quat::identity(), color});
  return *this;
}

Prop& Prop::post(Vec3 centre, Vec3 size, Color color, Vec3 turn) {
  shapes_->add({engine::ShapeKind::Capsule, centre, size, engine::Quat::euler(turn), color});
  return *this;
}

void roomLamp(engine::Scene& scene, engine::GameObject& parent, const char* name, Vec3 at, Color color,
              float intensity, float range) {
  engine::GameObject& lamp = scene.createObject(name, &parent);
  lamp.transform().setLocalPosition(at);
  auto& light = lamp.addComponent<engine::Light>();
  light.color = color;
  light.intensity = intensity;
  light.range = range;
}

void roomSun(engine::Scene& scene, engine::GameObject& parent, Vec3 turn, Color color, float intensity) {
  engine::GameObject& sun = scene.createObject("Sun", &parent);
  sun.transform().setLocalEulerAngles(turn);
  auto& light = sun.addComponent<engine::Light>();
  light.kind = engine::LightKind::Directional;
  light.color = color;
  light.intensity = intensity;
}

}  // namespace scenes
