#include "scenes/kit/SceneryKit.h"

#include <utility>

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

}  // namespace scenes
