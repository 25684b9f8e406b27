#include "scenes/SceneryKit.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/ShapeRenderer.h"

namespace scenes {

engine::GameObject& sceneryBlock(engine::Scene& scene, engine::GameObject& parent, std::string name,
                                 engine::Vec3 at, engine::Vec3 size, engine::Color color) {
  engine::GameObject& object = scene.createObject(std::move(name), &parent);
  object.transform().setLocalPosition(at);
  engine::Shape shape;
  shape.size = size;
  shape.color = color;
  object.addComponent<engine::ShapeRenderer>().add(shape);
  return object;
}

engine::GameObject& solidBlock(engine::Scene& scene, engine::GameObject* parent, std::string name,
                               engine::Vec3 at, engine::Vec3 halfExtents, engine::Color color) {
  engine::GameObject& object = scene.createObject(std::move(name), parent);
  object.transform().setLocalPosition(at);
  object.addComponent<engine::Collider>().halfExtents = halfExtents;
  engine::Shape block;
  block.size = halfExtents * 2.0f;
  block.color = color;
  object.addComponent<engine::ShapeRenderer>().add(block);
  return object;
}

}  // namespace scenes
