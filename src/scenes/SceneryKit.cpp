#include "scenes/SceneryKit.h"

#include <utility>

#include "engine/GameObject.h"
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

}  // namespace scenes
