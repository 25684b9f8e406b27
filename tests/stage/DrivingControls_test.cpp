// The stage's own controls: the joystick, the steering wheel, the walker, the car driver's
// steering modes, the seat and the radar, each on a small scene of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "duel/GamePlay_Script.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/Vehicle.h"
#include "engine/ui/Widget.h"
#include "stage/CarDriver.h"
#include "stage/FollowCamera.h"
#include "stage/PlayerSeat.h"
#include "stage/Radar.h"
#include "stage/SteeringWheel.h"
#include "stage/VirtualJoystick.h"
#include "stage/Walker.h"
#include "state/GameConstants.h"
#include "state/PrefsKeys.h"
#include "support/TestScene.h"
#include "support/TestServices.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kCentreX = engine::Canvas::kReferenceWidth / 2;  // the canvas centre, in screen pixels
constexpr float kCentreY = engine::Canvas::kReferenceHeight / 2;

class DrivingControlsTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Input::reset(); }

  // A widget at the canvas centre, 300 pixels square.
  engine::Image& centredImage(engine::Scene& s, const char* name) {
    engine::GameObject& canvas = s.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    engine::GameObject& object = s.createObject(name);
    object.transform().setParent(&canvas.transform());
    auto& image = object.addComponent<engine::Image>();
    image.width = image.height = 300;
    return image;
  }

  // A running scene to build into: what joins it goes live at once and skips the scene check, for
  // fixtures that hold only the part of a behaviour's wiring a test needs.
  engine::Scene& runningScene() {
    test::loadScene(engine_, [](engine::Scene&) {});
    return *engine_.scene();
  }

  void pointerAt(float dx, float dyUp, bool held = true) {
    engine::Input::setPointer({.held = held, .x = kCentreX + dx, .y = kCentreY - dyUp});
  }

  test::TestServices services_;
  engine::Engine engine_;
};

