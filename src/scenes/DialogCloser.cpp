/*
 * Hides the assigned dialog through an operation registered by name for its button.
 */
#include "scenes/DialogCloser.h"

#include "engine/GameObject.h"

void DialogCloser::Close() { dialog->setActive(false); }

void DialogCloser::describe(engine::TypeBuilder<DialogCloser>& type) {
  type.field("dialog", &DialogCloser::dialog).operation("Close", &DialogCloser::Close);
}
