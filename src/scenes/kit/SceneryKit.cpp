#include "scenes/kit/SceneryKit.h"

#include <algorithm>
#include <utility>

#include "engine/ContactShadow.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/ShapeRenderer.h"

namespace scenes {

engine::Shape shapeOf(engine::ShapeKind kind, engine::Vec3 offset, engine::Vec3 size, engine::Color color) {
  engine::Shape s;
  s.kind = kind;
  s.offset = offset;
  s.size = size;
  s.color = color;
  return s;
}

engine::GameObject& sceneryBlock(engine::Scene& scene, engine::GameObject& parent, std::string name,
                                 engine::Vec3 at, engine::Vec3 size, engine::Color color) {
  engine::GameObject& object = scene.createObject(std::move(name), &parent);
  object.transform().setLocalPosition(at);
  object.addComponent<engine::ShapeRenderer>().add(shapeOf(engine::ShapeKind::Box, {}, size, color));
  return object;
}

engine::GameObject& solidBlock(engine::Scene& scene, engine::GameObject* parent, std::string name,
                               engine::Vec3 at, engine::Vec3 halfExtents, engine::Color color) {
  engine::GameObject& object = scene.createObject(std::move(name), parent);
  object.transform().setLocalPosition(at);
  object.addComponent<engine::Collider>().halfExtents = halfExtents;
  object.addComponent<engine::ShapeRenderer>().add(
      shapeOf(engine::ShapeKind::Box, {}, halfExtents * 2.0f, color));
  return object;
}

void castContactShadow(engine::GameObject& object, engine::Vec3 halfExtents) {
  auto& shadow = object.addComponent<engine::ContactShadow>();
  shadow.halfWidth = halfExtents.x;
  shadow.halfDepth = halfExtents.z;
  shadow.below = halfExtents.y;
  // Wider than the box by a third of its smaller side, at least a hand: soft, not a second outline.
  shadow.softness = std::max(0.1f, std::min(halfExtents.x, halfExtents.z) * 0.66f + 0.08f);
  shadow.darkness = 0.4f;
}

}  // namespace scenes
