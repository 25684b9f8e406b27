// The rooftop: open sky over a city's skyline (its windows lit by night), wooden water tanks on
// stilts, railings along the parapets, a stair house, humming boxes of air conditioning, and
// strings of bulbs between poles over the crowd.
#include <algorithm>
#include <cstdint>

#include "engine/GameObject.h"
#include "scenes/duel/RoomProps.h"
#include "scenes/kit/PropKit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec3;

constexpr Color kDaySky{0.52f, 0.74f, 0.96f, 1};
constexpr Color kNightSky{0.04f, 0.05f, 0.14f, 1};
constexpr Color kSteel{0.3f, 0.32f, 0.35f, 1};
constexpr Color kTankWood{0.52f, 0.34f, 0.2f, 1};
constexpr float kEdge = 11.8f;  // the parapets' inner faces at 12 m
constexpr float kStorey = 8.0f;

// Blocks of flats past the roof's edge; by night a share of their windows glow on dark walls.
void skyline(engine::Scene& scene, engine::GameObject& props, RoomTime time) {
  constexpr Color kFacades[] = {
      {0.42f, 0.44f, 0.5f, 1}, {0.55f, 0.48f, 0.42f, 1}, {0.35f, 0.38f, 0.45f, 1}, {0.6f, 0.58f, 0.55f, 1}};
  const Color dark = {0.25f, 0.35f, 0.48f, 1};
  const Color lit = {2.6f, 2.0f, 0.9f, 1};
  for (std::uint32_t b = 0; b < 14; ++b) {
    const float x = -40.0f + 6.2f * static_cast<float>(b) + 2.0f * sceneryUnit(b * 3);
    const float z = 31.0f + 14.0f * sceneryUnit(b * 3 + 1);
    const float w = 4.0f + 2.5f * sceneryUnit(b * 7), h = 10.0f + 24.0f * sceneryUnit(b * 3 + 2);
    Prop block(scene, props, "Building", {x, -8.0f, z});
    // In storeys of at most kStorey, each small enough to lie beyond the roof's lamps: a box a
    // lamp reaches is drawn on a fine grid of vertices for its pool of light.
    const Color facade = time.night ? shaded(kFacades[b % 4], 0.35f) : kFacades[b % 4];
    for (float from = 0.0f; from < h; from += kStorey) {
      const float tall = std::min(kStorey, h - from);
      block.box({0, from + tall / 2, 0}, {w, tall, w}, facade);
    }
    block.box({0, h + 0.6f, 0}, {w * 0.3f, 1.2f, w * 0.3f}, kSteel);
    const int floors = static_cast<int>(h / 3.0f), columns = static_cast<int>(w / 1.4f);
    for (int f = 1; f < floors; ++f) {
      const float y = static_cast<float>(f) * 3.0f;
      if (!time.night) {
        // By day a floor's windows read as one band of glass.
        block.box({0, y, -w / 2 - 0.03f}, {w - 0.8f, 1.2f, 0.05f}, dark);
        continue;
      }
      for (int c = 0; c < columns; ++c) {
        if (sceneryUnit(b * 977 + static_cast<std::uint32_t>(f * 31 + c)) >= 0.45f) continue;  // nobody home
        const float wx = -w / 2 + 0.7f + static_cast<float>(c) * 1.4f;
        block.box({wx, y, -w / 2 - 0.03f}, {0.8f, 1.2f, 0.05f}, lit);
      }
    }
  }
}

void waterTank(engine::Scene& scene, engine::GameObject& props, Vec3 at) {
  Prop tank(scene, props, "WaterTank", at);
  for (float x : {-0.9f, 0.9f}) {
    for (float z : {-0.9f, 0.9f}) tank.box({x, 1.0f, z}, {0.12f, 2.0f, 0.12f}, kSteel);
  }
  tank.box({0, 2.05f, 0}, {2.2f, 0.12f, 2.2f}, kSteel);
  tank.post({0, 3.2f, 0}, {2.3f, 2.3f, 2.3f}, kTankWood);
  for (float y : {2.6f, 3.3f, 4.0f}) tank.ball({0, y, 0}, {2.36f, 0.06f, 2.36f}, {0.12f, 0.12f, 0.13f, 1});
  tank.ball({0, 4.45f, 0}, {2.5f, 0.9f, 2.5f}, {0.3f, 0.22f, 0.16f, 1});  // the pointed lid
}

void railings(engine::Scene& scene, engine::GameObject& props) {
  Prop rail(scene, props, "Railing", {0, 1.2f, kEdge - 0.05f});
  rail.box({0, 0.9f, 0}, {23.6f, 0.06f, 0.06f}, kSteel);
  rail.box({0, 0.45f, 0}, {23.6f, 0.04f, 0.04f}, kSteel);
  for (int i = -11; i <= 11; ++i) rail.box({static_cast<float>(i), 0.45f, 0}, {0.05f, 0.9f, 0.05f}, kSteel);
  for (float side : {-1.0f, 1.0f}) {
    Prop sideRail(scene, props, "Railing", {side * (kEdge - 0.05f), 1.2f, 0}, 90);
    sideRail.box({0, 0.9f, 0}, {23.6f, 0.06f, 0.06f}, kSteel);
    for (int i = -11; i <= 11; i += 2)
      sideRail.box({static_cast<float>(i), 0.45f, 0}, {0.05f, 0.9f, 0.05f}, kSteel);
  }
}

