// The car on the Bullet world: raycast wheels on a ground box, driving, braking, steering, crash
// damage, and the car losing parts of itself mid-run.

#include "engine/Vehicle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "platform/physics/BulletWorld.h"
#include "support/CaseName.h"
#include "support/TestScene.h"

namespace {

using engine::Vec3;

// The car's contacts and triggers, as "CollisionEnter Wall" (other's name), repeats folded.
class ContactNames : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(ContactNames)
 public:
  void onCollisionEnter(const engine::Collision& c) override { note("CollisionEnter", c); }
  void onCollisionExit(const engine::Collision& c) override { note("CollisionExit", c); }
  void onTriggerEnter(const engine::Collision& c) override { note("TriggerEnter", c); }
  void onTriggerExit(const engine::Collision& c) override { note("TriggerExit", c); }
  bool saw(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // Entries keep the order of the calls. The Gate test compares the whole list, so an extra,
  // missing or swapped event fails it.
  std::vector<std::string> lines;

 private:
  void note(const char* what, const engine::Collision& c) {
    lines.push_back(std::string(what) + " " + c.other->name());
  }
};

// The full chassis is 1.8 wide, 0.7 high and 4 long. The y value is also the height of the car's
// centre when the chassis lies flat on the ground.
constexpr Vec3 kChassisHalfExtents{0.9f, 0.35f, 2.0f};

engine::GameObject& addStaticBox(engine::Scene& s, const char* name, Vec3 position, Vec3 halfExtents,
                                 bool trigger = false) {
  engine::GameObject& o = s.createObject(name);
  o.transform().setPosition(position);
  auto& c = o.addComponent<engine::Collider>();
  c.halfExtents = halfExtents;
  c.isTrigger = trigger;
  return o;
}

// Turns the object's own +z into world axes. The x of the result is positive when the car has
// swung towards +x, and its y leaves zero when the nose tips up or down.
Vec3 forwardOf(const engine::GameObject& o) { return o.transform().rotation() * Vec3::forward(); }

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class VehicleTest : public ::testing::Test {
 protected:
  // A ground box with its top at y = 0, the car above it at the origin facing +z, and whatever
  // else the test adds. The car's parts join in `order`: C collider, B body, V vehicle.
  void build(const std::function<void(engine::Scene&)>& extra = {}, std::string_view order = "CBV") {
    test::loadScene(engine, [&](engine::Scene& s) {
      addStaticBox(s, "Ground", {0.0f, -0.5f, 0.0f}, {200.0f, 0.5f, 200.0f});
      car = &s.createObject("Car");
      car->transform().setPosition({0.0f, 1.0f, 0.0f});
      for (char part : order) {
        if (part == 'C') car->addComponent<engine::Collider>().halfExtents = kChassisHalfExtents;
        if (part == 'B') (body = &car->addComponent<engine::RigidBody>())->setMass(1200.0f);
        if (part == 'V') vehicle = &car->addComponent<engine::Vehicle>();
      }
      contacts = &car->addComponent<ContactNames>();
      if (extra) extra(s);
    });
  }
  // Where the chassis rests: each spring carries a quarter of the weight.
  float restingHeight() const {
    const float sag = 9.81f / (4.0f * vehicle->suspensionStiffness);
    return vehicle->wheelRadius + vehicle->suspensionRestLength - sag - vehicle->wheelConnectionHeight;
  }
  void run(float seconds) {
    // Rounded, not truncated, so a quotient that lands just below a whole number does not lose a
    // step: 3 s is 150 steps.
    const long steps = std::lround(seconds / kStep);
    for (long i = 0; i < steps; ++i) engine.step(kStep);
  }
  void settle() { run(3.0f); }
  float height() const { return car->transform().position().y; }
  // The wheel's centre in the car's own axes.
  Vec3 wheelLocal(int i) const {
    const engine::Transform& t = car->transform();
    // Taking away the car's position and then undoing its rotation makes the result independent of
    // where the car stands and which way it faces.
    return t.rotation().inverse() * (vehicle->wheel(i).position - t.position());
  }

  static constexpr float kStep = 0.02f;  // one frame is one physics step
  engine::Engine engine{platform::makeBulletWorld};
  // These pointers are borrowed from the scene, which the engine holds. Once the car is destroyed,
  // car, body, vehicle and contacts dangle and must not be used.
  engine::GameObject* car = nullptr;
  engine::RigidBody* body = nullptr;
  engine::Vehicle* vehicle = nullptr;
  ContactNames* contacts = nullptr;
};

// --- Standing ---

TEST_F(VehicleTest, SettlesOnItsFourWheelsAboveTheGround) {
  build();
  settle();
  const float settled = height();
  // A further second after settling tells a car at rest from one that is still sinking or bouncing
  // through the expected height.
  run(1.0f);
  EXPECT_NEAR(height(), settled, 0.005f) << "at rest";
  EXPECT_NEAR(settled, restingHeight(), 0.005f);
  EXPECT_GT(settled - kChassisHalfExtents.y, 0.1f) << "the chassis clears the ground";
  EXPECT_LT(angleBetween(car->transform().rotation(), engine::Quat::identity()), 1.0f);
  EXPECT_NEAR(vehicle->speed(), 0.0f, 0.01f);
  EXPECT_FALSE(contacts->saw("CollisionEnter Ground")) << "only the wheels touch it";
  // Front left, front right, rear left, rear right, each resting on the ground.
  constexpr float kSide[] = {-1.0f, 1.0f, -1.0f, 1.0f};
  constexpr float kEnd[] = {1.0f, 1.0f, -1.0f, -1.0f};
  // The two sign tables give each index its corner: wheel 0 is at (-halfTrack, +wheelBase / 2) and
  // wheel 3 at (+halfTrack, -wheelBase / 2). Other tests lean on this numbering, taking wheel 2 as
  // a driven one and wheel 0 as front left.
  for (int i = 0; i < engine::Vehicle::kWheelCount; ++i) {
    SCOPED_TRACE(i);
    const Vec3 local = wheelLocal(i);
    EXPECT_NEAR(local.x, kSide[i] * vehicle->halfTrack, 0.01f);
    EXPECT_NEAR(local.z, kEnd[i] * vehicle->wheelBase * 0.5f, 0.01f);
    EXPECT_NEAR(vehicle->wheel(i).position.y, vehicle->wheelRadius, 0.005f);
  }
  EXPECT_DOUBLE_EQ(vehicle->damagePercent(), 0.0) << "settling is no crash";
}

class VehiclePartsOrderTest : public VehicleTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(VehiclePartsOrderTest, PartsJoiningInAnyOrderMakeTheSameCar) {
  build({}, GetParam());
  settle();
  EXPECT_NEAR(height(), restingHeight(), 0.005f);
  vehicle->throttle = 1.0f;
  run(1.0f);
  EXPECT_GT(vehicle->speed(), 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Orders, VehiclePartsOrderTest, ::testing::Values("CBV", "VBC", "VCB", "BVC"),
                         test::caseName);

TEST_F(VehicleTest, WheelsRollOverTriggersAndTheChassisStillReportsThem) {
  build([](engine::Scene& s) {
    // A raised pad: wheels that stood on it would lift the car.
    addStaticBox(s, "Gate", {0.0f, 0.25f, 12.0f}, {5.0f, 0.5f, 1.0f}, true);
    addStaticBox(s, "Wall", {0.0f, 1.0f, 40.0f}, {5.0f, 2.0f, 1.0f});
  });
  settle();
  const float settled = height();
  vehicle->throttle = 1.0f;
  float highest = settled;
  // At most 300 steps, or 6 s, to reach the wall, whose near face is at z = 39. The height is
  // sampled after each step because a bump at the gate would be over by the time the wall is hit.
  for (int i = 0; i < 300 && !contacts->saw("CollisionEnter Wall"); ++i) {
    engine.step(kStep);
    highest = std::max(highest, height());
  }
  // The full list is compared, so it also shows that the chassis never touched the ground on the
  // way.
  EXPECT_EQ(contacts->lines,
            (std::vector<std::string>{"TriggerEnter Gate", "TriggerExit Gate", "CollisionEnter Wall"}));
  EXPECT_LT(highest - settled, 0.05f);
}

// --- Driving ---

struct DriveCase {
  const char* name;
  float throttle;
  float steering;
  float travel;  // +1 forward along +z, -1 backwards
  float turn;    // +1 heading swings to +x (right), -1 to -x, 0 straight on
};

void PrintTo(const DriveCase& c, std::ostream* os) { *os << c.name; }

class VehicleDriveTest : public VehicleTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(VehicleDriveTest, InputsMoveAndTurnTheCar) {
  const DriveCase& c = GetParam();
  build();
  settle();
  vehicle->throttle = c.throttle;
  vehicle->steering = c.steering;
  run(3.0f);
  const Vec3 moved = car->transform().position();
  const Vec3 heading = forwardOf(*car);
  // Multiplying by the sign of the expected travel lets one check serve both directions: z = -5 in
  // reverse becomes 5, while a car that went the wrong way comes out negative.
  EXPECT_GT(moved.z * c.travel, 3.0f);
  EXPECT_GT(vehicle->speed() * c.travel, 2.0f) << "speed is signed along the car's forward";
  if (c.turn == 0.0f) {
    EXPECT_NEAR(heading.x, 0.0f, 0.01f);
    EXPECT_NEAR(moved.x, 0.0f, 0.05f);
  } else {
    EXPECT_GT(heading.x * c.turn, 0.3f);
  }
  EXPECT_LT(std::abs(heading.y), 0.1f) << "still on its wheels";
  EXPECT_DOUBLE_EQ(vehicle->damagePercent(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, VehicleDriveTest,
                         ::testing::Values(DriveCase{"Forward", 1.0f, 0.0f, 1.0f, 0.0f},
                                           DriveCase{"Reverse", -1.0f, 0.0f, -1.0f, 0.0f},
                                           DriveCase{"ForwardRight", 0.6f, 1.0f, 1.0f, 1.0f},
                                           DriveCase{"ForwardLeft", 0.6f, -1.0f, 1.0f, -1.0f},
                                           DriveCase{"ReverseRight", -0.6f, 1.0f, -1.0f, -1.0f}),
                         test::caseName);

TEST_F(VehicleTest, DrivenWheelsSpinForwardAboutTheirAxle) {
  build();
  settle();
  vehicle->throttle = 0.3f;
  // Both poses are taken under throttle, one step apart, so their difference is the spin of a
  // single step. That is small enough that the wheel's top cannot have gone round and come back.
  engine.step(kStep);
  const engine::Quat before = vehicle->wheel(2).rotation;
  engine.step(kStep);
  const engine::Quat after = vehicle->wheel(2).rotation;
  // The spin of one step, in the wheel's frame: about +x, which carries the wheel's top forward.
  const engine::Quat spin = before.inverse() * after;
  const Vec3 top = spin * Vec3::up();
  EXPECT_GT(top.z, 0.0f);
  EXPECT_NEAR(top.x, 0.0f, 1e-3f);
}

struct BrakeCase {
  const char* name;
  // A value of 1 keeps the engine pushing during braking, so the brake has to win against full
  // throttle both while stopping and while holding.
  float throttleWhileBraking;
};

void PrintTo(const BrakeCase& c, std::ostream* os) { *os << c.name; }

class VehicleBrakeTest : public VehicleTest, public ::testing::WithParamInterface<BrakeCase> {};

TEST_P(VehicleBrakeTest, BrakeStopsTheCarAndHoldsIt) {
  build();
  settle();
  vehicle->throttle = 1.0f;
  run(3.0f);
  const float cruising = vehicle->speed();
  // The bound on the stopping distance grows with the square of this speed, so the run has to be a
  // real one. At 10 m/s the bound is 100 / 8 = 12.5 m.
  ASSERT_GT(cruising, 5.0f);
  const float start = car->transform().position().z;
  vehicle->throttle = GetParam().throttleWhileBraking;
  vehicle->brake = 1.0f;
  run(4.0f);
  EXPECT_NEAR(vehicle->speed(), 0.0f, 0.05f);
  // Speed is measured along the car's forward only; the body's velocity would also show sideways
  // sliding or bouncing.
  EXPECT_LT(length(body->velocity()), 0.1f);
  // Stopping from v at a deceleration of at least a few m/s²: well short of coasting.
  EXPECT_LT(car->transform().position().z - start, cruising * cruising / (2.0f * 4.0f));
  // A car that creeps can pass the speed limits above, so its position is compared again a second
  // later.
  const float stopped = car->transform().position().z;
  run(1.0f);
  EXPECT_NEAR(car->transform().position().z, stopped, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, VehicleBrakeTest,
                         ::testing::Values(BrakeCase{"ThrottleReleased", 0.0f},
                                           BrakeCase{"ThrottleHeld", 1.0f}),
                         test::caseName);

TEST_F(VehicleTest, StopDeadPlacesTheCarWhereItsObjectIs) {
  build();
  settle();
  vehicle->throttle = 1.0f;
  run(2.0f);
  vehicle->throttle = 0.0f;
  // Only the object is moved here; the physics side still has the old pose and velocity. The new
  // pose has to be written before stopDead, which takes the car to where its object is at that
  // moment.
  car->transform().setPosition({10.0f, 1.0f, -5.0f});
  car->transform().setRotation(engine::Quat::axisAngle(Vec3::up(), 90.0f));
  vehicle->stopDead();
  // Checked before any step has run, so the speed must read zero at once and not after the next
  // physics update.
  EXPECT_EQ(vehicle->speed(), 0.0f);
  settle();
  EXPECT_NEAR(car->transform().position().x, 10.0f, 0.05f);
  EXPECT_NEAR(car->transform().position().z, -5.0f, 0.05f);
  // A quarter turn about up carries +z onto +x, so the x of forward is close to 1.
  EXPECT_NEAR(forwardOf(*car).x, 1.0f, 0.01f);
  EXPECT_NEAR(vehicle->speed(), 0.0f, 0.01f);
  EXPECT_LT(length(body->velocity()), 0.02f);
}

// --- Damage ---

struct CrashCase {
  const char* name;
  float approachSpeed;  // m/s, straight into a wall
  bool damaged;
};

void PrintTo(const CrashCase& c, std::ostream* os) { *os << c.name; }

class VehicleCrashTest : public VehicleTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(VehicleCrashTest, HardImpactsDamageTheCarAndRepairClearsIt) {
  const CrashCase& c = GetParam();
  build([](engine::Scene& s) { addStaticBox(s, "Wall", {0.0f, 1.0f, 8.0f}, {5.0f, 2.0f, 1.0f}); });
  settle();
  // The wall's near face is at z = 7 and the chassis reaches to z = 2, leaving a gap of 5 m. At
  // 1.5 m/s that takes about 3.3 s, so the slow case also arrives within the 5 s run.
  body->setVelocity({0.0f, 0.0f, c.approachSpeed});
  run(5.0f);
  // Without a proven contact, the undamaged case would pass for a car that never reached the wall.
  ASSERT_TRUE(contacts->saw("CollisionEnter Wall"));
  if (c.damaged) {
    // The whole approach speed is lost in the crash, at 2 % per m/s.
    EXPECT_GT(vehicle->damagePercent(), 0.5f * c.approachSpeed * vehicle->damagePerImpactSpeed);
    EXPECT_LE(vehicle->damagePercent(), 100.0f);
  } else {
    EXPECT_DOUBLE_EQ(vehicle->damagePercent(), 0.0);
  }
  vehicle->repair();
  EXPECT_DOUBLE_EQ(vehicle->damagePercent(), 0.0);
  run(1.0f);
  EXPECT_DOUBLE_EQ(vehicle->damagePercent(), 0.0) << "resting against the wall is no crash";
}

INSTANTIATE_TEST_SUITE_P(Cases, VehicleCrashTest,
                         ::testing::Values(CrashCase{"SlowTouch", 1.5f, false},
                                           CrashCase{"Crash", 15.0f, true}),
                         test::caseName);

// The rule itself, step by step: what one step's speed change adds.
TEST_F(VehicleTest, DamageGrowsWithTheSpeedLostAboveTheThresholdAndStopsAtAHundred) {
  build();
  const std::array<engine::WheelPose, engine::Vehicle::kWheelCount> wheels{};
  struct Step {
    float speedChange;
    // The running total after the step, not the step's own share, so the order of the table
    // matters.
    float damageAfter;
  };
  // Changes up to and including 3 add nothing. Above that the whole change counts, at 2 % per m/s,
  // and not just the part over 3: 5 adds 10, 20 adds 40 to make 50, and 40 would add 80 but is
  // held at 100.
  constexpr Step kSteps[] = {{2.9f, 0.0f}, {3.0f, 0.0f}, {5.0f, 10.0f}, {20.0f, 50.0f}, {40.0f, 100.0f}};
  for (const Step& step : kSteps) {
    // Fed by hand with no engine step in between, so no real motion can add to the damage.
    vehicle->stepped(0.0f, wheels, step.speedChange);
    EXPECT_FLOAT_EQ(vehicle->damagePercent(), step.damageAfter) << step.speedChange;
  }
}

// --- Losing the car mid-run ---

enum class Loss { DisableVehicle, DisableBody, Kinematic, Deactivate, Destroy };

struct LossCase {
  Loss loss;
  const char* name;
  bool chassisDrops;  // without wheels the chassis falls onto the ground
};

void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class VehicleLossTest : public VehicleTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(VehicleLossTest, SteppingOnIsSafeAndUndoingPutsTheCarBackOnItsWheels) {
  const LossCase& c = GetParam();
  engine::GameObject* wheel = nullptr;
  // The wheel object is made on its own in the scene, apart from the car, so it can still be read
  // after the car is destroyed.
  build([&](engine::Scene& s) { wheel = &s.createObject("WheelFL"); });
  // Only the front left wheel gets an object to move; null entries stand for wheels that have
  // none.
  vehicle->setWheelObjects({wheel, nullptr, nullptr, nullptr});
  settle();
  const float settled = height();
  EXPECT_EQ(wheel->transform().position(), vehicle->wheel(0).position);
  vehicle->throttle = 1.0f;
  // The loss hits a moving car, and the throttle stays at 1 through the 2 s that follow.
  run(1.0f);
  switch (c.loss) {
    case Loss::DisableVehicle:
      vehicle->setEnabled(false);
      break;
    case Loss::DisableBody:
      body->setEnabled(false);
      break;
    case Loss::Kinematic:
      body->setKinematic(true);
      break;
    case Loss::Deactivate:
      car->setActive(false);
      break;
    case Loss::Destroy:
      engine.scene()->destroy(*car);
      break;
  }
  run(2.0f);
  // The car and its components are gone here, so only the separate wheel object may be looked at,
  // and there is nothing to undo.
  if (c.loss == Loss::Destroy) {
    EXPECT_TRUE(finite(wheel->transform().position()));
    return;
  }
  EXPECT_TRUE(finite(car->transform().position()));
  // Lying flat on ground at y = 0, the chassis has its centre at its half height, 0.35.
  if (c.chassisDrops) {
    EXPECT_NEAR(height(), kChassisHalfExtents.y, 0.02f);
  }
  switch (c.loss) {
    case Loss::DisableVehicle:
      vehicle->setEnabled(true);
      break;
    case Loss::DisableBody:
      body->setEnabled(true);
      break;
    case Loss::Kinematic:
      body->setKinematic(false);
      break;
    // Only Deactivate gets here, as the Destroy case has already returned.
    default:
      car->setActive(true);
      break;
  }
  // The car may come back with speed left or off its wheels. Braking without throttle lets it come
  // to rest before its height is compared with the one from before the loss.
  vehicle->throttle = 0.0f;
  vehicle->brake = 1.0f;
  settle();
  EXPECT_NEAR(height(), settled, 0.01f);
  EXPECT_LT(angleBetween(car->transform().rotation(), engine::Quat::identity()), 1.0f);
  EXPECT_NEAR(vehicle->speed(), 0.0f, 0.01f);
  EXPECT_NEAR(distance(wheel->transform().position(), vehicle->wheel(0).position), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Ways, VehicleLossTest,
                         ::testing::Values(LossCase{Loss::DisableVehicle, "DisableVehicle", true},
                                           LossCase{Loss::DisableBody, "DisableBody", false},
                                           LossCase{Loss::Kinematic, "Kinematic", false},
                                           LossCase{Loss::Deactivate, "Deactivate", false},
                                           LossCase{Loss::Destroy, "Destroy", false}),
                         test::caseName);

}  // namespace
