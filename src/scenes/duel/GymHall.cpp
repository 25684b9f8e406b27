// The gym hall: a sprung wooden floor with court lines, wall bars and blue mats along the walls,
// a vaulting box, a scoreboard between high windows, club banners, a basket, and bleachers behind
// the table for the crowd. By day the windows shine and the sun slants in; by night they are dark
// and the hall hangs under its lamps.
#include "engine/GameObject.h"
#include "scenes/duel/RoomProps.h"
#include "scenes/kit/PropKit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec3;

constexpr Color kWood{0.72f, 0.52f, 0.30f, 1};
constexpr Color kLine{0.95f, 0.95f, 0.92f, 1};
constexpr Color kCourt{0.85f, 0.25f, 0.18f, 1};
constexpr Color kMatBlue{0.16f, 0.34f, 0.78f, 1};
constexpr Color kFrame{0.28f, 0.28f, 0.30f, 1};
constexpr Color kDaySky{1.5f, 1.8f, 2.2f, 1};  // brighter than any lit paint: the windows glow
constexpr Color kNightSky{0.06f, 0.08f, 0.2f, 1};
constexpr Color kDigit{2.4f, 0.55f, 0.1f, 1};
constexpr float kWall = 7.9f;  // the walls' inner faces stand at 8 m, 0.1 m thick

void courtLines(engine::Scene& scene, engine::GameObject& props) {
  Prop lines(scene, props, "CourtLines", {0, 0.004f, 0});
  for (float z : {-5.0f, 5.0f}) lines.box({0, 0, z}, {12, 0.006f, 0.06f}, kLine);
  for (float x : {-6.0f, 6.0f}) lines.box({x, 0, 0}, {0.06f, 0.006f, 10}, kLine);
  lines.box({0, 0, 0}, {0.06f, 0.006f, 10}, kCourt);
  // The centre circle as a ring of short dashes.
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * 22.5f;
    const Vec3 at = engine::Quat::euler({0, a, 0}) * Vec3{0, 0, 1.8f};
    lines.box(at, {0.7f, 0.006f, 0.06f}, kCourt, {0, a, 0});
  }
}

// Ladders of round rungs between posts, against the wall at z = kWall.
void wallBars(engine::Scene& scene, engine::GameObject& props, float x0, int sections) {
  Prop bars(scene, props, "WallBars", {x0, 0, kWall - 0.12f});
  for (int s = 0; s <= sections; ++s) bars.box({step(s) * 0.9f, 1.35f, 0}, {0.08f, 2.7f, 0.1f}, kWood);
  for (int s = 0; s < sections; ++s) {
    for (int r = 0; r < 10; ++r) {
      bars.box({step(s) * 0.9f + 0.45f, 0.3f + step(r) * 0.26f, 0}, {0.84f, 0.045f, 0.045f},
               shaded(kWood, 1.1f));
    }
  }
}

void windows(engine::Scene& scene, engine::GameObject& props, RoomTime time) {
  Prop row(scene, props, "HighWindows", {0, 3.9f, kWall + 0.02f});
  const Color glass = time.night ? kNightSky : kDaySky;
  for (float x : {-6.0f, -3.6f, 3.6f, 6.0f}) {
    row.box({x, 0, 0}, {2.0f, 1.3f, 0.05f}, kFrame);
    row.box({x, 0, -0.03f}, {1.84f, 1.14f, 0.04f}, glass);
    row.box({x, 0, -0.06f}, {0.06f, 1.14f, 0.04f}, kFrame);
    row.box({x, 0, -0.06f}, {1.84f, 0.06f, 0.04f}, kFrame);
  }
  // Three more on each side wall, a little lower, where the camera sees them.
  for (float side : {-1.0f, 1.0f}) {
    Prop sideRow(scene, props, side < 0 ? "WindowsWest" : "WindowsEast", {side * (kWall - 0.02f), 3.5f, 0},
                 -side * 90.0f);
    for (float z : {-2.5f, 1.5f, 5.0f}) {
      sideRow.box({z * side, 0, 0}, {2.0f, 1.3f, 0.05f}, kFrame);
      sideRow.box({z * side, 0, 0.03f}, {1.84f, 1.14f, 0.04f}, glass);
      sideRow.box({z * side, 0, 0.06f}, {0.06f, 1.14f, 0.04f}, kFrame);
    }
  }
}

