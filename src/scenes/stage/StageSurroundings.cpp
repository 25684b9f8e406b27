// What lies along the driving stage's road, drawn only (nothing here collides, so the drive is
// the same without it): fences and street lamps on the verges, road signs ahead of what comes,
// trees, farm houses, a filling station and billboards beyond, a town's blocks farther out and
// hills behind. The view ends in haze at 100 m, so nothing is placed farther off the road.
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"
#include "scenes/kit/SceneryKit.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/stage/StageWorld.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Quat;
using engine::Shape;
using engine::ShapeKind;
using engine::Vec3;
namespace layout = stage_layout;

constexpr Color kWood{0.52f, 0.36f, 0.22f, 1};
constexpr Color kWhite{0.94f, 0.94f, 0.92f, 1};
constexpr Color kSteel{0.55f, 0.57f, 0.60f, 1};
constexpr Color kDark{0.12f, 0.12f, 0.14f, 1};
constexpr Color kWindow{0.28f, 0.40f, 0.55f, 1};
constexpr Color kSignRed{0.85f, 0.12f, 0.10f, 1};
constexpr Color kSignYellow{0.98f, 0.80f, 0.12f, 1};
constexpr Color kSignBlue{0.12f, 0.35f, 0.75f, 1};
constexpr Color kSignGreen{0.08f, 0.45f, 0.25f, 1};

constexpr float kFenceX = 12.5f;
constexpr float kLampX = layout::kRoadHalfWidth + 1.6f;

Shape box(Vec3 at, Vec3 size, Color color, Quat turn = Quat::identity()) {
  Shape s = shapeOf(ShapeKind::Box, at, size, color);
  s.rotation = turn;
  return s;
}
Shape ball(Vec3 at, Vec3 size, Color color) { return shapeOf(ShapeKind::Sphere, at, size, color); }

engine::ShapeRenderer& group(engine::Scene& scene, engine::GameObject& root, std::string name) {
  return scene.createObject(std::move(name), &root).addComponent<engine::ShapeRenderer>();
}

// Where the road runs through the hill or over the ravine there is no verge to dress.
bool openVerge(float z, float margin) {
  if (z > layout::kTunnelFrom - margin && z < layout::kTunnelTo + margin) return false;
  return !(z > layout::kRavineFrom - margin && z < layout::kRavineTo + margin);
}

// Where the billboards stand in the fields (x, z): no house there.
constexpr std::array<std::pair<float, float>, 4> kBillboards = {
    {{-19.0f, 120.0f}, {19.0f, 250.0f}, {-19.0f, 400.0f}, {19.0f, 585.0f}}};

bool besideBillboard(float side, float z) {
  for (auto [x, at] : kBillboards) {
    if (x * side > 0 && std::abs(at - z) < 14) return true;
  }
  return false;
}

// The town's stretch of the right-hand side: blocks instead of farms.
bool inTown(float z) { return z > 110 && z < 470; }

// A cheap pseudo-random in [0, 1) from a whole number: the same town on every run, no draws.
float hash(int n) {
  const auto x = static_cast<unsigned>(n) * 2654435761u;
  return static_cast<float>((x >> 8) & 0xffffu) / 65536.0f;
}

// Post-and-rail fences either side, in runs between the gaps.
void fences(engine::ShapeRenderer& out) {
  constexpr float kPostEvery = 4.0f;
  for (float side : {-1.0f, 1.0f}) {
    const Color wood = side < 0 ? kWood : kWhite;
    float runFrom = layout::kRoadFrom;
    for (float z = layout::kRoadFrom; z <= layout::kRoadTo; z += kPostEvery) {
      const bool open = openVerge(z, 6);
      if (open) out.add(box({side * kFenceX, 0.55f, z}, {0.14f, 1.1f, 0.14f}, wood));
      const bool endOfRun = !open || z + kPostEvery > layout::kRoadTo;
      if (endOfRun && z - runFrom > kPostEvery) {
        const float mid = (runFrom + z - (open ? 0 : kPostEvery)) / 2;
        const float length = z - runFrom - (open ? 0 : kPostEvery);
        for (float y : {0.45f, 0.9f}) out.add(box({side * kFenceX, y, mid}, {0.06f, 0.12f, length}, wood));
      }
      if (!open) runFrom = z + kPostEvery;
    }
  }
}

