#pragma once
// The receiver of a dialog's open and close buttons, for dialogs that no game behaviour opens or
// closes (the stage's repair and steering dialogs).

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class GameObject;
}  // namespace engine

class DialogSwitch : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(DialogSwitch)
 public:
  engine::GameObject* dialog = nullptr;

  void Open();
  void Close();

  static void describe(engine::TypeBuilder<DialogSwitch>& type);
};