void scoreboard(engine::Scene& scene, engine::GameObject& props) {
  Prop board(scene, props, "Scoreboard", {0, 3.7f, kWall - 0.08f});
  board.box({0, 0, 0}, {2.6f, 1.3f, 0.12f}, {0.08f, 0.08f, 0.09f, 1});
  board.box({0, 0.5f, -0.07f}, {2.4f, 0.16f, 0.02f}, {0.85f, 0.15f, 0.12f, 1});  // the title strip
  // HOME 0 : 0 GUEST, the digits as seven-segment noughts.
  for (float x : {-0.7f, 0.7f}) {
    board.box({x, 0.3f, -0.07f}, {0.34f, 0.06f, 0.02f}, kDigit);
    board.box({x, -0.35f, -0.07f}, {0.34f, 0.06f, 0.02f}, kDigit);
    board.box({x - 0.17f, -0.02f, -0.07f}, {0.06f, 0.62f, 0.02f}, kDigit);
    board.box({x + 0.17f, -0.02f, -0.07f}, {0.06f, 0.62f, 0.02f}, kDigit);
  }
  board.box({0, 0.08f, -0.07f}, {0.07f, 0.07f, 0.02f}, kDigit);
  board.box({0, -0.14f, -0.07f}, {0.07f, 0.07f, 0.02f}, kDigit);
}

// Club pennants down the side walls, each in its colours with a stripe.
void banners(engine::Scene& scene, engine::GameObject& props) {
  constexpr Color kColours[][2] = {
      {{0.85f, 0.15f, 0.15f, 1}, {0.98f, 0.9f, 0.3f, 1}},
      {{0.1f, 0.45f, 0.25f, 1}, {0.95f, 0.95f, 0.95f, 1}},
      {{0.15f, 0.25f, 0.7f, 1}, {0.98f, 0.9f, 0.3f, 1}},
  };
  for (float side : {-1.0f, 1.0f}) {
    Prop row(scene, props, side < 0 ? "BannersWest" : "BannersEast", {side * (kWall - 0.04f), 1.95f, 0},
             -side * 90.0f);
    for (int i = 0; i < 3; ++i) {
      const float z = (1.2f + 2.2f * static_cast<float>(i)) * side;
      row.box({z, 0, 0}, {1.0f, 1.7f, 0.03f}, kColours[i][0]);
      row.box({z, 0.1f, 0.02f}, {1.0f, 0.22f, 0.02f}, kColours[i][1]);
      row.box({z, -0.5f, 0.02f}, {0.36f, 0.36f, 0.02f}, kColours[i][1], {0, 0, 45});
      row.box({z, 0.88f, 0}, {1.2f, 0.05f, 0.05f}, kFrame);
    }
  }
}

