#include "scenes/StageScene.h"

#include <string>
#include <vector>

#include "duel/GamePlay_Script.h"
#include "engine/Audio.h"
#include "engine/ContinuousRotation.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/PathMover.h"
#include "engine/Physics.h"
#include "engine/ShapeRenderer.h"
#include "engine/ui/Widget.h"
#include "menus/LoadingScript.h"
#include "outcome/GameOverScript.h"
#include "scenes/LoadingOverlay.h"
#include "scenes/Particles.h"
#include "scenes/SceneryKit.h"
#include "scenes/SoundKit.h"
#include "scenes/StageDuelStandIns.h"
#include "scenes/StageScreen.h"
#include "scenes/WidgetKit.h"
#include "stage/Countdown.h"
#include "stage/LevelComplete.h"
#include "stage/Lights.h"
#include "stage/PointsOnCollision.h"
#include "stage/StageTimeUp.h"
#include "stage/TrafficCar.h"
#include "stage/tunnelScript.h"
#include "state/SoundManagerScript.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

constexpr float kRoadHalfWidth = 6.0f;
constexpr float kRoadEnd = kFinishZ + 10.0f;
constexpr float kTunnelZ = 420.0f;
constexpr float kTunnelHalfLength = 25.0f;
constexpr float kStartIntensity = 0.0f;  // the police lights start dark; their behaviour flashes them

// A drawn box; with `halfExtents` it is also a collider of that size.
GameObject& block(engine::Scene& scene, GameObject* parent, std::string name, Vec3 at, Vec3 halfExtents,
                  Color color, bool solid = true) {
  GameObject& object = scene.createObject(std::move(name), parent);
  object.transform().setLocalPosition(at);
  if (solid) object.addComponent<engine::Collider>().halfExtents = halfExtents;
  engine::Shape shape;
  shape.size = halfExtents * 2.0f;
  shape.color = color;
  object.addComponent<engine::ShapeRenderer>().add(shape);
  return object;
}

GameObject& triggerZone(engine::Scene& scene, GameObject* parent, std::string name, std::string tag, Vec3 at,
                        Vec3 halfExtents) {
  GameObject& zone = scene.createObject(std::move(name), parent);
  zone.setTag(std::move(tag));
  zone.transform().setLocalPosition(at);
  auto& collider = zone.addComponent<engine::Collider>();
  collider.halfExtents = halfExtents;
  collider.isTrigger = true;
  return zone;
}

// A car-sized body that the physics moves only where its transform goes.
GameObject& carBody(engine::Scene& scene, GameObject* parent, std::string name, Vec3 at, Color color) {
  GameObject& car = scene.createObject(std::move(name), parent);
  car.transform().setLocalPosition(at);
  auto& collider = car.addComponent<engine::Collider>();
  collider.center = {0, 0.7f, 0};
  collider.halfExtents = {0.9f, 0.6f, 2.0f};
  car.addComponent<engine::RigidBody>().setKinematic(true);
  engine::Shape shell;
  shell.offset = collider.center;
  shell.size = collider.halfExtents * 2.0f;
  shell.color = color;
  car.addComponent<engine::ShapeRenderer>().add(shell);
  return car;
}

struct Road {
  GameObject* root;
  GameObject* start;
  GameObject* finish;
  GameObject* tunnelZone;
  GameObject* tunnelCamera;
};

// The road is tagged "Road", never "Environment": only the finish pays the award.
Road buildRoad(engine::Scene& scene) {
  Road r;
  r.root = &scene.createObject("Road");
  block(scene, r.root, "RoadSurface", {0, -0.1f, kRoadEnd / 2}, {kRoadHalfWidth, 0.1f, kRoadEnd / 2},
        {0.22f, 0.22f, 0.24f, 1.0f})
      .setTag("Road");
  r.start = &scene.createObject("StartPoint", r.root);
  r.start->transform().setLocalPosition(kCarStart);

  GameObject& tunnel = scene.createObject("Tunnel", r.root);
  tunnel.transform().setLocalPosition({0, 0, kTunnelZ});
  sceneryBlock(scene, tunnel, "TunnelRoof", {0, 5.2f, 0},
               {2 * kRoadHalfWidth + 1, 0.4f, 2 * kTunnelHalfLength}, {0.35f, 0.33f, 0.30f, 1.0f});
  r.tunnelZone = &triggerZone(scene, &tunnel, "TunnelZone", "Tunnel", {0, 2.5f, 0},
                              {kRoadHalfWidth, 2.5f, kTunnelHalfLength});
  r.tunnelCamera = &scene.createObject("TunnelCamera", &tunnel);
  r.tunnelCamera->transform().setLocalPosition({0, 3, -kTunnelHalfLength});
  r.tunnelCamera->setActive(false);

  triggerZone(scene, r.root, "FinishLine", "Destination", {0, 1.5f, kFinishZ - 4},
              {kRoadHalfWidth, 1.5f, 0.5f});
  r.finish = &block(scene, r.root, "Finish", {0, 1, kFinishZ}, {kRoadHalfWidth, 1, 0.5f},
                    {0.95f, 0.95f, 0.95f, 1.0f});
  r.finish->setTag("Environment");
  return r;
}

