#pragma once
// Where the duel's power messages (HIT HARDER!, NASTY!, OUCH!, MEH) stand: above the opponent's
// face as the window shows it where there is room, else beside it, kept on the screen, so the face
// they name is never under them. It moves only its own group, which nothing of the game reads.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

class GamePlay_Script;

namespace presentation {

class PowerMessagePlace : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(PowerMessagePlace)
 public:
  GamePlay_Script* match = nullptr;
  float width = 800.0f, height = 200.0f;  // the messages' box, reference pixels

  void lateUpdate() override;
  static void describe(engine::TypeBuilder<PowerMessagePlace>& type);
};

}  // namespace presentation