void matsAndBox(engine::Scene& scene, engine::GameObject& props) {
  Prop mats(scene, props, "Mats", {-6.4f, 0, 3.0f}, 10);
  for (int i = 0; i < 4; ++i)
    mats.box({0, 0.1f + step(i) * 0.2f, 0}, {2.0f, 0.19f, 1.2f}, shaded(kMatBlue, 1 - step(i) * 0.05f));
  Prop leaning(scene, props, "LeaningMats", {-kWall + 0.25f, 0.95f, -1.5f}, 90);
  leaning.box({0, 0, 0}, {1.2f, 1.9f, 0.12f}, kMatBlue, {-8, 0, 0});
  leaning.box({1.3f, 0, 0}, {1.2f, 1.9f, 0.12f}, {0.9f, 0.5f, 0.15f, 1}, {-8, 0, 0});
  Prop floorMat(scene, props, "FloorMat", {4.2f, 0.05f, 3.6f}, -15);
  floorMat.box({0, 0, 0}, {2.0f, 0.1f, 3.0f}, kMatBlue);
  // A vaulting box: a tapered stack of wooden frames under a leather top.
  Prop vault(scene, props, "VaultingBox", {5.6f, 0, -0.5f}, 80);
  for (int i = 0; i < 4; ++i) {
    const float w = 1.5f - 0.06f * step(i);
    vault.box({0, 0.14f + 0.27f * step(i), 0}, {w, 0.26f, 0.62f - 0.03f * step(i)},
              i % 2 ? kWood : shaded(kWood, 0.85f));
  }
  vault.box({0, 1.17f, 0}, {1.3f, 0.14f, 0.52f}, {0.6f, 0.25f, 0.12f, 1});
}

void basket(engine::Scene& scene, engine::GameObject& props) {
  Prop hoop(scene, props, "Basket", {kWall - 0.1f, 3.05f, -3.2f}, -90);
  hoop.box({0, 0.45f, 0.05f}, {1.8f, 1.05f, 0.05f}, {0.95f, 0.95f, 0.95f, 1});
  hoop.box({0, 0.3f, 0.0f}, {0.6f, 0.45f, 0.02f}, kCourt);
  hoop.box({0, 0.3f, 0.0f}, {0.5f, 0.35f, 0.025f}, {0.95f, 0.95f, 0.95f, 1});
  hoop.ball({0, 0, 0.35f}, {0.5f, 0.04f, 0.5f}, {0.95f, 0.4f, 0.1f, 1});
}

// Three rising benches behind the table; the crowd's back rows stand on them.
void bleachers(engine::Scene& scene, engine::GameObject& props) {
  Prop stand(scene, props, "Bleachers", {0, 0, 3.4f});
  for (int row = 0; row < 3; ++row) {
    const float y = 0.2f + 0.3f * step(row), z = 0.6f * step(row);
    stand.box({0, y / 2, z}, {7.0f, y, 0.6f}, shaded(kWood, 0.8f + 0.07f * step(row)));
    stand.box({0, y + 0.02f, z - 0.2f}, {7.0f, 0.05f, 0.2f}, shaded(kWood, 1.15f));
  }
}

void ceilingLamps(engine::Scene& scene, engine::GameObject& props, RoomTime time) {
  Prop lamps(scene, props, "CeilingLamps", {0, 4.7f, 0});
  const Color glow = time.night ? Color{2.6f, 2.6f, 2.6f, 1} : Color{1.5f, 1.6f, 1.8f, 1};
  for (float x : {-4.0f, 0.0f, 4.0f}) {
    for (float z : {-2.0f, 3.0f}) {
      lamps.box({x, 0.2f, z}, {0.04f, 0.4f, 0.04f}, kFrame);
      lamps.box({x, 0, z}, {1.4f, 0.1f, 0.3f}, kFrame);
      lamps.box({x, -0.06f, z}, {1.3f, 0.03f, 0.22f}, glow);
    }
  }
}

}  // namespace

void dressGymHall(engine::Scene& scene, engine::GameObject& props, RoomTime time) {
  courtLines(scene, props);
  wallBars(scene, props, -6.8f, 4);
  wallBars(scene, props, 3.2f, 4);
  windows(scene, props, time);
  scoreboard(scene, props);
  banners(scene, props);
  matsAndBox(scene, props);
  basket(scene, props);
  bleachers(scene, props);
  ceilingLamps(scene, props, time);
  if (time.night) {
    roomLamp(scene, props, "HallLamps", {0, 4.4f, 2.0f}, {1.0f, 0.95f, 0.85f, 1}, 0.7f, 12.0f);
  } else {
    roomSun(scene, props, {35, -25, 0}, {1.0f, 0.95f, 0.82f, 1}, 0.45f);
  }
}

}  // namespace scenes
