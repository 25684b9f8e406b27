// A player's drive through the real stage, on real physics: walking up to the car and getting in,
// steering with each steering mode, knocking props for points, getting out, and the finish paying
// the award.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/GameSession.h"
#include "duel/GamePlay_Script.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/Vehicle.h"
#include "engine/ui/Widget.h"
#include "platform/PrefsStore.h"
#include "platform/TempStore.h"
#include "scenes/registry/GameTypes.h"
#include "scenes/registry/SceneList.h"
#include "scenes/stage/StageLayout.h"
#include "stage/CarDriver.h"
#include "stage/PlayerSeat.h"
#include "stage/PointsOnCollision.h"
#include "stage/SteeringWheel.h"
#include "state/GameConstants.h"
#include "state/PrefsKeys.h"
#include "support/TestScene.h"

namespace {

using engine::Vec3;

// Drives a whole game session frame by frame, on a new store and session for each test, and finds
// objects by name or type at each use because a reload replaces the scene. The helpers are public
// because the steering cases call them through a StageDrive reference, which protected access
// would not allow from a test's derived class.
class StageDrive : public ::testing::Test {
 public:
  void SetUp() override {
    registerGameTypes();
    session_ =
        std::make_unique<app::GameSession>(app::SessionOptions{store_.file(), scenes::gameScenes(), 3});
  }
  void TearDown() override {
    // Input is static and outlives the session, so a key or pointer left held by one test would
    // still be held in the next.
    session_.reset();
    engine::Input::reset();
  }

  void load(const char* steeringMode = "buttons") {
    // The mode goes into the store before the scene is loaded, so whatever reads it as the stage
    // starts finds this test's choice. The half second run afterwards gives the new scene frames
    // to start in before a test looks at it.
    session_->store().setText(keys::steeringmode, steeringMode);
    session_->engine().scenes().loadScene("Stage");
    run(0.5f);
  }
  void run(float seconds) {
    // Runs whole frames only, rounding up: a span shorter than one frame still runs one, and zero
    // runs none.
    for (float t = 0; t < seconds; t += app::GameSession::kFrameSeconds) session_->frame();
  }
  engine::Scene& scene() { return *session_->engine().scene(); }
  template <class T>
  T& first() {
    // At least one T must be in the scene, since front() on an empty vector is undefined. With
    // several, this is the first in the order test::all lists them.
    return *test::all<T>(scene()).front();
  }
  // Active or not: the dialogs and buttons here hide themselves.
  engine::GameObject& object(const std::string& name) {
    // The first object of that name wins. A missing name throws, which fails the test with the
    // name in the message.
    for (engine::GameObject* o : scene().allObjects()) {
      if (o->name() == name) return *o;
    }
    throw std::runtime_error("no object " + name);
  }
  Vec3 carAt() { return object("PlayerCar").transform().position(); }
  engine::Button& button(const char* name) {
    return *object(name).getComponentsInChildren<engine::Button>(true).front();
  }

  // Walks the player up to the car with the arrow keys, then taps GET IN.
  void getIn() {
    engine::Input::setKeyHeld(engine::Input::Key::Up, true);
    engine::Input::setKeyHeld(engine::Input::Key::Right, true);
    // The walk stops on the frame the button shows. The limit of 600 frames turns a walker that
    // never arrives into a failed assertion, not an endless loop.
    for (int i = 0; i < 600 && !object("GetIn").activeSelf(); ++i) session_->frame();
    // The arrow keys are let go before the tap, so none is still held once the player is in the
    // car.
    engine::Input::reset();
    // A fatal assertion leaves only this helper; the test that called it carries on with its next
    // line.
    ASSERT_TRUE(object("GetIn").activeSelf()) << "the walker never came within reach of the car";
    button("GetIn").click();
    session_->frame();
  }

