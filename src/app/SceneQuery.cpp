#include "app/SceneQuery.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace app {

namespace {

engine::Behaviour* firstOf(const engine::Scene& scene, std::string_view className, bool activeOnly) {
  for (engine::GameObject* object : scene.allObjects()) {
    if (activeOnly && !object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      auto* b = component->asBehaviour();
      if (b && b->typeName() == className) return b;
    }
  }
  return nullptr;
}

}  // namespace

engine::Behaviour* findBehaviour(const engine::Scene& scene, std::string_view className) {
  return firstOf(scene, className, true);
}

// Two passes, so an active match late in the list wins over an inactive one before it.
engine::Behaviour* findBehaviourToRead(const engine::Scene& scene, std::string_view className) {
  if (engine::Behaviour* active = firstOf(scene, className, true)) return active;
  return firstOf(scene, className, false);
}

engine::FieldAccess fieldOf(engine::Behaviour& behaviour, std::string_view field) {
  const engine::FieldInfo* info = engine::TypeRegistry::instance().of(behaviour).field(field);
  if (!info) {
    throw engine::ReflectionError("REFLECT: " + std::string(behaviour.typeName()) + " has no field " +
                                  std::string(field));
  }
  return info->access(behaviour);
}

bool isShown(engine::Behaviour& behaviour, std::string_view field) {
  const engine::FieldAccess access = fieldOf(behaviour, field);
  // A GameObject field arrives as the address of its pointer, a Component field as the pointer
  // itself, which may be null. Other kinds leave this null and give false.
  const engine::GameObject* object = nullptr;
  if (auto* o = std::get_if<engine::GameObject**>(&access)) object = **o;
  if (auto* c = std::get_if<engine::Component*>(&access); c && *c) object = &(*c)->gameObject();
  return object && object->activeInHierarchy();
}

void invoke(engine::Behaviour& behaviour, std::string_view operation, const engine::Value& argument) {
  engine::BoundCall(behaviour, operation, argument)();
}

}  // namespace app
