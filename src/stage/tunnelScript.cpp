#include "stage/tunnelScript.h"

#include "duel/GamePlay_Script.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "stage/MatchControllerLookup.h"

void tunnelScript::start() {
  CarSelection = stage::findMatchControllerObject(gameObject().scene());
  carSelectionScript = stage::findMatchController(gameObject().scene());
}

// Whatever the trigger's tag: the car is inside, where leaving it makes no sense.
void tunnelScript::onTriggerEnter(const engine::Collision&) {
  engine::Debug::log("Tunnel");
  if (carSelectionScript) carSelectionScript->ExitCar_Button->setActive(false);
}

void tunnelScript::describe(engine::TypeBuilder<tunnelScript>& type) {
  type.field("CarSelection", &tunnelScript::CarSelection)
      .readOnly()
      .field("carSelectionScript", &tunnelScript::carSelectionScript)
      .optional();  // found at start
  type.check([](const tunnelScript& t) { return stage::missingMatchController(t.gameObject().scene()); });
}
