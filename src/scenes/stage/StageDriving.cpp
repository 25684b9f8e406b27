#include "scenes/stage/StageDriving.h"

#include "duel/GamePlay_Script.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Vehicle.h"
#include "engine/ui/Widget.h"
#include "scenes/kit/WidgetKit.h"
#include "scenes/stage/StageControls.h"
#include "scenes/stage/StageFigures.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/stage/StageScene.h"
#include "scenes/stage/StageScreen.h"
#include "stage/CarDriver.h"
#include "stage/FollowCamera.h"
#include "stage/PlayerSeat.h"
#include "stage/Radar.h"
#include "stage/TrafficCar.h"
#include "stage/Walker.h"

namespace scenes {

void buildStageDriving(engine::Scene& scene, const StageObjects& stage) {
  engine::GameObject& walkerObject = scene.createObject("Walker");
  walkerObject.transform().setLocalPosition(stage_layout::kWalkerStart);
  const WalkerParts legs = drawWalker(scene, walkerObject, {0.95f, 0.55f, 0.10f, 1});

  auto& camera = stage.camera->addComponent<FollowCamera>();
  camera.target = &walkerObject.transform();
  camera.distance = 4.5f;
  camera.height = 2.2f;

  auto& driver = stage.playerCar->addComponent<CarDriver>();
  driver.car = stage.vehicle;
  driver.match = stage.match;

  auto& seat = scene.createObject("PlayerSeat").addComponent<PlayerSeat>();
  seat.walker = &walkerObject;
  seat.car = &stage.playerCar->transform();
  seat.driver = &driver;
  seat.view = &camera;

  engine::Button* exitButton = nullptr;
  for (engine::Button* b : stage.exitCar->getComponentsInChildren<engine::Button>(true)) exitButton = b;
  const DrivingControls controls =
      buildDrivingControls(scene, {.canvas = stage.hudCanvas,
                                   .joystickGroup = stage.joystick,
                                   .carControls = stage.carControls,
                                   .exitCarButton = exitButton,
                                   .match = stage.match,
                                   .driver = &driver,
                                   .seat = &seat,
                                   .trafficCount = static_cast<int>(stage.traffic.cars.size())});

  // The repair dialog's own button, and the damage shown beside the repair button.
  addRepairButtons(scene, *stage.match->RepairDialouge, driver);
  driver.damageText = &createText(scene, *stage.rccUI, "DamageText", {820, -75, 260, 50}, "DAMAGE 0%", 34);

  auto& walker = walkerObject.addComponent<Walker>();
  walker.joystick = controls.joystick;
  walker.view = &stage.camera->transform();
  walker.leftLeg = legs.leftLeg;
  walker.rightLeg = legs.rightLeg;
  walker.obstacle = &stage.playerCar->transform();
  walker.obstacleHalfExtents = {kCarHalfWidth + 0.35f, 0.0f, kCarHalfLength + 0.35f};

  Radar& radar = *controls.radar;
  radar.car = stage.playerCar;
  radar.walker = &walkerObject;
  radar.finish = &stage.finish->transform();
  for (TrafficCar* car : stage.traffic.cars) radar.traffic.push_back(&car->transform());
}

}  // namespace scenes