// Street lamps on alternate sides, their heads leaning over the road.
void streetLamps(engine::ShapeRenderer& out) {
  int n = 0;
  for (float z = layout::kRoadFrom + 10; z < layout::kRoadTo; z += 36, ++n) {
    if (!openVerge(z, 4)) continue;
    const float side = n % 2 ? 1.0f : -1.0f;
    out.add(box({side * kLampX, 3.5f, z}, {0.16f, 7.0f, 0.16f}, kSteel));
    out.add(box({side * (kLampX - 0.9f), 6.95f, z}, {1.9f, 0.1f, 0.12f}, kSteel));
    out.add(box({side * (kLampX - 1.75f), 6.85f, z}, {0.55f, 0.14f, 0.3f}, {1.0f, 0.95f, 0.75f, 1}));
  }
}

// A sign on a post at the right-hand verge, its face towards the oncoming player.
void signPost(engine::ShapeRenderer& out, float z, float height) {
  out.add(box({kLampX + 0.4f, height / 2, z}, {0.1f, height, 0.1f}, kSteel));
}

void roadSigns(engine::ShapeRenderer& out) {
  const float x = kLampX + 0.4f;
  // Danger ahead: a diamond before the pendulum and before the ravine.
  for (float z : {layout::kPendulumZ - 30, layout::kRavineFrom - 35}) {
    signPost(out, z, 2.4f);
    out.add(box({x, 2.5f, z - 0.07f}, {1.0f, 1.0f, 0.05f}, kDark, Quat::euler({0, 0, 45})));
    out.add(box({x, 2.5f, z - 0.1f}, {0.85f, 0.85f, 0.05f}, kSignYellow, Quat::euler({0, 0, 45})));
    out.add(box({x, 2.55f, z - 0.13f}, {0.1f, 0.4f, 0.02f}, kDark));  // the "!"
    out.add(box({x, 2.25f, z - 0.13f}, {0.1f, 0.1f, 0.02f}, kDark));
  }
  // No overtaking where the traffic runs, and again before the tunnel: two little cars, side by
  // side, in a red ring.
  for (float z : {195.0f, layout::kTunnelFrom - 25}) {
    signPost(out, z, 2.2f);
    out.add(ball({x, 2.4f, z - 0.08f}, {0.95f, 0.95f, 0.06f}, kSignRed));
    out.add(ball({x, 2.4f, z - 0.12f}, {0.72f, 0.72f, 0.04f}, kWhite));
    for (auto [dx, color] : {std::pair{-0.15f, kDark}, std::pair{0.15f, kSignRed}}) {
      out.add(box({x + dx, 2.35f, z - 0.15f}, {0.22f, 0.11f, 0.02f}, color));
      out.add(box({x + dx, 2.44f, z - 0.15f}, {0.13f, 0.08f, 0.02f}, color));
    }
  }
  // A blue board over the verge saying where the road goes, and a green one for the finish.
  for (auto [z, color] : {std::pair{90.0f, kSignBlue}, std::pair{layout::kDestinationZ - 40, kSignGreen}}) {
    for (float dx : {-1.2f, 1.2f}) out.add(box({x + 1 + dx, 1.6f, z}, {0.14f, 3.2f, 0.14f}, kSteel));
    out.add(box({x + 1, 3.5f, z - 0.1f}, {3.4f, 1.6f, 0.08f}, color));
    out.add(box({x + 1, 3.5f, z - 0.06f}, {3.55f, 1.75f, 0.05f}, kWhite));
    for (int line = 0; line < 2; ++line) {
      const float y = 3.85f - 0.65f * static_cast<float>(line);
      out.add(box({x + 0.4f, y, z - 0.15f}, {1.7f - 0.5f * static_cast<float>(line), 0.2f, 0.02f}, kWhite));
      out.add(box({x + 2.1f, y, z - 0.15f}, {0.7f, 0.2f, 0.02f}, kWhite));
    }
  }
  // Chevrons on the left where the traffic turns: boards of stripes facing the road.
  for (float z : {200.0f, 445.0f}) {
    const float cx = -kLampX - 0.4f;
    out.add(box({cx, 1.6f, z}, {0.1f, 1.0f, 1.6f}, kWhite));
    for (int i = 0; i < 3; ++i) {
      out.add(box({cx + 0.06f, 1.6f, z - 0.5f + 0.5f * static_cast<float>(i)}, {0.02f, 0.8f, 0.18f}, kSignRed,
                  Quat::euler({25, 0, 0})));
    }
    out.add(box({cx, 0.55f, z}, {0.1f, 1.1f, 0.1f}, kSteel));
  }
}

