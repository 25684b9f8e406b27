#pragma once
// The stage's revive notice: scene references only; no step reads them.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class revivecheck : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(revivecheck)
 public:
  bool checkofrevive = false;
  engine::GameObject* reviedialogue = nullptr;
  engine::Text* title = nullptr;
  engine::Text* description = nullptr;

  static void describe(engine::TypeBuilder<revivecheck>& type);
};
