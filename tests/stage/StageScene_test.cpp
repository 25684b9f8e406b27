// The scene "Stage" as the game runs it: where it sits in the scene list, what it holds and how
// it is wired, that only the finish is "Environment" along the road, that a stage without the
// match controller fails its build, and the traffic car halting its mover.
#include "scenes/stage/StageScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "engine/ContinuousRotation.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/PathMover.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ShapeRenderer.h"
#include "engine/ui/Widget.h"
#include "outcome/GameOverScript.h"
#include "scenes/duel/DuelScene.h"
#include "scenes/registry/SceneList.h"
#include "scenes/stage/StageFigures.h"
#include "scenes/stage/StageLayout.h"
#include "stage/Countdown.h"
#include "stage/LevelComplete.h"
#include "stage/Lights.h"
#include "stage/PointsOnCollision.h"
#include "stage/TrafficCar.h"
#include "stage/tunnelScript.h"
#include "state/GameConstants.h"
#include "state/PrefsKeys.h"
#include "state/SceneOrder.h"
#include "state/SoundManagerScript.h"
#include "support/GameSessionTest.h"
#include "support/TestScene.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Throws for none as well as for several, so a test using it also checks that the stage holds
// exactly one T.
template <class T>
T& only(const engine::Scene& scene) {
  const std::vector<T*> found = test::all<T>(scene);
  if (found.size() != 1) throw std::runtime_error("expected one " + std::string(T::kTypeName));
  return *found.front();
}

class StageRun : public test::GameSessionTest {
 protected:
  void SetUp() override { openGame(3); }

  void load() { session_->engine().scenes().loadScene("Stage"); }
};

TEST(StageList, ComesAfterTheDuelsAndBeforeTheWorkshop) {
  std::vector<std::string> names;
  for (const auto& entry : scenes::gameScenes()) names.push_back(entry.name);
  const auto stage = std::find(names.begin(), names.end(), "Stage");
  ASSERT_NE(stage, names.end());
  EXPECT_EQ(stage - names.begin(), scene_order::kFirstDuelScene + 3);
  ASSERT_NE(stage + 1, names.end());
  EXPECT_EQ(*(stage + 1), "Sandbox");
}

TEST_F(StageRun, HoldsTheStageBehavioursWiredToOneAnother) {
  // No frame is run afterwards, so the links checked are those the load itself leaves behind.
  load();
  engine::Scene& s = scene();
  GameObject* controllerObject = s.find("GamePlayScript");
  ASSERT_NE(controllerObject, nullptr);
  auto* match = controllerObject->getComponent<GamePlay_Script>();
  ASSERT_NE(match, nullptr);
  auto& gameOver = only<GameOverScript>(s);
  auto& countdown = only<Countdown>(s);
  EXPECT_EQ(gameOver.timer, &countdown);
  EXPECT_EQ(gameOver.gamePlay, match);
  EXPECT_EQ(match->GameoverScript, &gameOver);
  EXPECT_EQ(countdown.soundManager_Script, &only<SoundManagerScript>(s));

  GameObject* car = s.find("PlayerCar");
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->tag(), "Player");
  EXPECT_NE(car->getComponent<engine::RigidBody>(), nullptr);
  // The scoring, the award and the tunnel behaviour must all sit on the very object that carries
  // the rigid body and the "Player" tag, not on a child of it.
  EXPECT_EQ(&only<PointsOnCollision>(s).gameObject(), car);
  EXPECT_EQ(&only<LevelComplete>(s).gameObject(), car);
  EXPECT_EQ(&only<tunnelScript>(s).gameObject(), car);
  EXPECT_EQ(only<PointsOnCollision>(s).gameover, &gameOver);

  // The stage may hold more than one traffic car, so this looks one up by name where only() would
  // throw.
  GameObject* traffic = s.find("TrafficCar");
  ASSERT_NE(traffic, nullptr);
  auto* trafficCar = traffic->getComponent<TrafficCar>();
  ASSERT_NE(trafficCar, nullptr);
  EXPECT_NE(traffic->getComponent<engine::PathMover>(), nullptr);
  ASSERT_EQ(trafficCar->tireRotation.size(), 4u);
  // Wheels have to be direct children of the car, so that they travel with it while they spin.
  for (engine::ContinuousRotation* wheel : trafficCar->tireRotation) {
    EXPECT_EQ(wheel->gameObject().transform().parent(), &traffic->transform());
  }
  // Inactive children are searched too. At least one collider has to be a trigger, as the car
  // notices the player through trigger events.
  const auto zones = traffic->getComponentsInChildren<engine::Collider>(true);
  EXPECT_TRUE(std::any_of(zones.begin(), zones.end(), [](auto* c) { return c->isTrigger; }));

  auto& lights = only<Lights>(s);
  for (engine::Light* light : {lights.RedLight, lights.BlueLight}) {
    EXPECT_EQ(light->gameObject().transform().parent(), &lights.gameObject().transform());
    EXPECT_EQ(light->kind, engine::LightKind::Point);
  }
  // Only the stronger channel is compared, which leaves the exact shades free to change.
  EXPECT_GT(lights.RedLight->color.r, lights.RedLight->color.b);
  EXPECT_GT(lights.BlueLight->color.b, lights.BlueLight->color.r);
}

