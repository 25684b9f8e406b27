#pragma once
// On the player's car: points for the props it hits, a failed level on a pendulum hit or a fall,
// and the story end, with the game frozen, in the stunt zone.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class Text;
}  // namespace engine

class GameOverScript;
class GamePlay_Script;

class PointsOnCollision : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(PointsOnCollision)
 public:
  engine::Text* PointsGained = nullptr;

 private:
  int count = 0;

 public:
  GamePlay_Script* gameplay = nullptr;  // kept with the scene's wiring; nothing here uses it
  GameOverScript* gameover = nullptr;
  engine::Text* countDownText = nullptr;  // the same

 private:
  bool once = true;  // the stunt zone reacts once

 public:
  void onCollisionEnter(const engine::Collision& collision) override;
  void onTriggerEnter(const engine::Collision& collision) override;

  static void describe(engine::TypeBuilder<PointsOnCollision>& type);
};
