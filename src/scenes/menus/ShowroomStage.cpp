#include "scenes/menus/ShowroomStage.h"

#include "engine/GameObject.h"
#include "scenes/kit/PropKit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec3;

constexpr Color kCurtain{0.55f, 0.05f, 0.08f, 1};
constexpr Color kBoards{0.3f, 0.2f, 0.14f, 1};
constexpr Color kSteel{0.2f, 0.2f, 0.23f, 1};
constexpr Color kWarmBulb{2.8f, 2.3f, 1.4f, 1};

void curtains(engine::Scene& scene, engine::GameObject& room, Vec3 standAt) {
  Prop drape(scene, room, "Curtains", {standAt.x, 0, 3.7f});  // before the wall's pillars
  for (int i = -9; i <= 9; ++i) {
    const float x = step(i) * 0.32f;
    drape.box({x, 2.4f, i % 2 ? 0.08f : 0.0f}, {0.36f, 4.8f, 0.2f}, shaded(kCurtain, i % 2 ? 0.8f : 1.0f));
  }
  drape.box({0, 4.7f, -0.15f}, {6.6f, 0.5f, 0.15f}, shaded(kCurtain, 0.7f));  // the pelmet
  drape.box({0, 4.45f, -0.24f}, {6.6f, 0.05f, 0.02f}, {0.95f, 0.7f, 0.2f, 1});
}

void stageFloor(engine::Scene& scene, engine::GameObject& room, Vec3 standAt) {
  Prop stage(scene, room, "Stage", {standAt.x, 0, 1.5f});
  stage.box({0, 0.01f, 0}, {7.0f, 0.02f, 5.0f}, kBoards);
  for (int i = -5; i <= 5; ++i)
    stage.box({step(i) * 0.6f, 0.022f, 0}, {0.02f, 0.005f, 5.0f}, shaded(kBoards, 0.6f));
  // A pool of light round the plinth, as the spotlight would throw it.
  stage.ball({0, 0.025f, -1.5f}, {2.4f, 0.01f, 2.4f}, {0.9f, 0.82f, 0.6f, 1});
  stage.ball({0, 0.03f, -1.5f}, {1.8f, 0.01f, 1.8f}, {1.25f, 1.12f, 0.85f, 1});
  // Footlights along the stage's front edge.
  for (int i = -4; i <= 4; ++i) {
    stage.box({step(i) * 0.75f, 0.06f, -2.45f}, {0.3f, 0.1f, 0.12f}, kSteel);
    stage.box({step(i) * 0.75f, 0.1f, -2.5f}, {0.12f, 0.08f, 0.06f}, kWarmBulb);
  }
}

void truss(engine::Scene& scene, engine::GameObject& room, Vec3 standAt) {
  Prop rig(scene, room, "LightingTruss", {standAt.x, 3.6f, -0.6f});
  rig.box({0, 0, 0}, {7.0f, 0.06f, 0.06f}, kSteel);
  rig.box({0, 0.35f, 0}, {7.0f, 0.06f, 0.06f}, kSteel);
  for (int i = -10; i <= 10; ++i)
    rig.box({step(i) * 0.33f, 0.18f, 0}, {0.03f, 0.35f, 0.03f}, kSteel, {0, 0, i % 2 ? 40.0f : -40.0f});
  // The spotlight's can, aimed down at the plinth, and two more either side.
  for (float x : {-2.2f, 0.4f, 2.6f}) {
    rig.box({x, -0.22f, 0.1f}, {0.26f, 0.45f, 0.26f}, {0.08f, 0.08f, 0.09f, 1}, {-35, 0, 0});
    rig.box({x, -0.38f, 0.22f}, {0.2f, 0.06f, 0.2f}, kWarmBulb);
  }
}

void signs(engine::Scene& scene, engine::GameObject& room) {
  Prop wall(scene, room, "WallLights", {0, 0, 4.36f});
  for (float x : {-6.0f, -1.2f, 3.6f, 8.4f}) {
    wall.box({x, 3.6f, -0.3f}, {0.3f, 0.5f, 0.1f}, kSteel);
    wall.ball({x, 3.45f, -0.36f}, {0.22f, 0.22f, 0.06f}, kWarmBulb);
  }
  // A marquee of bulbs round a bright board over the curtains.
  wall.box({3.6f + 2.4f, 2.1f, -0.04f}, {2.6f, 1.2f, 0.05f}, {0.15f, 0.12f, 0.3f, 1});
  for (int i = 0; i < 12; ++i) {
    wall.box({3.6f + 1.25f + step(i) * 0.136f, 2.65f, -0.08f}, {0.07f, 0.07f, 0.04f}, kWarmBulb);
    wall.box({3.6f + 1.25f + step(i) * 0.136f, 1.55f, -0.08f}, {0.07f, 0.07f, 0.04f}, kWarmBulb);
  }
  wall.box({3.6f + 2.4f, 2.1f, -0.08f}, {2.0f, 0.5f, 0.02f}, {2.2f, 0.9f, 0.3f, 1});
}

}  // namespace

void dressShowroomStage(engine::Scene& scene, engine::GameObject& room, Vec3 standAt) {
  curtains(scene, room, standAt);
  stageFloor(scene, room, standAt);
  truss(scene, room, standAt);
  signs(scene, room);
  roomLamp(scene, room, "StageWash", {standAt.x, 2.2f, 2.0f}, {1.0f, 0.55f, 0.45f, 1}, 0.5f, 4.0f);
}

}  // namespace scenes
