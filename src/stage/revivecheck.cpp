/*
 * Registers the four scene fields under their names; the class adds no steps of its own.
 */
#include "stage/revivecheck.h"

#include "engine/GameObject.h"
#include "engine/ui/Widget.h"

void revivecheck::describe(engine::TypeBuilder<revivecheck>& type) {
  type.field("checkofrevive", &revivecheck::checkofrevive)
      .field("reviedialogue", &revivecheck::reviedialogue)
      .field("title", &revivecheck::title)
      .field("description", &revivecheck::description);
}
