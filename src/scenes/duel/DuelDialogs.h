#pragma once
// The duel's dialogs: pause, objective, win, lose, revive and rate-us, bound to the match
// controller and the game-over flow, and what the flow's extra time shows.

#include "engine/Scene.h"
#include "scenes/kit/GameOverWiring.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class GameOverScript;
class GamePlay_Script;

namespace scenes {

struct DuelDialogs {
  engine::GameObject* pause = nullptr;  // its clip player holds "PauseAnimation"
  engine::GameObject* objective = nullptr;
  OutcomeDialogs outcome;  // the title sits on whichever of win and lose shows
  // The game-over flow's extra time works in every scene: pressed in a duel it shows these two,
  // empty and hidden till then, and the duel runs on.
  engine::GameObject* timeUp = nullptr;
  engine::GameObject* moreTimeControls = nullptr;
};

DuelDialogs buildDuelDialogs(engine::Scene& scene, engine::GameObject& canvas, GamePlay_Script& match,
                             GameOverScript& gameOver);

}  // namespace scenes
