#include "scenes/stage/StageWorld.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Physics.h"
#include "engine/ShapeRenderer.h"
#include "scenes/kit/SceneryKit.h"
#include "scenes/stage/StageLayout.h"
#include "stage/PendulumSwing.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Shape;
using engine::ShapeKind;
using engine::Vec3;
namespace layout = stage_layout;

constexpr Color kSky{0.52f, 0.74f, 0.95f, 1};
constexpr Color kGrass{0.36f, 0.62f, 0.28f, 1};
constexpr Color kAsphalt{0.22f, 0.23f, 0.25f, 1};
constexpr Color kPaint{0.95f, 0.95f, 0.90f, 1};
constexpr Color kKerb{0.80f, 0.78f, 0.74f, 1};
constexpr Color kConcrete{0.62f, 0.61f, 0.58f, 1};
constexpr Color kDarkConcrete{0.38f, 0.38f, 0.40f, 1};
constexpr Color kRock{0.40f, 0.33f, 0.27f, 1};
constexpr Color kWarning{0.95f, 0.75f, 0.10f, 1};

constexpr float kGroundDepth = 2.0f;

Shape box(Vec3 offset, Vec3 size, Color color) { return shapeOf(ShapeKind::Box, offset, size, color); }
Shape ball(Vec3 offset, Vec3 size, Color color) { return shapeOf(ShapeKind::Sphere, offset, size, color); }

engine::ShapeRenderer& drawnGroup(engine::Scene& scene, GameObject& parent, std::string name) {
  return scene.createObject(std::move(name), &parent).addComponent<engine::ShapeRenderer>();
}

GameObject& zone(engine::Scene& scene, GameObject& parent, std::string name, std::string tag, Vec3 at,
                 Vec3 halfExtents) {
  GameObject& object = scene.createObject(std::move(name), &parent);
  object.setTag(std::move(tag));
  object.transform().setLocalPosition(at);
  auto& trigger = object.addComponent<engine::Collider>();
  trigger.halfExtents = halfExtents;
  trigger.isTrigger = true;
  return object;
}

// Ground on either side of the ravine, and the ravine's floor far below the bridge.
void buildGround(engine::Scene& scene, GameObject& root) {
  const float w = layout::kVergeHalfWidth;
  const auto slab = [&](const char* name, float from, float to) {
    solidBlock(scene, &root, name, {0, -kGroundDepth / 2, (from + to) / 2},
               {w, kGroundDepth / 2, (to - from) / 2}, kGrass);
  };
  slab("GroundBefore", layout::kRoadFrom - 60, layout::kRavineFrom);
  slab("GroundAfter", layout::kRavineTo, layout::kRoadTo + 60);
  const float ravine = layout::kRavineTo - layout::kRavineFrom;
  const float mid = (layout::kRavineFrom + layout::kRavineTo) / 2;
  solidBlock(scene, &root, "RavineFloor", {0, -24, mid}, {w, 1, ravine / 2}, kRock);
  for (float side : {-1.0f, 1.0f}) {
    sceneryBlock(scene, root, side < 0 ? "RavineNearWall" : "RavineFarWall",
                 {0, -12, side < 0 ? layout::kRavineFrom + 0.5f : layout::kRavineTo - 0.5f}, {2 * w, 24, 1},
                 kRock);
  }
  // Below the road's level and above the floor: a car that drops off the bridge is lost here.
  zone(scene, root, "FallZone", "Fall", {0, -8, mid}, {w, 4, ravine / 2});
}

// The road on the ground either side of the ravine; the bridge carries its own.
void buildRoad(engine::Scene& scene, GameObject& root) {
  const float hw = layout::kRoadHalfWidth;
  auto& road = drawnGroup(scene, root, "Road");
  for (auto [from, to] :
       {std::pair{layout::kRoadFrom, layout::kRavineFrom}, std::pair{layout::kRavineTo, layout::kRoadTo}}) {
    const float length = to - from;
    const float mid = (from + to) / 2;
    road.add(box({0, 0.01f, mid}, {2 * hw, 0.02f, length}, kAsphalt));
    for (float side : {-1.0f, 1.0f}) {
      road.add(box({side * (hw - 0.35f), 0.025f, mid}, {0.18f, 0.02f, length}, kPaint));
      road.add(box({side * (hw + 0.3f), 0.06f, mid}, {0.6f, 0.12f, length}, kKerb));
    }
  }
  auto& dashes = drawnGroup(scene, root, "CentreLine");
  for (float z = layout::kRoadFrom + 4; z < layout::kRoadTo; z += 12) {
    if (z > layout::kRavineFrom - 3 && z < layout::kRavineTo + 3) continue;
    dashes.add(box({0, 0.025f, z}, {0.2f, 0.02f, 5}, kPaint));
  }
  road.add(
      box({layout::kLaneX, 0.026f, layout::kCarStart.z + 3}, {2 * hw - 7, 0.02f, 0.6f}, kPaint));  // start
}