// An axis-aligned box in world space, held as its lowest and highest corners.
struct Box {
  Vec3 low, high;
};

// Rotation and scale are left out, so this suits colliders that have neither. The position is
// passed in so that the car's box can be placed anywhere without moving the car.
Box worldBox(const engine::Collider& c, Vec3 at) {
  const Vec3 centre = at + c.center;
  return {centre - c.halfExtents, centre + c.halfExtents};
}

// The boxes must overlap on all three axes. The comparisons are strict, so faces that just meet do
// not count: 0 to 1 and 1 to 2 are apart.
bool overlap(const Box& a, const Box& b) {
  return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y &&
         a.low.z < b.high.z && b.low.z < a.high.z;
}

// The award pays on the first touch of "Environment": the car driven down the middle of the road
// meets it at the finish and nowhere before.
TEST_F(StageRun, OnlyTheFinishIsEnvironmentAlongTheRoad) {
  load();
  const auto& carCollider = *scene().find("PlayerCar")->getComponent<engine::Collider>();
  std::vector<Box> environment;
  for (engine::Collider* c : test::all<engine::Collider>(scene())) {
    if (c->gameObject().tag() == "Environment") {
      environment.push_back(worldBox(*c, c->gameObject().transform().position()));
    }
  }
  // With no such collider the sweep would find nothing; stopping here names the real cause.
  ASSERT_FALSE(environment.empty());
  // Tests the car's box as if it stood at z, keeping the x and y of its start. No physics runs, so
  // nothing can push the car off its line.
  auto touches = [&](float z) {
    const Box car = worldBox(carCollider, {scenes::kCarStart.x, scenes::kCarStart.y, z});
    return std::any_of(environment.begin(), environment.end(), [&](const Box& e) { return overlap(car, e); });
  };
  // -1 means no touch yet and also keeps the loop going. A sweep that meets nothing leaves it
  // there and fails the lower bound below.
  float firstTouch = -1.0f;
  for (float z = scenes::kCarStart.z; z <= scenes::kFinishZ + 5.0f && firstTouch < 0; z += 0.25f) {
    if (touches(z)) firstTouch = z;
  }
  // The car's front arrives before its centre, so the first touch may come up to 5 units short of
  // the finish, but not past it.
  EXPECT_GT(firstTouch, scenes::kFinishZ - 5.0f);
  EXPECT_LE(firstTouch, scenes::kFinishZ);
}

