#pragma once
// The driving stage's screens on the 1920x1080 reference canvas: the countdown, points and cash
// along the top; the driving controls (car controls, joystick, exit-car and repair buttons); and
// the stage's dialogs: repair, the finish award, the story end, time up with its extra-time
// notice, and the game-over flow's lose, win, revive and rate-us dialogs.

#include "engine/Scene.h"
#include "scenes/kit/GameOverWiring.h"

namespace engine {
class ClipPlayer;
class GameObject;
class Text;
}  // namespace engine

class GameOverScript;
class GamePlay_Script;

namespace scenes {

struct StageScreen {
  engine::GameObject* root = nullptr;  // the game-over flow hides it under its dialogs
  engine::Text* countdown = nullptr;
  engine::Text* points = nullptr;
  engine::Text* cash = nullptr;
  engine::GameObject* drivingControls = nullptr;  // "RCC_UI": off at time up, on with more time
  engine::GameObject* carControls = nullptr;      // empty: the car's own controls go in here
  engine::GameObject* joystick = nullptr;         // empty, hidden while driving: the walker's
  engine::GameObject* exitCar = nullptr;
};

// The finish award's dialog and its five texts.
struct AwardDialog {
  engine::GameObject* root = nullptr;
  engine::Text* damagePercentage = nullptr;
  engine::Text* damageCash = nullptr;
  engine::Text* distanceCovered = nullptr;
  engine::Text* distanceCash = nullptr;
  engine::Text* totalCash = nullptr;
};

struct StageDialogs {
  engine::GameObject* repair = nullptr;
  AwardDialog award;
  engine::GameObject* storyEnd = nullptr;
  engine::GameObject* timeUp = nullptr;          // offers more time or the menu
  engine::GameObject* moreTimeNotice = nullptr;  // "TimeUp1": shown by the extra time
  OutcomeDialogs outcome;                        // the title on the lose dialog
};

StageScreen buildStageScreen(engine::Scene& scene, engine::GameObject& canvas, GamePlay_Script& match);

// The steering dialog under `dialogCanvas`: the three steering modes, stored through the match
// controller; the screen's STEERING button opens it.
engine::GameObject& buildSteeringDialog(engine::Scene& scene, engine::GameObject& dialogCanvas,
                                        const StageScreen& screen, GamePlay_Script& match);

// The repair dialog's buttons: FIX IT on the car's driver ("RepairCar"), and CLOSE.
void addRepairButtons(engine::Scene& scene, engine::GameObject& repairDialog, engine::Behaviour& driver);

// The award's OK button is bound later (bindAwardDialog), once the finish behaviour exists.
StageDialogs buildStageDialogs(engine::Scene& scene, engine::GameObject& canvas, GameOverScript& gameOver);
void bindAwardDialog(engine::Scene& scene, const AwardDialog& award, engine::Behaviour& levelComplete);

}  // namespace scenes
