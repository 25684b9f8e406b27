#include "scenes/stage/StageScene.h"

#include "duel/GamePlay_Script.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Vehicle.h"
#include "engine/ui/Widget.h"
#include "menus/LoadingScript.h"
#include "outcome/GameOverScript.h"
#include "platform/Presentation.h"
#include "presentation/CarSounds.h"
#include "scenes/kit/GameOverWiring.h"
#include "scenes/kit/LayoutKit.h"
#include "scenes/kit/LoadingOverlay.h"
#include "scenes/kit/SoundKit.h"
#include "scenes/kit/WidgetKit.h"
#include "scenes/stage/StageDriving.h"
#include "scenes/stage/StagePlayerCar.h"
#include "scenes/stage/StageScreen.h"
#include "scenes/stage/StageTraffic.h"
#include "scenes/stage/StageWorld.h"
#include "stage/Countdown.h"
#include "stage/LevelComplete.h"
#include "stage/PointsOnCollision.h"
#include "stage/StageTimeUp.h"
#include "stage/tunnelScript.h"
#include "state/SoundManagerScript.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vec3;

SoundManagerScript& buildStageSounds(engine::Scene& scene) {
  SoundManagerScript& sounds = buildSoundManager(scene);
  // The match controller starts the main source as the stage starts.
  auto* music = sounds.gameObject().getComponent<engine::AudioSource>();
  music->clip = &soundClip("music_stage");
  music->loop = true;
  return sounds;
}

// The player's car's engine, tyres and crashes, on sources among the sound manager's (so the sound
// setting mutes them too); the car is set once it is built.
presentation::CarSounds& buildCarSounds(engine::Scene& scene, SoundManagerScript& sounds) {
  GameObject& object = scene.createObject("CarSounds", &sounds.gameObject());
  auto& car = object.addComponent<presentation::CarSounds>();
  const auto source = [&](const char* name, const char* clip) {
    auto& s = scene.createObject(name, &object).addComponent<engine::AudioSource>();
    s.clip = &soundClip(clip);
    s.loop = true;
    return &s;
  };
  car.motor = source("Engine", "engine");
  car.motor->playOnAwake = true;
  car.tyres = source("Tyres", "tyres");
  car.impacts = &scene.createObject("Impacts", &object).addComponent<engine::AudioSource>();
  car.crash = &soundClip("crash");
  return car;
}

void wireMatch(GamePlay_Script& match, SoundManagerScript& sounds, GameOverScript& gameOver,
               LoadingScript& overlay, const StageScreen& screen, const StageDialogs& dialogs) {
  match.soundManager_Script = &sounds;
  match.GameoverScript = &gameOver;
  match.loadingScript = &overlay;
  match.dollar_text = screen.cash;
  match.TotelCoin = screen.cash;
  match.CarControls = screen.carControls;
  match.Joystick = screen.joystick;
  match.ExitCar_Button = screen.exitCar;
  match.RepairDialouge = dialogs.repair;
  match.audioSource = sounds.gameObject().getComponentsInChildren<engine::AudioSource>(true);
}

// The scoring, finish and tunnel behaviours ride on the player's car.
void buildPlayerCarBehaviours(engine::Scene& scene, StageObjects& out, const StageWorld& world,
                              const StageScreen& screen, const StageDialogs& dialogs) {
  GameObject& car = *out.playerCar;
  out.points = &car.addComponent<PointsOnCollision>();
  out.points->PointsGained = screen.points;
  out.points->gameplay = out.match;
  out.points->gameover = out.gameOver;
  out.points->countDownText = screen.countdown;

  auto& award = car.addComponent<LevelComplete>();
  award.dialogLevelComplete = dialogs.award.root;
  award.point = world.startPoint;
  award.damagePercentage_Text = dialogs.award.damagePercentage;
  award.damageCash_Text = dialogs.award.damageCash;
  award.distanceCovered_Text = dialogs.award.distanceCovered;
  award.distanceCash_Text = dialogs.award.distanceCash;
  award.totalCash_Text = dialogs.award.totalCash;
  award.rcc_Camera = out.camera;
  award.tunnelCamera = world.tunnelCamera;
  out.finishAward = &award;
  bindAwardDialog(scene, dialogs.award, award);

  out.tunnel = &car.addComponent<tunnelScript>();
}

}  // namespace

