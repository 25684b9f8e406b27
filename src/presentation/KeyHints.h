#pragma once
// The keys a screen's controls answer to, named on them (the arrows on the stage's pads, the space
// bar on the duel's aim pad): shown while the player has a keyboard at hand, hidden once they
// touch the screen. It only shows and hides its own key caps.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace presentation {

class KeyHints : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(KeyHints)
 public:
  std::vector<engine::GameObject*> caps;

  void update() override;

  static void describe(engine::TypeBuilder<KeyHints>& type);
};

}  // namespace presentation
