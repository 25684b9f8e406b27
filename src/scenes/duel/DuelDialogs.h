#pragma once
// The duel's dialogs: pause, objective, win, lose, revive and rate-us, bound to the match
// controller and the game-over flow; and hidden stand-ins for the driving stage's screens, whose
// handlers both behaviours carry, so a stage button pressed in a duel finds something to act on.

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
};

struct StageStandIns {
  engine::GameObject* carControls = nullptr;
  engine::GameObject* joystick = nullptr;
  engine::GameObject* exitCar = nullptr;
  engine::GameObject* repair = nullptr;
  engine::GameObject* buy = nullptr;
  engine::GameObject* timeUp = nullptr;
  engine::GameObject* stageControls = nullptr;
  engine::GameObject* storyEnd = nullptr;
};

DuelDialogs buildDuelDialogs(engine::Scene& scene, engine::GameObject& canvas, GamePlay_Script& match,
                             GameOverScript& gameOver);
StageStandIns buildStageStandIns(engine::Scene& scene, engine::GameObject& canvas);

}  // namespace scenes
