#pragma once
// A close button's receiver: hides the dialog it is given. For dialogs that no game behaviour
// closes (the stage's repair dialog).

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class GameObject;
}  // namespace engine

class DialogCloser : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(DialogCloser)
 public:
  engine::GameObject* dialog = nullptr;

  void Close();

  static void describe(engine::TypeBuilder<DialogCloser>& type);
};