TEST_F(StageRun, AStageWithoutTheMatchControllerFailsItsBuildSayingSo) {
  // The list is replaced before loading by a single "Stage" that builds the usual logic and then
  // renames the controller. The object and its behaviours are still there; only the lookup by name
  // fails. The co_return makes the lambda the coroutine a SceneBuild needs.
  session_->engine().scenes().setSceneList({{"Stage", [](engine::Scene& s) -> engine::SceneBuild {
                                               scenes::buildStageLogic(s);
                                               s.find("GamePlayScript")->setName("Controller");
                                               co_return;
                                             }}});
  try {
    load();
    // Reached only if the load throws nothing. An exception of another type is not caught here and
    // fails the test by itself.
    ADD_FAILURE() << "built";
  } catch (const engine::SceneError& e) {
    EXPECT_STREQ(
        e.what(),
        "SCENE Stage: LevelComplete.CarSelection: the scene has no active object named \"GamePlayScript\"");
  }
}

// The stage gives its match controller its car controls and no duel: no fighter anywhere, a start
// step that only shows the cash, and the duel's operations bound to a button do nothing.
TEST_F(StageRun, TheMatchControllerRunsWithoutFightersOrDuelDialogs) {
  session_->store().setInt(keys::cash, 321);
  load();
  run(0.1f);
  auto& match = only<GamePlay_Script>(scene());
  EXPECT_EQ(match.sceneKind, GamePlay_Script::SceneKind::Stage);
  EXPECT_TRUE(test::all<PlayerScript>(scene()).empty());
  EXPECT_TRUE(match.Cars.empty());
  EXPECT_EQ(match.Plyrscript, nullptr);
  EXPECT_TRUE(GameConstants::isGameStarted);
  EXPECT_EQ(match.dollar_text->text, "321");
  for (const char* operation : {"VideoReward", "OnPointerDown", "OnPointerUp", "SliderOnValueChange",
                                "HealthButton", "PauseButton_OnClick", "OKButton_Onclick"}) {
    engine::BoundCall(match, operation)();
  }
  run(0.1f);
  EXPECT_EQ(session_->store().getInt(keys::cash), 321);  // no upgrade sold
  engine::BoundCall(match, "enableCarControls")();
  EXPECT_TRUE(match.CarControls->activeSelf());
}

