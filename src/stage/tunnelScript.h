#pragma once
// On the player's car: entering the tunnel (any trigger) takes the exit-car button off the screen.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class GameObject;
}  // namespace engine

class GamePlay_Script;

class tunnelScript : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(tunnelScript)
 private:
  engine::GameObject* CarSelection = nullptr;  // found at start

 public:
  GamePlay_Script* carSelectionScript = nullptr;  // found at start

  void start() override;
  void onTriggerEnter(const engine::Collision& collision) override;

  static void describe(engine::TypeBuilder<tunnelScript>& type);
};