// Billboards in the fields, on two legs, with a picture of bold blocks.
void billboards(engine::ShapeRenderer& out) {
  int n = 0;
  for (auto [x, z] : kBillboards) {
    const float face = x < 0 ? 1.0f : -1.0f;  // towards the road
    const Quat turn = Quat::euler({0, face * 30, 0});
    for (float dz : {-3.0f, 3.0f}) out.add(box({x, 2.5f, z + dz}, {0.3f, 5.0f, 0.3f}, kSteel));
    out.add(box({x, 6.5f, z}, {0.3f, 4.0f, 8.4f}, kWhite, turn));
    const Color ad[] = {{0.95f, 0.45f, 0.10f, 1}, {0.15f, 0.55f, 0.85f, 1}, {0.85f, 0.15f, 0.45f, 1}};
    const Color main = ad[n % 3], other = ad[(n + 1) % 3];
    out.add(box({x + face * 0.05f, 6.5f, z}, {0.3f, 3.6f, 8.0f}, main, turn));
    out.add(box({x + face * 0.12f, 7.4f, z - face * 1.0f}, {0.2f, 1.0f, 5.0f}, kWhite, turn));
    out.add(box({x + face * 0.12f, 5.6f, z}, {0.2f, 0.9f, 3.0f}, other, turn));
    out.add(ball({x + face * 0.1f, 6.2f, z + face * 2.8f}, {0.3f, 2.2f, 2.2f}, other));
    ++n;
  }
}

void trees(engine::ShapeRenderer& out) {
  int n = 0;
  for (float z = layout::kRoadFrom; z < layout::kRoadTo; z += 22, ++n) {
    if (!openVerge(z, 10)) continue;
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * (14.0f + 0.6f * static_cast<float>((n * 7) % 5));
      const float h = 3.0f + static_cast<float>((n * 3) % 4) * 0.6f;
      const float tz = z + side * 5;
      out.add(box({x, h / 2, tz}, {0.5f, h, 0.5f}, {0.42f, 0.28f, 0.16f, 1}));
      if ((n + (side > 0)) % 3 == 0) {  // a fir: cones of stacked boxes
        for (int k = 0; k < 3; ++k) {
          const float w = 3.2f - 0.9f * static_cast<float>(k);
          out.add(box({x, h + 0.4f + 1.1f * static_cast<float>(k), tz}, {w, 1.2f, w},
                      {0.13f, 0.36f, 0.20f, 1}, Quat::euler({0, 45.0f * static_cast<float>(k), 0})));
        }
        continue;
      }
      // A leafy crown of two turned cubes: as round from the road as a ball, for a tenth of its corners.
      const Color leaves = n % 2 ? Color{0.20f, 0.48f, 0.20f, 1} : Color{0.26f, 0.55f, 0.18f, 1};
      out.add(box({x, h + 1.3f, tz}, {2.7f, 2.7f, 2.7f}, leaves, Quat::euler({35, 45, 0})));
      out.add(box({x, h + 1.5f, tz}, {2.5f, 2.5f, 2.5f}, leaves, Quat::euler({-20, 10, 30})));
    }
  }
}