TrafficCar& buildTrafficCar(engine::Scene& scene, SoundManagerScript& sounds) {
  GameObject& car = carBody(scene, nullptr, "TrafficCar", {3, 0, 60}, {0.2f, 0.45f, 0.85f, 1.0f});
  auto& mover = car.addComponent<engine::PathMover>();
  mover.points = {{3, 0, 60}, {3, 0, 360}, {-3, 0, 360}, {-3, 0, 60}};  // up one lane, back down the other
  mover.speed = 8.0f;
  auto& traffic = car.addComponent<TrafficCar>();
  traffic.soundManager_Script = &sounds;
  for (const Vec3 at : {Vec3{-0.9f, 0.35f, 1.3f}, Vec3{0.9f, 0.35f, 1.3f}, Vec3{-0.9f, 0.35f, -1.3f},
                        Vec3{0.9f, 0.35f, -1.3f}}) {
    GameObject& wheel = block(scene, &car, "Wheel" + std::to_string(traffic.tireRotation.size() + 1), at,
                              {0.15f, 0.35f, 0.35f}, {0.08f, 0.08f, 0.08f, 1.0f}, false);
    auto& spin = wheel.addComponent<engine::ContinuousRotation>();
    spin.axis = Vec3::right();
    spin.degreesPerSecond = 540.0f;
    traffic.tireRotation.push_back(&spin);
  }
  // The player coming this close ahead of the car makes it halt.
  triggerZone(scene, &car, "TrafficZone", "TrafficZone", {0, 1, 5}, {2.5f, 1.5f, 3.5f});
  return traffic;
}

Lights& buildPoliceCar(engine::Scene& scene) {
  GameObject& car = carBody(scene, nullptr, "PoliceCar", {-8, 0, 150}, {0.1f, 0.1f, 0.12f, 1.0f});
  auto light = [&](const char* name, float x, Color color) {
    GameObject& bulb = scene.createObject(name, &car);
    bulb.transform().setLocalPosition({x, 1.5f, 0});
    auto& l = bulb.addComponent<engine::Light>();
    l.kind = engine::LightKind::Point;
    l.color = color;
    l.intensity = kStartIntensity;
    l.range = 8.0f;
    return &l;
  };
  auto& lights = car.addComponent<Lights>();
  lights.RedLight = light("RedLight", -0.4f, {1, 0.1f, 0.1f, 1});
  lights.BlueLight = light("BlueLight", 0.4f, {0.1f, 0.2f, 1, 1});
  return lights;
}

SoundManagerScript& buildStageSounds(engine::Scene& scene) {
  SoundManagerScript& sounds = buildSoundManager(scene);
  // The match controller starts the main source as the stage starts.
  auto* music = sounds.gameObject().getComponent<engine::AudioSource>();
  // The pointer is used unchecked, so buildSoundManager has to leave an AudioSource on the
  // manager's own object.
  music->clip = &soundClip("menu_music");
  music->loop = true;
  return sounds;
}

// Only stores references and calls nothing on the match, so it needs the screen, dialogs and
// overlay to exist but not the world or the cars.
void wireMatch(GamePlay_Script& match, SoundManagerScript& sounds, GameOverScript& gameOver,
               LoadingScript& overlay, const StageScreen& screen, const StageDialogs& dialogs) {
  match.soundManager_Script = &sounds;
  match.GameoverScript = &gameOver;
  match.loadingScript = &overlay;
  // Both of the match's money fields share the one cash label, so whichever is written last is
  // what shows.
  match.dollar_text = screen.cash;
  match.TotelCoin = screen.cash;
  match.CarControls = screen.carControls;
  match.Joystick = screen.joystick;
  match.ExitCar_Button = screen.exitCar;
  match.RepairDialouge = dialogs.repair;
  // Gathers the sources that exist under the manager at this moment, so they have to be in place
  // before the wiring runs.
  match.audioSource = sounds.gameObject().getComponentsInChildren<engine::AudioSource>(true);
}

