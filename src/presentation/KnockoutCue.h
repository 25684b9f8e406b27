#pragma once
// Tells the window when a duel's fighter goes down and when the duel is decided, so that it can
// replay the deciding slap from the poses it drew (platform/ReplayCue.h). A fighter is down while
// its animator is off (the ragdoll has it), up again when a revive turns it back on. It reads the
// fighters and the game-over flag and writes nothing of the game's, so a run's trace is the same
// with it or without it.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

class GamePlay_Script;

namespace presentation {

class KnockoutCue : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(KnockoutCue)
 public:
  GamePlay_Script* match = nullptr;

  void start() override;
  void update() override;

  static void describe(engine::TypeBuilder<KnockoutCue>& type);

 private:
  bool known_ = false;  // the fighters have been looked at once
  bool playerDown_ = false;
  bool opponentDown_ = false;
  bool knockedOut_ = false;  // a knock-out stands
  bool decided_ = false;
};

}  // namespace presentation