StageObjects buildStageLogic(engine::Scene& scene) {
  StageObjects out;
  out.sounds = &buildStageSounds(scene);
  LoadingScript& overlay = buildLoadingOverlay(scene);
  // Named so that the stage behaviours find it; it goes live first, so the countdown starts
  // with the stage already running.
  out.match = &scene.createObject("GamePlayScript").addComponent<GamePlay_Script>();
  out.match->sceneKind = GamePlay_Script::SceneKind::Stage;
  out.gameOver = &scene.createObject("GameOver").addComponent<GameOverScript>();

  out.hudCanvas = &createCanvas(scene, "StageCanvas", 0);
  out.dialogCanvas = &createCanvas(scene, "DialogCanvas", 50);
  const StageScreen screen = buildStageScreen(scene, *out.hudCanvas, *out.match);
  const StageDialogs dialogs = buildStageDialogs(scene, *out.dialogCanvas, *out.gameOver);
  buildSteeringDialog(scene, *out.dialogCanvas, screen, *out.match);
  out.screen = screen.root;
  out.carControls = screen.carControls;
  out.joystick = screen.joystick;
  out.rccUI = screen.drivingControls;
  out.exitCar = screen.exitCar;

  GameObject& timer = scene.createObject("Countdown");
  out.countdown = &timer.addComponent<Countdown>();
  out.countdown->gameOverScript = out.gameOver;
  out.countdown->soundManager_Script = out.sounds;
  out.countdown->text = screen.countdown;
  auto& timeUp = timer.addComponent<StageTimeUp>();
  timeUp.countdown = out.countdown;
  timeUp.timeUpDialog = dialogs.timeUp;
  timeUp.rcc_UI = screen.drivingControls;

  presentation::CarSounds* carSounds =
      platform::presentationSettings().effects ? &buildCarSounds(scene, *out.sounds) : nullptr;
  wireMatch(*out.match, *out.sounds, *out.gameOver, overlay, screen, dialogs);
  wireGameOver(*out.gameOver, *out.sounds, overlay, *out.match,
               {.timeUp = dialogs.moreTimeNotice,
                .drivingControls = screen.drivingControls,
                .screen = screen.root,
                .storyEnd = dialogs.storyEnd,
                .outcome = dialogs.outcome});
  out.gameOver->timer = out.countdown;

  out.camera = &scene.createObject("Main Camera");
  out.camera->transform().setLocalPosition(kCarStart + Vec3{0, 4, -9});
  out.camera->transform().setLocalEulerAngles({12, 0, 0});  // looking down the road over the car

  const StageWorld world = buildStageWorld(scene);
  out.road = world.root;
  out.startPoint = &world.startPoint->gameObject();
  out.finish = world.finish;
  out.tunnelZone = world.tunnelZone;
  out.vehicle = &buildPlayerCar(scene, *out.match);
  out.playerCar = &out.vehicle->gameObject();
  if (carSounds) carSounds->car = out.vehicle;
  buildPlayerCarBehaviours(scene, out, world, screen, dialogs);
  out.traffic = buildStageTraffic(scene, *out.sounds);
  return out;
}

engine::SceneBuild buildStage(engine::Scene& scene) {
  StageObjects stage = buildStageLogic(scene);
  co_yield 0.6f;
  buildStageDriving(scene, stage);
  // A landscape screen with its numbers and controls in the corners: upright, they keep to them.
  anchorToNearestEdges(*stage.hudCanvas);
}

}  // namespace scenes