// What the stage's kind of scene must give: the controller's car controls, the game-over flow's
// countdown and story end.
TEST_F(StageRun, AStageWithoutItsOwnPartsFailsItsBuildNamingThem) {
  struct Case {
    std::function<void(scenes::StageObjects&)> spoil;
    const char* error;
  };
  const Case cases[] = {
      {[](scenes::StageObjects& o) { o.match->Joystick = nullptr; },
       "SCENE Stage: GamePlay_Script.Joystick is not set"},
      {[](scenes::StageObjects& o) { o.match->RepairDialouge = nullptr; },
       "SCENE Stage: GamePlay_Script.RepairDialouge is not set"},
      {[](scenes::StageObjects& o) { o.gameOver->timer = nullptr; },
       "SCENE Stage: GameOverScript.timer is not set"},
      {[](scenes::StageObjects& o) { o.gameOver->StoryEndDialog = nullptr; },
       "SCENE Stage: GameOverScript.StoryEndDialog is not set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    session_->engine().scenes().setSceneList({{"Stage", [&c](engine::Scene& s) -> engine::SceneBuild {
                                                 scenes::StageObjects stage = scenes::buildStageLogic(s);
                                                 c.spoil(stage);
                                                 co_return;
                                               }}});
    try {
      load();
      ADD_FAILURE() << "built";
    } catch (const engine::SceneError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

// The player's zone holds the car where it is; two seconds after the player has gone it drives on.
TEST_F(StageRun, TheTrafficCarHoldsItsMoverWhileThePlayerIsClose) {
  load();
  run(0.5f);
  auto& car = *scene().find("TrafficCar")->getComponent<TrafficCar>();  // the first of the traffic
  auto& mover = *car.gameObject().getComponent<engine::PathMover>();
  engine::Transform& where = car.gameObject().transform();
  GameObject& player = *scene().find("PlayerCar");

  // The trigger is called directly with the player's object, so the real car can stay at its
  // start.
  car.onTriggerEnter({&player});
  EXPECT_TRUE(mover.paused());
  const Vec3 held = where.position();
  // Three seconds is longer than the restart delay, which shows that the delay does not run while
  // the player is still inside.
  run(3.0f);
  EXPECT_EQ(where.position().z, held.z);
  car.onTriggerExit({&player});
  // The delay counts from the exit: still held after 1.9 s, released by 2.1 s.
  run(1.9f);
  EXPECT_TRUE(mover.paused());
  run(0.2f);
  EXPECT_FALSE(mover.paused());
  run(1.0f);
  EXPECT_GT(where.position().z, held.z + 5.0f);

  // A hit halts it too, and the hit's own restart lets it go.
  car.onCollisionEnter({&player});
  EXPECT_TRUE(mover.paused());
  // No exit is reported this time: the restart is timed from the hit, and 2.1 s is just past it.
  run(2.1f);
  EXPECT_FALSE(mover.paused());
}

// With any one traffic car held where it stands (the player in front of it) the others drive on:
// none ever comes within a car of it or of another, nor draws alongside, which would shut both
// lanes at once.
TEST_F(StageRun, TrafficNeverDrivesIntoAHeldCarNorDrawsAlongsideOne) {
  load();
  std::vector<GameObject*> cars;
  for (TrafficCar* car : test::all<TrafficCar>(scene())) cars.push_back(&car->gameObject());
  ASSERT_GE(cars.size(), 2u);
  const float carLength = 2 * scenes::kCarHalfLength;
  for (GameObject* held : cars) {
    SCOPED_TRACE(held->name());
    held->getComponent<engine::PathMover>()->pause(0.0f);
    for (int sample = 0; sample < 120; ++sample) {
      run(0.25f);
      for (std::size_t a = 0; a < cars.size(); ++a) {
        for (std::size_t b = a + 1; b < cars.size(); ++b) {
          const Vec3 pa = cars[a]->transform().position(), pb = cars[b]->transform().position();
          ASSERT_GT(std::abs(pa.z - pb.z), carLength)
              << cars[a]->name() << " and " << cars[b]->name() << " side by side at z " << pa.z << " after "
              << static_cast<float>(sample) * 0.25f << " s";
        }
      }
    }
    held->getComponent<engine::PathMover>()->resume();
  }
}

// What dresses the verges is drawn only: nothing there collides, so the drive is the one the
// traces recorded, and nothing stands on the road below head height where the cars would pass
// through it.
TEST_F(StageRun, TheRoadsideIsDrawnOnlyAndKeepsOffTheRoad) {
  load();
  const float clear = scenes::stage_layout::kRoadHalfWidth + 0.6f;  // the kerb's outer edge
  for (const char* name :
       {"Fences", "StreetLamps", "RoadSigns", "Billboards", "Trees", "Houses", "Town", "Hills"}) {
    SCOPED_TRACE(name);
    GameObject* group = scene().find(name);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->getComponentsInChildren<engine::Collider>(true).empty());
    const auto* shapes = group->getComponent<engine::ShapeRenderer>();
    ASSERT_NE(shapes, nullptr);
    ASSERT_FALSE(shapes->shapes.empty());
    for (const engine::Shape& shape : shapes->shapes) {
      const Vec3 half = shape.size * 0.5f;
      const float reach = shape.rotation == engine::Quat::identity() ? half.x : engine::length(half);
      if (shape.offset.y - reach > 5.0f) continue;  // overhead: a lamp's arm
      EXPECT_GT(std::abs(shape.offset.x) - reach, clear)
          << "a shape at " << shape.offset.x << ", " << shape.offset.z;
    }
  }
}

}  // namespace
