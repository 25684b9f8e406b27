#include "scenes/stage/StageTraffic.h"

#include <array>
#include <string>

#include "engine/ContinuousRotation.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/PathMover.h"
#include "engine/Physics.h"
#include "engine/ShapeRenderer.h"
#include "scenes/kit/SceneryKit.h"
#include "scenes/stage/StageFigures.h"
#include "scenes/stage/StageLayout.h"
#include "stage/Lights.h"
#include "stage/TrafficCar.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec3;
namespace layout = stage_layout;

// A closed loop down the left lane against the player, across, and back up the right lane.
struct TrafficLoop {
  float from, to;  // along the road
  float speed;     // metres a second
  float startAt;   // fraction of the loop where the car starts
};

// Between the pendulum and the tunnel, a stretch of road for each car: a loop to itself, so that
// no car ever drives into another that stands, nor halts alongside one and shuts both lanes.
// The stretches keep more than a car's length between one loop's bend and the next one's.
constexpr std::array kLoops = {
    TrafficLoop{203.0f, 247.0f, 9.0f, 0.05f},
    TrafficLoop{268.0f, 312.0f, 9.0f, 0.62f},
    TrafficLoop{333.0f, 377.0f, 9.0f, 0.30f},
    TrafficLoop{398.0f, 442.0f, 9.0f, 0.80f},
};

constexpr Color kBodies[] = {
    {0.15f, 0.40f, 0.85f, 1}, {0.95f, 0.75f, 0.10f, 1}, {0.20f, 0.60f, 0.35f, 1}, {0.55f, 0.20f, 0.65f, 1}};
constexpr Color kTrafficTrim{0.85f, 0.85f, 0.88f, 1};

constexpr float kPoliceZ = 300.0f;  // pulled over on the right, beside the traffic's loop
constexpr CarLook kPoliceLook{.body = {0.95f, 0.95f, 0.95f, 1},
                              .trim = {0.1f, 0.1f, 0.12f, 1},
                              .sills = Color{0.10f, 0.10f, 0.12f, 1},
                              .stripe = Color{0.10f, 0.22f, 0.75f, 1}};

// A car-sized body that goes only where its transform goes.
engine::GameObject& kinematicCar(engine::Scene& scene, std::string name, Vec3 at) {
  engine::GameObject& car = scene.createObject(std::move(name));
  car.transform().setLocalPosition(at);
  auto& collider = car.addComponent<engine::Collider>();
  collider.center = {0, 0.75f, 0};
  collider.halfExtents = {kCarHalfWidth, 0.6f, kCarHalfLength};
  car.addComponent<engine::RigidBody>().setKinematic(true);
  return car;
}

// The length of a closed path.
float lengthOf(const std::vector<Vec3>& path) {
  float total = 0;
  for (std::size_t i = 0; i < path.size(); ++i)
    total += engine::distance(path[i], path[(i + 1) % path.size()]);
  return total;
}

// Up the player's lane, round the far end, down the other lane and round the near end: the four
// corners are cut by a point each, so the cars turn in two steps.
std::vector<Vec3> trafficPath(const TrafficLoop& loop) {
  const float x = layout::kLaneX, half = layout::kLaneX / 2, bend = 5.0f;
  const std::vector<Vec3> corners = {
      {x, 0, loop.from}, {x, 0, loop.to},    {half, 0, loop.to + bend},    {-half, 0, loop.to + bend},
      {-x, 0, loop.to},  {-x, 0, loop.from}, {-half, 0, loop.from - bend}, {half, 0, loop.from - bend},
  };
  // Start `startAt` of the way round: the point there, then the corners after it in order.
  float left = loop.startAt * lengthOf(corners);
  std::size_t i = 0;
  for (;; i = (i + 1) % corners.size()) {
    const float leg = engine::distance(corners[i], corners[(i + 1) % corners.size()]);
    if (left <= leg) break;
    left -= leg;
  }
  const Vec3 a = corners[i], b = corners[(i + 1) % corners.size()];
  std::vector<Vec3> path = {engine::lerp(a, b, left / engine::distance(a, b))};
  for (std::size_t k = 1; k <= corners.size(); ++k) path.push_back(corners[(i + k) % corners.size()]);
  return path;
}

