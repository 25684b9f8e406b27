#pragma once
// The driving stage, "Stage": its logic (match controller, game-over flow with the countdown,
// sound manager, the player's car with the scoring, finish and tunnel behaviours, the traffic and
// a police car) and the screens that go with it. The road, the car's own driving, the walker and
// the camera work are dressing that builds on the objects returned here.
//
// Places are StageLayout's: the road runs along +z, the car starts at kCarStart, the finish is at
// kFinishZ. Nothing tagged "Environment" but the finish may touch the car: that contact pays the
// award. The traffic, with its own places, is StageTraffic's.

#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/stage/StageTraffic.h"

namespace engine {
class GameObject;
class Light;
class Vehicle;
}  // namespace engine

class Countdown;
class GameOverScript;
class GamePlay_Script;
class LevelComplete;
class PointsOnCollision;
class SoundManagerScript;
class tunnelScript;

namespace scenes {

using stage_layout::kCarStart;
using stage_layout::kFinishZ;

struct StageObjects {
  // Logic.
  GamePlay_Script* match = nullptr;  // on the object "GamePlayScript"
  GameOverScript* gameOver = nullptr;
  Countdown* countdown = nullptr;
  SoundManagerScript* sounds = nullptr;

  // The world.
  engine::GameObject* road = nullptr;        // the road's root; dressing goes under it
  engine::GameObject* playerCar = nullptr;   // "PlayerCar", tagged "Player"
  engine::Vehicle* vehicle = nullptr;        // on it
  PointsOnCollision* points = nullptr;       // on the car
  LevelComplete* finishAward = nullptr;      // on the car
  tunnelScript* tunnel = nullptr;            // on the car
  engine::GameObject* startPoint = nullptr;  // the award measures the distance from here
  engine::GameObject* finish = nullptr;      // tagged "Environment"
  engine::GameObject* tunnelZone = nullptr;  // a trigger across the road
  StageTraffic traffic;                      // the traffic cars and the police car's lights
  engine::GameObject* camera = nullptr;      // "Main Camera", behind the car's start

  // Screens.
  engine::GameObject* hudCanvas = nullptr;
  engine::GameObject* dialogCanvas = nullptr;
  engine::GameObject* screen = nullptr;       // the on-screen interface the dialogs hide
  engine::GameObject* carControls = nullptr;  // empty container: the car's controls go in here
  engine::GameObject* joystick = nullptr;     // empty container, hidden while in the car
  engine::GameObject* rccUI = nullptr;        // the driving controls' group
  engine::GameObject* exitCar = nullptr;      // the match controller's ExitCar_Button
};

// Builds the stage's logic and screens into `scene` and wires them; the scene passes the check
// after a build as it stands.
StageObjects buildStageLogic(engine::Scene& scene);

// The scene "Stage".
engine::SceneBuild buildStage(engine::Scene& scene);

}  // namespace scenes
