#include "scenes/stage/DialogSwitch.h"

#include "engine/GameObject.h"

void DialogSwitch::Open() { dialog->setActive(true); }

void DialogSwitch::Close() { dialog->setActive(false); }

void DialogSwitch::describe(engine::TypeBuilder<DialogSwitch>& type) {
  type.field("dialog", &DialogSwitch::dialog)
      .operation("Open", &DialogSwitch::Open)
      .operation("Close", &DialogSwitch::Close);
}