TrafficCar& buildTrafficCar(engine::Scene& scene, std::string name, const TrafficLoop& loop,
                            SoundManagerScript& sounds, Color body, const CarShape& shape) {
  const std::vector<Vec3> path = trafficPath(loop);
  engine::GameObject& car = kinematicCar(scene, std::move(name), path.front());
  const CarParts parts = drawCar(scene, car, {.body = body, .trim = kTrafficTrim, .shape = shape}, 0.0f);
  auto& mover = car.addComponent<engine::PathMover>();
  mover.points = path;
  mover.speed = loop.speed;
  auto& traffic = car.addComponent<TrafficCar>();
  traffic.soundManager_Script = &sounds;
  // Rolling at the mover's speed: a wheel turns once per circumference travelled.
  const float degreesPerSecond = loop.speed / (2 * 3.14159265f * kWheelRadius) * 360.0f;
  for (engine::GameObject* wheel : parts.wheels) {
    auto& spin = wheel->addComponent<engine::ContinuousRotation>();
    spin.axis = Vec3::right();
    spin.degreesPerSecond = degreesPerSecond;
    traffic.tireRotation.push_back(&spin);
  }
  // The zone ahead of it where the player makes it halt: a second collider on the car's own
  // object, so that its triggers reach the car's behaviour.
  auto& zone = car.addComponent<engine::Collider>();
  zone.isTrigger = true;
  zone.center = {0, 1, kCarHalfLength + 4};
  zone.halfExtents = {2.6f, 1.5f, 4};
  return traffic;
}

// The bar on the roof, red and blue, where the two lights go.
engine::GameObject& lightBar(engine::Scene& scene, engine::GameObject& car) {
  engine::GameObject& bar = scene.createObject("LightBar", &car);
  bar.transform().setLocalPosition({0, 1.58f, -0.25f});
  auto& lamps = bar.addComponent<engine::ShapeRenderer>();
  lamps.add(shapeOf(engine::ShapeKind::Box, {-0.35f, 0, 0}, {0.62f, 0.16f, 0.3f}, {0.95f, 0.10f, 0.10f, 1}));
  lamps.add(shapeOf(engine::ShapeKind::Box, {0.35f, 0, 0}, {0.62f, 0.16f, 0.3f}, {0.10f, 0.25f, 0.95f, 1}));
  return bar;
}

Lights& buildPoliceCar(engine::Scene& scene) {
  engine::GameObject& car = kinematicCar(scene, "PoliceCar", {layout::kRoadHalfWidth + 3, 0, kPoliceZ});
  car.transform().setLocalEulerAngles({0, -15, 0});  // pulled over at an angle, nose to the road
  drawCar(scene, car, kPoliceLook, 0.0f);
  const engine::GameObject& bar = lightBar(scene, car);
  auto light = [&](const char* name, float x, Color color) {
    engine::GameObject& bulb = scene.createObject(name, &car);
    bulb.transform().setLocalPosition(bar.transform().localPosition() + Vec3{x, 0.3f, 0});
    auto& l = bulb.addComponent<engine::Light>();
    l.color = color;
    l.intensity = 0.0f;  // the flashing lights them
    l.range = 9.0f;
    return &l;
  };
  auto& lights = car.addComponent<Lights>();
  lights.RedLight = light("RedLight", -0.35f, {1.0f, 0.08f, 0.06f, 1});
  lights.BlueLight = light("BlueLight", 0.35f, {0.10f, 0.25f, 1.0f, 1});
  return lights;
}

}  // namespace

StageTraffic buildStageTraffic(engine::Scene& scene, SoundManagerScript& sounds) {
  StageTraffic out;
  for (std::size_t n = 0; n < kLoops.size(); ++n) {
    const std::string name = n == 0 ? "TrafficCar" : "TrafficCar" + std::to_string(n + 1);
    out.cars.push_back(
        &buildTrafficCar(scene, name, kLoops[n], sounds, kBodies[n % 4], n % 2 ? kHatchback : kSaloon));
  }
  out.policeLights = &buildPoliceCar(scene);
  return out;
}

}  // namespace scenes