// A house facing the road: walls, a pitched roof, a door, windows either side, a chimney.
void house(engine::ShapeRenderer& out, float x, float z, float height, Color walls, Color roof) {
  const float face = x < 0 ? 1.0f : -1.0f;
  constexpr float kDepth = 9.0f, kWidth = 12.0f;
  out.add(box({x, height / 2, z}, {kDepth, height, kWidth}, walls));
  for (float tilt : {1.0f, -1.0f}) {  // the roof's two halves, ridge along the road
    out.add(box({x + tilt * kDepth * 0.26f, height + 1.3f, z}, {kDepth * 0.6f, 0.3f, kWidth + 0.8f}, roof,
                Quat::euler({0, 0, tilt * 30})));
  }
  out.add(box({x, height + 0.9f, z}, {kDepth * 0.55f, 1.8f, kWidth - 0.1f}, walls));  // gable ends
  const float front = x + face * (kDepth / 2 + 0.02f);
  out.add(box({front, 1.1f, z}, {0.05f, 2.2f, 1.2f}, {0.40f, 0.22f, 0.14f, 1}));
  for (float wz : {-3.5f, 3.5f}) {
    for (float wy : {1.6f, height - 1.4f}) {  // a window downstairs and one under the eaves
      out.add(box({front, wy, z + wz}, {0.06f, 1.3f, 1.6f}, kWhite));
      out.add(box({front + face * 0.02f, wy, z + wz}, {0.06f, 1.1f, 1.4f}, kWindow));
    }
  }
  out.add(box({x - face * 2, height + 2.4f, z + 3.5f}, {0.8f, 2.2f, 0.8f}, {0.55f, 0.30f, 0.25f, 1}));
}

void farmHouses(engine::ShapeRenderer& out) {
  const Color walls[] = {
      {0.92f, 0.86f, 0.74f, 1}, {0.82f, 0.56f, 0.45f, 1}, {0.72f, 0.80f, 0.86f, 1}, {0.96f, 0.93f, 0.86f, 1}};
  const Color roofs[] = {{0.55f, 0.22f, 0.18f, 1}, {0.30f, 0.30f, 0.34f, 1}, {0.45f, 0.28f, 0.20f, 1}};
  int n = 0;
  for (float z = layout::kRoadFrom + 20; z < layout::kRoadTo + 40; z += 46, ++n) {
    if (!openVerge(z, 25)) continue;
    for (float side : {-1.0f, 1.0f}) {
      if (hash(n * 2 + (side > 0)) < 0.2f) continue;  // a field instead
      if (side < 0 && z < 90) continue;               // the filling station's forecourt
      if (side > 0 && inTown(z)) continue;
      if (besideBillboard(side, z)) continue;
      const float height = 4.5f + 3.0f * static_cast<float>((n * 5) % 3);
      house(out, side * (25.0f + 2.0f * hash(n * 7 + 1)), z + 6.0f * hash(n * 3), height,
            walls[(n + (side > 0)) % 4], roofs[n % 3]);
    }
  }
}