  // Declared before the session so that it is destroyed after it: the session is given this
  // store's file.
  platform::TempStore store_;
  std::unique_ptr<app::GameSession> session_;
};

TEST_F(StageDrive, ThePlayerWalksToTheCarGetsInAndDrivesOff) {
  load();
  EXPECT_FALSE(object("GetIn").activeSelf()) << "the walker starts out of reach";
  getIn();
  EXPECT_FALSE(object("Walker").activeSelf()) << "the walker rides in the car";
  EXPECT_TRUE(first<CarDriver>().driving);
  EXPECT_TRUE(first<GamePlay_Script>().CarControls->activeSelf());

  const Vec3 start = carAt();
  first<CarDriver>().GasDown();
  run(4.0f);
  // More than 20 units in four seconds asks for an average above 5 units a second, from standing.
  EXPECT_GT(carAt().z, start.z + 20.0f);
  EXPECT_NEAR(carAt().x, start.x, 1.5f) << "no steering, straight on";
  first<CarDriver>().GasUp();

  button("ExitCar_Button").click();
  session_->frame();
  EXPECT_FALSE(first<CarDriver>().driving);
  ASSERT_TRUE(object("Walker").activeSelf());
  EXPECT_LT(engine::distance(object("Walker").transform().position(), carAt()), 4.0f);
}

TEST_F(StageDrive, EachSteeringModeTurnsTheCarLeft) {
  struct Case {
    const char* mode;
    void (*steerLeft)(StageDrive&);
  };
  // Each entry is a mode name and the gesture that steers left in it. The lambdas capture nothing,
  // so they convert to plain function pointers. The tilt case only moves the pointer, without
  // holding it.
  const Case cases[] = {
      {"buttons", [](StageDrive& t) { t.first<CarDriver>().LeftDown(); }},
      {"wheel",
       [](StageDrive& t) {
         // Grab the wheel at its top and drag it a quarter turn anticlockwise.
         SteeringWheel& wheel = t.first<SteeringWheel>();
         const engine::Rect r = wheel.rim->screenRect();
         const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
         // Screen y grows downwards, so cy - 100 is above the hub. Going on to (cx - 100, cy)
         // moves the grip from twelve o'clock to nine, a quarter turn anticlockwise. The short run
         // between them gives the wheel frames with the grip at the top before the drag.
         engine::Input::setPointer({.held = true, .x = cx, .y = cy - 100});
         wheel.OnPointerDown();
         t.run(0.05f);
         engine::Input::setPointer({.held = true, .x = cx - 100, .y = cy});
       }},
      {"tilt", [](StageDrive&) { engine::Input::setPointer({.held = false, .x = 200, .y = 540}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Loading again within the same session puts the car back at its start and applies the next
    // mode, so the cases don't build on one another.
    load(c.mode);
    getIn();
    first<CarDriver>().GasDown();
    // The car gathers speed first, since turned wheels shift a car sideways only while it rolls.
    // The gas stays down through the steering too.
    run(1.5f);
    const Vec3 before = carAt();
    c.steerLeft(*this);
    run(2.0f);
    EXPECT_LT(first<engine::Vehicle>().steering, -0.3f);
    EXPECT_LT(carAt().x, before.x - 1.0f) << "left is -x, driving along +z";
    engine::Input::reset();
  }
}

TEST_F(StageDrive, PropsInTheWayCountPointsAndTheFinishPaysTheAwardOnce) {
  load();
  getIn();
  first<CarDriver>().GasDown();
  run(9.0f);  // through the barrels and cones in the player's lane
  EXPECT_GT(std::stoi(first<PointsOnCollision>().PointsGained->text), 0);

  // Set the car down before the finish and drive into its barrier.
  engine::Transform& car = object("PlayerCar").transform();
  // The gas has been down since the first leg and is not released, so the car covers these last 30
  // units with no further input. Identity rotation points it along +z, at the barrier.
  car.setPosition({scenes::stage_layout::kLaneX, 0.7f, scenes::stage_layout::kFinishZ - 30});
  car.setRotation(engine::Quat::identity());
  first<engine::Vehicle>().stopDead();
  // Read after the props and just before the finish, so the difference below is what the finish
  // alone adds.
  const int cashBefore = session_->store().getInt(keys::cash);
  run(6.0f);
  engine::GameObject& dialog = object("LevelCompleteDialog");
  EXPECT_TRUE(dialog.activeSelf());
  const int paid = session_->store().getInt(keys::cash) - cashBefore;
  // The bounds are the lowest and highest awards, 400 + 70 = 470 and 700 + 300 = 1000. The exact
  // sum depends on the damage the drive happened to do.
  EXPECT_GE(paid, 400 + 70);
  EXPECT_LE(paid, 700 + 300);
  run(2.0f);
  EXPECT_EQ(session_->store().getInt(keys::cash) - cashBefore, paid) << "a second touch pays nothing";
}

}  // namespace