void rooftopKit(engine::Scene& scene, engine::GameObject& props) {
  Prop house(scene, props, "StairHouse", {-7.0f, 0, 6.5f}, 15);
  house.box({0, 1.3f, 0}, {3.0f, 2.6f, 2.4f}, {0.62f, 0.55f, 0.5f, 1});
  house.box({0, 2.66f, 0}, {3.2f, 0.12f, 2.6f}, kSteel);
  house.box({0.5f, 1.05f, -1.22f}, {0.9f, 2.0f, 0.05f}, {0.55f, 0.15f, 0.12f, 1});
  for (float x : {4.5f, 6.2f}) {
    Prop unitBox(scene, props, "AirConditioner", {x, 0, 5.8f}, -10);
    unitBox.box({0, 0.55f, 0}, {1.4f, 1.1f, 1.0f}, {0.78f, 0.78f, 0.76f, 1});
    unitBox.ball({0, 1.11f, 0}, {0.9f, 0.04f, 0.9f}, {0.2f, 0.2f, 0.22f, 1});
  }
  Prop antenna(scene, props, "Antenna", {-9.5f, 0, 9.5f});
  antenna.box({0, 3.0f, 0}, {0.08f, 6.0f, 0.08f}, kSteel);
  antenna.box({0, 5.0f, 0}, {1.6f, 0.05f, 0.05f}, kSteel);
  antenna.ball({0, 6.05f, 0}, {0.14f, 0.14f, 0.14f}, {2.5f, 0.2f, 0.15f, 1});
}

// Bulbs hung on sagging wires between poles, in a ring round the table and the crowd.
void stringLights(engine::Scene& scene, engine::GameObject& props, RoomTime time) {
  constexpr Color kBulbs[] = {
      {2.6f, 2.0f, 0.9f, 1}, {2.4f, 0.6f, 0.5f, 1}, {0.7f, 1.6f, 2.4f, 1}, {0.8f, 2.2f, 0.9f, 1}};
  const Vec3 poles[] = {{-4.5f, 0, -1.5f}, {-4.5f, 0, 4.5f}, {4.5f, 0, 4.5f}, {4.5f, 0, -1.5f}};
  Prop lights(scene, props, "StringLights", {});
  for (const Vec3& p : poles) lights.box({p.x, 1.6f, p.z}, {0.1f, 3.2f, 0.1f}, kSteel);
  int bulb = 0;
  for (int s = 0; s < 3; ++s) {
    const Vec3 a = poles[s] + Vec3{0, 3.1f, 0}, b = poles[s + 1] + Vec3{0, 3.1f, 0};
    constexpr int kBulbsPerSpan = 14;
    for (int i = 0; i <= kBulbsPerSpan; ++i) {
      const float t = static_cast<float>(i) / kBulbsPerSpan;
      const Vec3 at = a + (b - a) * t + Vec3{0, -1.2f * 4 * t * (1 - t), 0};
      const Color c = kBulbs[bulb++ % 4];
      lights.box(at, {0.1f, 0.14f, 0.1f}, time.night ? c : shaded(c, 0.45f));
      if (i < kBulbsPerSpan) {
        const float u = (static_cast<float>(i) + 0.5f) / kBulbsPerSpan;
        const Vec3 mid = a + (b - a) * u + Vec3{0, -1.2f * 4 * u * (1 - u) + 0.08f, 0};
        const Vec3 along = (b - a) * (1.0f / kBulbsPerSpan);
        lights.box(mid, {engine::length(along) + 0.02f, 0.015f, 0.015f}, {0.05f, 0.05f, 0.05f, 1},
                   {0, s == 1 ? 0.0f : 90.0f, 0});
      }
    }
  }
  if (time.night) {
    roomLamp(scene, props, "BulbsWarm", {-2.5f, 2.4f, 3.5f}, {1.0f, 0.7f, 0.4f, 1}, 0.7f, 6.0f);
    roomLamp(scene, props, "BulbsCool", {2.5f, 2.4f, 3.5f}, {0.5f, 0.7f, 1.0f, 1}, 0.5f, 6.0f);
  }
}

}  // namespace

void dressRooftop(engine::Scene& scene, engine::GameObject& props, RoomTime time) {
  scene.sky = time.night ? kNightSky : kDaySky;
  skyline(scene, props, time);
  waterTank(scene, props, {6.5f, 0, 9.0f});
  waterTank(scene, props, {-3.0f, 0, 10.0f});
  railings(scene, props);
  rooftopKit(scene, props);
  stringLights(scene, props, time);
  if (time.night) {
    roomSun(scene, props, {40, 160, 0}, {0.45f, 0.55f, 0.9f, 1}, 0.25f);  // moonlight
  } else {
    roomSun(scene, props, {50, -35, 0}, {1.0f, 0.94f, 0.8f, 1}, 0.7f);
  }
}

}  // namespace scenes