// A filling station near the start: the canopy on pillars, two pumps, the shop and its sign.
void fillingStation(engine::ShapeRenderer& out) {
  const float x = -24, z = 40;
  for (float dx : {-4.0f, 4.0f})
    for (float dz : {-4.0f, 4.0f}) out.add(box({x + dx, 2.4f, z + dz}, {0.4f, 4.8f, 0.4f}, kWhite));
  out.add(box({x, 5.0f, z}, {10.5f, 0.7f, 10.5f}, kWhite));
  out.add(box({x, 5.0f, z}, {10.6f, 0.35f, 10.6f}, kSignRed));
  for (float dz : {-2.0f, 2.0f}) {
    out.add(box({x, 0.8f, z + dz}, {0.8f, 1.6f, 0.6f}, kSignRed));
    out.add(box({x + 0.41f, 1.1f, z + dz}, {0.02f, 0.4f, 0.4f}, kDark));
  }
  out.add(box({x - 11, 2.0f, z}, {8, 4, 12}, {0.95f, 0.93f, 0.88f, 1}));
  out.add(box({x - 6.98f, 1.7f, z}, {0.05f, 2.2f, 8.0f}, kWindow));
  out.add(box({x - 11, 4.2f, z}, {8.4f, 0.5f, 12.4f}, kSignRed));
  out.add(box({x + 8, 4.0f, z - 9}, {0.3f, 8.0f, 0.3f}, kSteel));
  out.add(box({x + 8, 7.5f, z - 9}, {0.4f, 2.2f, 2.2f}, kSignRed));
  out.add(box({x + 8.22f, 7.5f, z - 9}, {0.02f, 1.4f, 1.4f}, kWhite));
}

// The town on the player's right: blocks with a band of glass on each floor, a lane between each.
void townBlocks(engine::ShapeRenderer& out) {
  int n = 0;
  for (float z = 120; inTown(z + 8); z += 22, ++n) {
    const float width = 13.0f, x = 35.0f + 6.0f * hash(n * 5);
    const float height = 10.0f + 16.0f * hash(n * 11 + 3);
    const Color walls = hash(n + 17) < 0.5f ? Color{0.82f, 0.77f, 0.70f, 1} : Color{0.64f, 0.68f, 0.76f, 1};
    out.add(box({x, height / 2, z}, {width, height, width - 4}, walls));
    out.add(box({x, height + 0.3f, z}, {width + 0.4f, 0.6f, width - 3.6f}, {0.35f, 0.35f, 0.38f, 1}));
    out.add(
        box({x - 2, height + 1.2f, z + 1}, {2.0f, 1.8f, 2.0f}, {0.45f, 0.45f, 0.48f, 1}));  // the lift's hut
    const float front = x - (width / 2 + 0.03f);
    for (float y = 2.6f; y < height - 1; y += 3.0f)
      out.add(box({front, y, z}, {0.06f, 1.3f, width - 6.0f}, kWindow));
    out.add(box({front, 1.2f, z}, {0.08f, 2.4f, 2.6f}, {0.2f, 0.2f, 0.22f, 1}));  // the way in
  }
}

// Rolling hills either side behind the houses, their crests near enough to show through the haze
// before the view ends; on the right the town stands before them.
void hills(engine::ShapeRenderer& out) {
  const Color greens[] = {{0.32f, 0.54f, 0.28f, 1}, {0.38f, 0.60f, 0.26f, 1}, {0.27f, 0.49f, 0.30f, 1}};
  int n = 0;
  for (float z = layout::kRoadFrom - 40; z < layout::kRoadTo + 80; z += 55, ++n) {
    if (z > layout::kTunnelFrom - 40 && z < layout::kTunnelTo + 30) continue;  // the tunnel's own hill
    out.add(ball({-46 - 4 * hash(n), -4, z}, {28, 26 + 14 * hash(n + 1), 80}, greens[n % 3]));
    const float right = inTown(z) ? 64.0f : 46.0f + 4 * hash(n + 2);
    out.add(ball({right, -4, z + 27}, {28, 26 + 14 * hash(n + 3), 80}, greens[(n + 1) % 3]));
  }
}

}  // namespace

void buildStageSurroundings(engine::Scene& scene, engine::GameObject& root) {
  fences(group(scene, root, "Fences"));
  streetLamps(group(scene, root, "StreetLamps"));
  roadSigns(group(scene, root, "RoadSigns"));
  billboards(group(scene, root, "Billboards"));
  trees(group(scene, root, "Trees"));
  auto& buildings = group(scene, root, "Houses");
  farmHouses(buildings);
  fillingStation(buildings);
  townBlocks(group(scene, root, "Town"));
  hills(group(scene, root, "Hills"));
}

}  // namespace scenes
