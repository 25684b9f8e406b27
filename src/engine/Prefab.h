#pragma once
// A template of scene objects: the code that builds one copy under a given root. Copies are
// made with Scene::instantiate, so a template needs no cloning machinery.

#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
