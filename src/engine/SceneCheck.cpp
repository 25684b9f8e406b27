#include "engine/SceneCheck.h"

#include <string>
#include <variant>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"

namespace engine {
namespace {

bool isEmpty(const FieldAccess& access) {
  // An object reference arrives as the address of its pointer, so it takes one more dereference
  // than a component reference.
  if (auto* object = std::get_if<GameObject**>(&access)) return !**object;
  if (auto* component = std::get_if<Component*>(&access)) return !*component;
  return false;
}

// What is wrong with one behaviour, without the scene's name; empty when nothing is.
std::string faultOf(Behaviour& behaviour, const TypeInfo& type) {
  for (const FieldInfo& field : type.fields) {
    if (!isReference(field.kind) || field.optional || !type.gives(behaviour, field.part)) continue;
    if (!field.isList()) {
      if (isEmpty(field.access(behaviour))) return type.name + "." + field.name + " is not set";
      continue;
    }
    const std::vector<FieldAccess> entries = field.entries(behaviour);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (isEmpty(entries[i])) return type.name + "." + field.name + "[" + std::to_string(i) + "] is not set";
    }
  }
  for (const SceneFaultCheck& check : type.checks) {
    if (std::string fault = check(behaviour); !fault.empty()) return type.name + "." + fault;
  }
  return {};
}

}  // namespace

void checkScene(const Scene& scene) {
  const TypeRegistry& types = TypeRegistry::instance();
  for (GameObject* object : scene.allObjects()) {
    for (const auto& component : object->components()) {
      auto* behaviour = component->asBehaviour();
      // Engine components (animators, widgets, clip players) describe nothing.
      const TypeInfo* type = behaviour ? types.find(behaviour->typeName()) : nullptr;
      if (!type) continue;
      if (std::string fault = faultOf(*behaviour, *type); !fault.empty()) {
        throw SceneError("SCENE " + scene.name() + ": " + fault);
      }
    }
  }
}

// Owns the builder but only refers to the scene, which must outlive the build.
SceneBuild checkedBuild(Scene& scene, SceneBuild build) {
  while (!build.step()) co_yield build.progress();
  checkScene(scene);
}

}  // namespace engine