void buildBridge(engine::Scene& scene, GameObject& root) {
  const float length = layout::kRavineTo - layout::kRavineFrom;
  const float mid = (layout::kRavineFrom + layout::kRavineTo) / 2;
  const float hw = layout::kRoadHalfWidth;
  GameObject& deck =
      solidBlock(scene, &root, "BridgeDeck", {0, -0.5f, mid}, {hw, 0.5f, length / 2}, kConcrete);
  auto& look = *deck.getComponent<engine::ShapeRenderer>();
  look.add(box({0, 0.51f, 0}, {2 * hw - 0.4f, 0.02f, length}, kAsphalt));
  for (float side : {-1.0f, 1.0f}) {
    // Low kerbs only: a car that leaves the line goes over the edge.
    look.add(box({side * (hw - 0.15f), 0.62f, 0}, {0.3f, 0.25f, length}, kWarning));
    for (float z = -length / 2 + 4; z < length / 2; z += 9) {
      look.add(box({side * hw * 0.7f, -9, z}, {1.2f, 17, 1.2f}, kDarkConcrete));  // piers
    }
  }
}

void buildTunnel(engine::Scene& scene, GameObject& root, StageWorld& out) {
  const float length = layout::kTunnelTo - layout::kTunnelFrom;
  const float mid = (layout::kTunnelFrom + layout::kTunnelTo) / 2;
  const float hw = layout::kRoadHalfWidth + 1.0f;
  constexpr float kHeight = 6.5f;
  GameObject& tunnel = scene.createObject("Tunnel", &root);
  for (float side : {-1.0f, 1.0f}) {
    solidBlock(scene, &tunnel, side < 0 ? "TunnelWallLeft" : "TunnelWallRight",
               {side * (hw + 0.5f), kHeight / 2, mid}, {0.5f, kHeight / 2, length / 2}, kConcrete);
  }
  GameObject& roof = solidBlock(scene, &tunnel, "TunnelRoof", {0, kHeight + 0.5f, mid},
                                {hw + 1, 0.5f, length / 2}, kDarkConcrete);
  auto& lamps = *roof.getComponent<engine::ShapeRenderer>();
  for (float z = -length / 2 + 5; z < length / 2; z += 10) {
    lamps.add(box({0, -0.55f, z}, {1.6f, 0.1f, 0.5f}, {1.0f, 0.95f, 0.75f, 1}));
  }
  // The portal over each mouth, and the hill the tunnel runs through.
  auto& portal = drawnGroup(scene, tunnel, "Portals");
  for (float z : {layout::kTunnelFrom, layout::kTunnelTo}) {
    portal.add(box({0, kHeight + 1.6f, z}, {2 * hw + 4, 2.2f, 1.4f}, kConcrete));
    portal.add(box({0, kHeight + 0.3f, z}, {2 * hw + 4, 0.4f, 1.5f}, kWarning));
  }
  // Short of either mouth, so that the portals show the way in.
  portal.add(ball({0, kHeight - 4, mid}, {120, 34, length - 8}, {0.30f, 0.52f, 0.25f, 1}));
  out.tunnelZone = &zone(scene, tunnel, "TunnelMouth", "Tunnel", {0, 2, layout::kTunnelFrom + 2}, {hw, 2, 1});
  out.tunnelCamera = &scene.createObject("TunnelCamera", &tunnel);
  out.tunnelCamera->transform().setLocalPosition({0, 3, layout::kTunnelFrom + 4});
  out.tunnelCamera->setActive(false);
}

void buildRamp(engine::Scene& scene, GameObject& root) {
  constexpr float kLength = 12.0f, kRise = 2.2f;
  const float angle = std::atan2(kRise, kLength) * engine::kRadToDeg;
  const float x = -layout::kLaneX;
  GameObject& ramp =
      solidBlock(scene, &root, "StuntRamp", {x, kRise / 2 - 0.25f, layout::kRampZ + kLength / 2},
                 {2.6f, 0.25f, kLength / 2 + 0.4f}, kWarning);
  ramp.transform().setLocalEulerAngles({-angle, 0, 0});
  auto& stripes = *ramp.getComponent<engine::ShapeRenderer>();
  for (float z = -kLength / 2 + 1; z < kLength / 2; z += 2.5f) {
    stripes.add(box({0, 0.26f, z}, {5.2f, 0.02f, 0.8f}, {0.12f, 0.12f, 0.12f, 1}));
  }
  // High above the road past the ramp's lip: only a car in the air reaches it.
  zone(scene, root, "StuntZone", "Stunt", {x, 5.5f, layout::kRampZ + kLength + 10}, {3.5f, 2.5f, 8});
}