TEST_F(DrivingControlsTest, JoystickFollowsTheDragWithinItsReachAndCentresWhenLetGo) {
  VirtualJoystick* stick = nullptr;
  test::loadScene(engine_, [&](engine::Scene& s) {
    engine::Image& ring = centredImage(s, "Joystick");
    engine::GameObject& knob = s.createObject("Knob");
    knob.transform().setParent(&ring.transform());
    stick = &ring.gameObject().addComponent<VirtualJoystick>();
    stick->ring = &ring;
    stick->knob = &knob.addComponent<engine::Image>();
    stick->reach = 100;
  });
  struct Case {
    float dx, dyUp;
    engine::Vec3 expected;
  };
  const Case cases[] = {
      {50, 0, {0.5f, 0, 0}},  // half way right
      {0, 100, {0, 1, 0}},    // full push up the screen
      {0, -400, {0, -1, 0}},  // past the rim: held at full push
      {300, 400, {0.6f, 0.8f, 0}},
  };
  stick->OnPointerDown();
  for (const Case& c : cases) {
    pointerAt(c.dx, c.dyUp);
    engine_.step(kFrame);
    const engine::Vec3 d = stick->direction();
    EXPECT_NEAR(d.x, c.expected.x, 1e-4f) << c.dx << "," << c.dyUp;
    EXPECT_NEAR(d.y, c.expected.y, 1e-4f) << c.dx << "," << c.dyUp;
    EXPECT_NEAR(stick->knob->transform().localPosition().x, c.expected.x * 100, 1e-2f);
  }
  // Let go somewhere else: the router's release may never reach the stick.
  pointerAt(300, 400, false);
  engine_.step(kFrame);
  EXPECT_EQ(engine::length(stick->direction()), 0.0f);

  engine::Input::setKeyHeld(engine::Input::Key::Up, true);
  engine::Input::setKeyHeld(engine::Input::Key::Right, true);
  engine_.step(kFrame);
  EXPECT_NEAR(stick->direction().x, std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(stick->direction().y, std::sqrt(0.5f), 1e-4f);
}

TEST_F(DrivingControlsTest, SteeringWheelTurnsWithTheDragClampsAtFullLockAndSpringsBack) {
  SteeringWheel* wheel = nullptr;
  test::loadScene(engine_, [&](engine::Scene& s) {
    engine::Image& rim = centredImage(s, "Wheel");
    wheel = &rim.gameObject().addComponent<SteeringWheel>();
    wheel->rim = &rim;
    wheel->maxAngle = 120;
  });
  pointerAt(0, 100);  // grabbed at the top
  wheel->OnPointerDown();
  engine_.step(kFrame);
  pointerAt(100, 0);  // a quarter turn clockwise
  engine_.step(kFrame);
  EXPECT_NEAR(wheel->value(), 90.0f / 120.0f, 1e-4f);
  pointerAt(0, -100);  // on past the bottom: the turn goes on, it does not flip to the left
  engine_.step(kFrame);
  pointerAt(-1, -100);
  engine_.step(kFrame);
  EXPECT_FLOAT_EQ(wheel->value(), 1.0f);

  wheel->OnPointerUp();
  for (int i = 0; i < 60; ++i) engine_.step(kFrame);
  EXPECT_FLOAT_EQ(wheel->value(), 0.0f);
}

TEST_F(DrivingControlsTest, WalkerGoesWhereTheStickPointsAsTheCameraSeesIt) {
  struct Case {
    float cameraYaw;
    engine::Vec3 push;
    engine::Vec3 way;  // where one second's walk at full push leads, per metre of speed
  };
  const Case cases[] = {
      {0, {0, 1, 0}, {0, 0, 1}},   // up the screen, camera looking along +z
      {0, {1, 0, 0}, {1, 0, 0}},   // right
      {90, {0, 1, 0}, {1, 0, 0}},  // camera turned to +x
      {180, {1, 0, 0}, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cameraYaw);
    Walker* walker = nullptr;
    test::loadScene(engine_, [&](engine::Scene& s) {
      engine::GameObject& camera = s.createObject("Camera");
      camera.transform().setLocalEulerAngles({20, c.cameraYaw, 0});  // looking down a little
      auto& stick = s.createObject("Stick").addComponent<VirtualJoystick>();
      stick.ring = &centredImage(s, "Ring");
      stick.knob = stick.ring;
      walker = &s.createObject("Walker").addComponent<Walker>();
      walker->joystick = &stick;
      walker->view = &camera.transform();
      walker->speed = 3;
    });
    engine::Input::setKeyHeld(engine::Input::Key::Up, c.push.y > 0);
    engine::Input::setKeyHeld(engine::Input::Key::Right, c.push.x > 0);
    for (int i = 0; i < 60; ++i) engine_.step(kFrame);
    const engine::Vec3 at = walker->transform().position();
    EXPECT_NEAR(at.x, c.way.x * 3, 0.06f);
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
    EXPECT_NEAR(at.z, c.way.z * 3, 0.06f);
    // It has turned to face the way it goes.
    const engine::Vec3 facing = walker->transform().rotation() * engine::Vec3::forward();
    EXPECT_GT(engine::dot(facing, c.way), 0.95f);
  }
}

TEST_F(DrivingControlsTest, WalkerStepsRoundTheCarInsteadOfThroughIt) {
  Walker* walker = nullptr;
  engine::GameObject* car = nullptr;
  test::loadScene(engine_, [&](engine::Scene& s) {
    engine::GameObject& camera = s.createObject("Camera");
    car = &s.createObject("Car");
    car->transform().setLocalPosition({0, 0, 5});
    car->transform().setLocalEulerAngles({0, 90, 0});  // lying across the walker's way
    auto& stick = s.createObject("Stick").addComponent<VirtualJoystick>();
    stick.ring = &centredImage(s, "Ring");
    stick.knob = stick.ring;
    walker = &s.createObject("Walker").addComponent<Walker>();
    walker->joystick = &stick;
    walker->view = &camera.transform();
    walker->obstacle = &car->transform();
    walker->obstacleHalfExtents = {1.0f, 0.0f, 2.0f};
  });
  engine::Input::setKeyHeld(engine::Input::Key::Up, true);
  for (int i = 0; i < 120; ++i) {
    engine_.step(kFrame);
    // Across the car its box spans z 4 to 6 (its x half-width turned onto z).
    EXPECT_LE(walker->transform().position().z, 4.0f + 1e-4f) << "frame " << i;
  }
  EXPECT_NEAR(walker->transform().position().z, 4.0f, 1e-3f) << "it stands at the car's side";
}

// A car, its driver, its controls and a match controller that only holds the damage and the
// repair dialog.
class CarDriverTest : public DrivingControlsTest {
 protected:
  void build() {
    engine::Scene& s = runningScene();
    {
      engine::Image& rim = centredImage(s, "Wheel");
      wheel_ = &rim.gameObject().addComponent<SteeringWheel>();
      wheel_->rim = &rim;
      engine::GameObject& carObject = s.createObject("PlayerCar");
      car_ = &carObject.addComponent<engine::Vehicle>();
      engine::GameObject& matchObject = s.createObject("Match");
      matchObject.setActive(false);  // its duel set-up has nothing to set up here
      match_ = &matchObject.addComponent<GamePlay_Script>();
      match_->RepairDialouge = &s.createObject("RepairDialog");
      driver_ = &carObject.addComponent<CarDriver>();  // wired before its start step, next frame
      driver_->car = car_;
      driver_->match = match_;
      driver_->wheel = wheel_;
      driver_->steeringButtons = &s.createObject("SteerButtons");
      driver_->wheelControl = &rim.gameObject();
      driver_->tiltHint = &s.createObject("TiltHint");
      driver_->damageText = &s.createObject("Damage").addComponent<engine::Text>();
      driver_->driving = true;
    }
    engine_.step(kFrame);
  }

  void mode(const char* name) {
    services_.store().setText(keys::steeringmode, name);
    engine_.step(kFrame);
  }

  SteeringWheel* wheel_ = nullptr;
  engine::Vehicle* car_ = nullptr;
  GamePlay_Script* match_ = nullptr;
  CarDriver* driver_ = nullptr;
};

TEST_F(CarDriverTest, EachSteeringModeShowsItsControlsAndSteersFromThem) {
  build();
  struct Case {
    const char* stored;
    SteeringMode mode;
    const char* shown;
  };
  const Case cases[] = {
      {"buttons", SteeringMode::Buttons, "SteerButtons"},
      {"wheel", SteeringMode::Wheel, "Wheel"},
      {"tilt", SteeringMode::Tilt, "TiltHint"},
      {"Wheel", SteeringMode::Buttons, "SteerButtons"},  // not a mode: the buttons, as a fresh store
  };
  for (const Case& c : cases) {
    mode(c.stored);
    EXPECT_EQ(driver_->mode(), c.mode) << c.stored;
    for (engine::GameObject* shown : {driver_->steeringButtons, driver_->wheelControl, driver_->tiltHint}) {
      EXPECT_EQ(shown->activeSelf(), shown->name() == c.shown) << c.stored << ": " << shown->name();
    }
  }

  // The wheels ease round: a quarter of a second from straight to full lock.
  const auto halfASecond = [this] {
    for (int i = 0; i < 30; ++i) engine_.step(kFrame);
  };
  mode("buttons");
  driver_->LeftDown();
  engine_.step(kFrame);
  EXPECT_GT(car_->steering, -0.1f) << "not at full lock in one frame";
  EXPECT_LT(car_->steering, 0.0f);
  halfASecond();
  EXPECT_FLOAT_EQ(car_->steering, -1.0f);
  driver_->RightDown();  // both held: they cancel
  halfASecond();
  EXPECT_FLOAT_EQ(car_->steering, 0.0f);
  driver_->LeftUp();
  driver_->RightUp();

  mode("tilt");  // no accelerometer here: the pointer across the screen steers
  pointerAt(-kCentreX * 0.3f, 0, false);
  halfASecond();
  EXPECT_NEAR(car_->steering, -0.5f, 1e-4f);
  engine::Input::setTilt(0.25f);
  halfASecond();
  EXPECT_NEAR(car_->steering, 0.25f, 1e-4f);
}

TEST_F(CarDriverTest, GasDrivesBrakeHoldsAndOutOfTheCarTheBrakesAreOn) {
  build();
  driver_->GasDown();
  engine_.step(kFrame);
  EXPECT_FLOAT_EQ(car_->throttle, 1.0f);
  EXPECT_FLOAT_EQ(car_->brake, 0.0f);
  driver_->GasUp();
  driver_->BrakeDown();  // standing still: braking backs up
  engine_.step(kFrame);
  EXPECT_FLOAT_EQ(car_->throttle, -1.0f);
  driver_->BrakeUp();

  driver_->driving = false;
  driver_->GasDown();
  engine_.step(kFrame);
  EXPECT_FLOAT_EQ(car_->throttle, 0.0f);
  EXPECT_FLOAT_EQ(car_->brake, 1.0f);
}

TEST_F(CarDriverTest, TheCarsDamageReachesTheMatchControllerWholeAndTheRepairClearsIt) {
  build();
  car_->stepped(0.0f, {}, car_->impactThreshold + 4.6f);  // a crash
  ASSERT_GT(car_->damagePercent(), 1.0f);
  ASSERT_NE(car_->damagePercent(), std::floor(car_->damagePercent()));
  engine_.step(kFrame);
  const int whole = static_cast<int>(std::floor(car_->damagePercent()));  // the part done, not rounded up
  EXPECT_EQ(match_->damage, whole);
  EXPECT_EQ(driver_->damageText->text, "DAMAGE " + std::to_string(whole) + "%");
  match_->RepairDialouge->setActive(true);
  driver_->RepairCar();
  engine_.step(kFrame);
  EXPECT_EQ(match_->damage, 0);
  EXPECT_EQ(driver_->damageText->text, "DAMAGE 0%");
  EXPECT_FALSE(match_->RepairDialouge->activeSelf());
}

TEST_F(DrivingControlsTest, SeatOffersTheCarWithinReachAndSwapsWalkerAndCamera) {
  PlayerSeat* seat = nullptr;
  FollowCamera* camera = nullptr;
  engine::GameObject* walker = nullptr;
  engine::GameObject* car = nullptr;
  {
    engine::Scene& s = runningScene();
    car = &s.createObject("PlayerCar");
    car->transform().setLocalEulerAngles({0, 90, 0});  // facing +x: its left is +z
    walker = &s.createObject("Walker");
    walker->transform().setPosition({10, 0, 0});
    camera = &s.createObject("Camera").addComponent<FollowCamera>();
    camera->target = &walker->transform();
    auto& driver = car->addComponent<CarDriver>();
    driver.setEnabled(false);  // only its seat flag is used here
    seat = &s.createObject("Seat").addComponent<PlayerSeat>();
    seat->walker = walker;
    seat->car = &car->transform();
    seat->driver = &driver;
    seat->view = camera;
    seat->getInButton = &s.createObject("GetIn");
  }
  GameConstants::isGameStarted = true;
  engine_.step(kFrame);
  EXPECT_FALSE(seat->getInButton->activeSelf()) << "10 m away";
  walker->transform().setPosition({3, 0, 0});
  engine_.step(kFrame);
  EXPECT_TRUE(seat->getInButton->activeSelf());

  seat->GetIn();
  engine_.step(kFrame);
  EXPECT_FALSE(walker->activeSelf());
  EXPECT_TRUE(seat->driver->driving);
  EXPECT_EQ(camera->target, &car->transform());
  EXPECT_FALSE(seat->getInButton->activeSelf());

  seat->GetOut();
  EXPECT_TRUE(walker->activeSelf());
  EXPECT_FALSE(seat->driver->driving);
  EXPECT_EQ(camera->target, &walker->transform());
  const engine::Vec3 at = walker->transform().position();
  EXPECT_NEAR(at.x, 0.0f, 1e-4f);
  EXPECT_NEAR(at.z, 2.2f, 1e-4f);
  GameConstants::isGameStarted = false;
}

TEST_F(DrivingControlsTest, RadarPutsTheFinishAtItsBearingFromThePlayerAndPinsFarOnesToTheRim) {
  struct Case {
    float playerYaw;
    engine::Vec3 finish;
    float mapX, mapY;
  };
  const Case cases[] = {
      {0, {0, 0, 75}, 0, 70},      // straight ahead, half the range: half way up
      {90, {75, 0, 0}, 0, 70},     // turned to +x: the same place on the map
      {90, {0, 0, 75}, -70, 0},    // +z is on the left when facing +x
      {0, {0, 0, -600}, 0, -140},  // far behind: on the rim
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playerYaw);
    Radar* radar = nullptr;
    test::loadScene(engine_, [&](engine::Scene& s) {
      engine::GameObject& car = s.createObject("PlayerCar");
      car.transform().setLocalEulerAngles({0, c.playerYaw, 0});
      engine::GameObject& walker = s.createObject("Walker");
      walker.setActive(false);
      engine::GameObject& finish = s.createObject("Finish");
      finish.transform().setPosition(c.finish);
      radar = &s.createObject("Radar").addComponent<Radar>();
      radar->car = &car;
      radar->walker = &walker;
      radar->finish = &finish.transform();
      radar->finishBlip = &s.createObject("Blip").addComponent<engine::Image>();
      radar->range = 150;
      radar->radius = 140;
    });
    engine_.step(kFrame);
    const engine::Vec3 blip = radar->finishBlip->transform().localPosition();
    EXPECT_NEAR(blip.x, c.mapX, 1e-3f);
    EXPECT_NEAR(blip.y, c.mapY, 1e-3f);
  }
}

}  // namespace