void wireGameOver(GameOverScript& g, SoundManagerScript& sounds, LoadingScript& overlay,
                  GamePlay_Script& match, Countdown& countdown, const StageScreen& screen,
                  const StageDialogs& dialogs) {
  g.soundManager_Script = &sounds;
  g.loadingScript = &overlay;
  g.gamePlay = &match;
  g.TimeUp1 = dialogs.moreTimeNotice;
  g.rcc_UI = screen.drivingControls;
  g.gamePlay_UI = screen.root;
  g.gameOver_Dialog = dialogs.lose;
  g.gameWin_Dialog = dialogs.win;
  g.StoryEndDialog = dialogs.storyEnd;
  g.revive_Dialog = dialogs.revive;
  g.rateUs_Dialog = dialogs.rateUs;
  g.gameCompletePartcle = levelCompleteEffect();
  g.gameOverText = dialogs.title;
  g.missionReward_TextLose = dialogs.loseReward;
  g.TotalMissionReward_TextLose = dialogs.loseTotal;
  g.missionReward_TextWin = dialogs.winReward;
  g.TotalMissionReward_TextWin = dialogs.winTotal;
  g.winPaticle = winEffect();
  g.timer = &countdown;
}

// The scoring, finish and tunnel behaviours ride on the player's car.
void buildPlayerCar(engine::Scene& scene, StageObjects& out, const Road& road, const StageScreen& screen,
                    const StageDialogs& dialogs) {
  GameObject& car = carBody(scene, nullptr, "PlayerCar", kCarStart, {0.85f, 0.15f, 0.1f, 1.0f});
  car.setTag("Player");
  out.playerCar = &car;

  out.points = &car.addComponent<PointsOnCollision>();
  out.points->PointsGained = screen.points;
  out.points->gameplay = out.match;
  out.points->gameover = out.gameOver;
  out.points->countDownText = screen.countdown;

  auto& award = car.addComponent<LevelComplete>();
  award.dialogLevelComplete = dialogs.award.root;
  award.point = &road.start->transform();
  award.damagePercentage_Text = dialogs.award.damagePercentage;
  award.damageCash_Text = dialogs.award.damageCash;
  award.distanceCovered_Text = dialogs.award.distanceCovered;
  award.distanceCash_Text = dialogs.award.distanceCash;
  award.totalCash_Text = dialogs.award.totalCash;
  award.rcc_Camera = out.camera;
  award.tunnelCamera = road.tunnelCamera;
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
  out.gameOver = &scene.createObject("GameOver").addComponent<GameOverScript>();

  out.hudCanvas = &createCanvas(scene, "StageCanvas", 0);
  out.dialogCanvas = &createCanvas(scene, "DialogCanvas", 50);
  const StageScreen screen = buildStageScreen(scene, *out.hudCanvas, *out.match);
  const StageDialogs dialogs = buildStageDialogs(scene, *out.dialogCanvas, *out.gameOver);
  addDuelStandIns(scene, *out.hudCanvas, *out.match, *out.gameOver);
  out.screen = screen.root;
  out.carControls = screen.carControls;
  out.joystick = screen.joystick;
  out.rccUI = screen.drivingControls;

  GameObject& timer = scene.createObject("Countdown");
  out.countdown = &timer.addComponent<Countdown>();
  out.countdown->gameOverScript = out.gameOver;
  out.countdown->soundManager_Script = out.sounds;
  out.countdown->text = screen.countdown;
  auto& timeUp = timer.addComponent<StageTimeUp>();
  timeUp.countdown = out.countdown;
  timeUp.timeUpDialog = dialogs.timeUp;
  timeUp.rcc_UI = screen.drivingControls;

  wireMatch(*out.match, *out.sounds, *out.gameOver, overlay, screen, dialogs);
  wireGameOver(*out.gameOver, *out.sounds, overlay, *out.match, *out.countdown, screen, dialogs);

  out.camera = &scene.createObject("Main Camera");
  out.camera->transform().setLocalPosition(kCarStart + Vec3{0, 4, -9});
  out.camera->transform().setLocalEulerAngles({12, 0, 0});  // looking down the road over the car

  const Road road = buildRoad(scene);
  out.road = road.root;
  out.startPoint = road.start;
  out.finish = road.finish;
  out.tunnelZone = road.tunnelZone;
  buildPlayerCar(scene, out, road, screen, dialogs);

  out.traffic = &buildTrafficCar(scene, *out.sounds);
  out.trafficCar = &out.traffic->gameObject();
  out.policeLights = &buildPoliceCar(scene);
  out.policeCar = &out.policeLights->gameObject();
  return out;
}

engine::SceneBuild buildStage(engine::Scene& scene) {
  buildStageLogic(scene);
  co_return;
}

}  // namespace scenes