void buildPendulum(engine::Scene& scene, GameObject& root, StageWorld& out) {
  const float z = layout::kPendulumZ;
  const float top = layout::kPendulumPivotHeight;
  auto& gantry = drawnGroup(scene, root, "PendulumGantry");
  for (float side : {-1.0f, 1.0f})
    gantry.add(box({side * 9.5f, top / 2, z}, {0.8f, top + 1, 0.8f}, kWarning));
  gantry.add(box({0, top + 0.5f, z}, {20, 1, 1}, kWarning));

  GameObject& pivot = scene.createObject("PendulumPivot", &root);
  pivot.transform().setLocalPosition({0, top, z});
  pivot.addComponent<PendulumSwing>();
  constexpr float kRope = 7.5f, kRadius = 1.5f;
  pivot.addComponent<engine::ShapeRenderer>().add(
      box({0, -kRope / 2, 0}, {0.15f, kRope, 0.15f}, kDarkConcrete));
  GameObject& weight = scene.createObject("Pendulum", &pivot);
  weight.setTag("Pendulum");
  weight.transform().setLocalPosition({0, -kRope, 0});
  weight.addComponent<engine::ShapeRenderer>().add(
      ball({}, Vec3::one() * (2 * kRadius), {0.55f, 0.12f, 0.12f, 1}));
  auto& shape = weight.addComponent<engine::Collider>();
  shape.shape = engine::ColliderShape::Sphere;
  shape.radius = kRadius;
  weight.addComponent<engine::RigidBody>().setKinematic(true);  // the swing moves it, nothing pushes it
  out.pendulum = &weight;
}

void buildFinish(engine::Scene& scene, GameObject& root, StageWorld& out) {
  const float z = layout::kFinishZ;
  const float hw = layout::kRoadHalfWidth;
  zone(scene, root, "Destination", "Destination", {0, 2, layout::kDestinationZ}, {hw, 2, 1});
  auto& arch = drawnGroup(scene, root, "FinishArch");
  for (float side : {-1.0f, 1.0f}) arch.add(box({side * (hw + 1), 4, z - 3}, {1, 8, 1}, kPaint));
  for (int i = 0; i < 14; ++i) {  // a chequered banner
    const float x = -hw - 0.5f + static_cast<float>(i) * 1.1f + 0.55f;
    arch.add(box({x, 7.6f, z - 3}, {1.1f, 0.8f, 0.3f}, i % 2 ? kPaint : Color{0.08f, 0.08f, 0.08f, 1}));
    arch.add(box({x, 6.8f, z - 3}, {1.1f, 0.8f, 0.3f}, i % 2 ? Color{0.08f, 0.08f, 0.08f, 1} : kPaint));
  }
  // A row of tyre stacks: the barrier the car stops against.
  GameObject& barrier =
      solidBlock(scene, &root, "FinishBarrier", {0, 0.7f, z}, {hw + 1, 0.7f, 0.7f}, {0.10f, 0.10f, 0.11f, 1});
  barrier.setTag("Environment");
  auto& tyres = *barrier.getComponent<engine::ShapeRenderer>();
  for (float x = -hw; x <= hw; x += 1.4f)
    tyres.add(box({x, 0.72f, -0.71f}, {1.2f, 0.05f, 0.02f}, {0.9f, 0.1f, 0.1f, 1}));
  out.finish = &barrier;
}

void buildSun(engine::Scene& scene, GameObject& root) {
  GameObject& sun = scene.createObject("Sun", &root);
  sun.transform().setLocalEulerAngles({50, -30, 0});
  auto& light = sun.addComponent<engine::Light>();
  light.kind = engine::LightKind::Directional;
  light.color = {1.0f, 0.96f, 0.88f, 1};
  light.intensity = 1.0f;
}

}  // namespace

StageWorld buildStageWorld(engine::Scene& scene) {
  scene.sky = kSky;
  StageWorld out;
  GameObject& root = scene.createObject("World");
  out.root = &root;
  buildSun(scene, root);
  buildGround(scene, root);
  buildRoad(scene, root);
  buildBridge(scene, root);
  buildTunnel(scene, root, out);
  buildRamp(scene, root);
  buildPendulum(scene, root, out);
  buildFinish(scene, root, out);
  buildStageSurroundings(scene, root);
  buildStageProps(scene, root);
  GameObject& start = scene.createObject("StartPoint", &root);
  // On the start line's middle: the award's distances are counted along the road from here.
  start.transform().setLocalPosition({0, 0, layout::kCarStart.z});
  out.startPoint = &start.transform();
  return out;
}

}  // namespace scenes
