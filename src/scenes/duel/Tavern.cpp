// The tavern's back room: plank floor, wood panelling under plaster, dark beams, a bar counter
// with taps before shelves of bottles, barrels stacked in the corner, warm lamps hanging over the
// table and the bar, a dart board, and a window that is bright by day and dark by night.
#include "engine/GameObject.h"
#include "scenes/duel/RoomProps.h"
#include "scenes/kit/PropKit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec3;

constexpr Color kDarkWood{0.26f, 0.15f, 0.08f, 1};
constexpr Color kOak{0.48f, 0.29f, 0.14f, 1};
constexpr Color kPlaster{0.82f, 0.70f, 0.52f, 1};
constexpr Color kBrass{0.95f, 0.72f, 0.3f, 1};
constexpr Color kWarmGlow{2.8f, 1.9f, 0.9f, 1};
constexpr float kWall = 4.9f;  // the walls' inner faces at 5 m
constexpr float kHeight = 3.0f;

void floorAndWalls(engine::Scene& scene, engine::GameObject& props) {
  Prop planks(scene, props, "Planks", {0, 0.003f, 0});
  for (int i = -8; i <= 8; ++i)
    planks.box({step(i) * 0.6f, 0, 0}, {0.03f, 0.005f, 9.8f}, {0.18f, 0.11f, 0.07f, 1});
  // Plaster above a panelled dado on the three walls the camera sees.
  Prop north(scene, props, "NorthWall", {0, 0, kWall - 0.02f});
  north.box({0, 2.0f, 0}, {9.8f, 1.9f, 0.03f}, kPlaster);
  north.box({0, 1.05f, -0.02f}, {9.8f, 0.08f, 0.05f}, kDarkWood);
  for (float side : {-1.0f, 1.0f}) {
    Prop wall(scene, props, side < 0 ? "WestWall" : "EastWall", {side * (kWall - 0.02f), 0, 0},
              -side * 90.0f);
    wall.box({0, 2.0f, 0}, {9.8f, 1.9f, 0.03f}, kPlaster);
    wall.box({0, 1.05f, 0.02f}, {9.8f, 0.08f, 0.05f}, kDarkWood);
    for (int i = -3; i <= 3; ++i) wall.box({step(i) * 1.5f, 1.5f, 0.03f}, {0.2f, 3.0f, 0.08f}, kDarkWood);
  }
  for (int i = -3; i <= 3; ++i) north.box({step(i) * 1.5f, 1.5f, -0.03f}, {0.2f, 3.0f, 0.08f}, kDarkWood);
}

void beams(engine::Scene& scene, engine::GameObject& props) {
  Prop ceiling(scene, props, "Beams", {0, kHeight - 0.12f, 0});
  for (int i = -3; i <= 3; ++i) ceiling.box({0, 0, step(i) * 1.4f}, {9.8f, 0.24f, 0.22f}, kDarkWood);
  ceiling.box({0, 0.08f, 0}, {0.26f, 0.2f, 9.8f}, shaded(kDarkWood, 0.8f));
}

Color bottleColour(int i) {
  constexpr Color kGlass[] = {{0.1f, 0.45f, 0.15f, 1}, {0.45f, 0.22f, 0.06f, 1}, {0.75f, 0.82f, 0.85f, 1},
                              {0.55f, 0.08f, 0.1f, 1}, {0.9f, 0.6f, 0.15f, 1},   {0.15f, 0.25f, 0.55f, 1}};
  return kGlass[(i * 7 + i / 3) % 6];
}

void bar(engine::Scene& scene, engine::GameObject& props) {
  Prop counter(scene, props, "BarCounter", {0.6f, 0, 3.3f});
  counter.box({0, 0.52f, 0}, {4.4f, 1.04f, 0.6f}, kOak);
  for (int i = -4; i <= 4; ++i) counter.box({step(i) * 0.5f, 0.52f, -0.31f}, {0.05f, 0.9f, 0.03f}, kDarkWood);
  counter.box({0, 1.08f, -0.03f}, {4.6f, 0.08f, 0.75f}, kDarkWood);
  counter.box({0, 0.2f, -0.42f}, {4.4f, 0.05f, 0.05f}, kBrass);  // the foot rail
  // Beer taps: a brass bar with handles.
  counter.box({-0.6f, 1.16f, 0}, {1.4f, 0.08f, 0.1f}, kBrass);
  for (int i = 0; i < 4; ++i) {
    const float x = -1.1f + step(i) * 0.33f;
    counter.box({x, 1.3f, 0}, {0.04f, 0.28f, 0.04f}, kBrass);
    counter.box({x, 1.5f, -0.02f}, {0.05f, 0.2f, 0.05f},
                i % 2 ? Color{0.1f, 0.1f, 0.1f, 1} : Color{0.75f, 0.1f, 0.1f, 1});
  }
  // Glasses and a bottle on the top.
  for (int i = 0; i < 3; ++i)
    counter.box({0.7f + step(i) * 0.25f, 1.2f, -0.1f}, {0.08f, 0.16f, 0.08f}, {1.2f, 0.8f, 0.25f, 1});
  // Shelves of bottles on the wall behind the bar.
  Prop shelves(scene, props, "BottleShelves", {0.6f, 0, kWall - 0.18f});
  shelves.box({0, 1.85f, 0.05f}, {4.2f, 1.7f, 0.06f}, shaded(kDarkWood, 0.8f));
  for (int row = 0; row < 3; ++row) {
    const float y = 1.2f + step(row) * 0.55f;
    shelves.box({0, y, 0}, {4.2f, 0.05f, 0.3f}, kOak);
    for (int i = 0; i < 12; ++i) {
      const float tall = 0.26f + 0.06f * static_cast<float>((i * 5 + row) % 3);
      shelves.box({-1.9f + step(i) * 0.34f, y + 0.03f + tall / 2, 0}, {0.08f, tall, 0.08f},
                  bottleColour(i + row * 12));
    }
  }
  shelves.box({0, 2.85f, 0.02f}, {1.8f, 0.3f, 0.04f}, {0.12f, 0.28f, 0.12f, 1});  // the tavern's board
  shelves.box({0, 2.85f, 0}, {1.6f, 0.06f, 0.03f}, kBrass);
}

// Barrels on their ends, hooped, and one on its side on top.
void barrels(engine::Scene& scene, engine::GameObject& props) {
  Prop stack(scene, props, "Barrels", {-3.6f, 0, 3.4f}, 20);
  const Color hoop = {0.15f, 0.13f, 0.12f, 1};
  for (float x : {-0.36f, 0.36f}) {
    stack.post({x, 0.46f, 0}, {0.66f, 0.92f, 0.66f}, kOak);
    for (float y : {0.2f, 0.72f}) stack.box({x, y, 0}, {0.68f, 0.05f, 0.68f}, hoop);
  }
  stack.post({0, 1.22f, 0}, {0.6f, 0.86f, 0.6f}, shaded(kOak, 0.9f), {0, 0, 90});
  for (float x : {-0.22f, 0.22f}) stack.ball({x, 1.22f, 0}, {0.05f, 0.64f, 0.64f}, hoop);
  Prop single(scene, props, "Barrel", {3.9f, 0, -1.8f});
  single.post({0, 0.46f, 0}, {0.66f, 0.92f, 0.66f}, kOak);
  for (float y : {0.2f, 0.72f}) single.ball({0, y, 0}, {0.7f, 0.05f, 0.7f}, hoop);
}

void lamps(engine::Scene& scene, engine::GameObject& props, RoomTime time) {
  const Color glow = time.night ? kWarmGlow : shaded(kWarmGlow, 0.7f);
  int n = 0;
  for (const Vec3 at :
       {Vec3{0, 2.2f, 0.2f}, Vec3{1.6f, 2.3f, 2.9f}, Vec3{-1.6f, 2.3f, 2.9f}, Vec3{-3.2f, 2.3f, 0.5f}}) {
    Prop lamp(scene, props, n == 0 ? "TableLamp" : "HangingLamp", at);
    lamp.box({0, (kHeight - at.y) / 2, 0}, {0.02f, kHeight - at.y, 0.02f}, {0.05f, 0.05f, 0.05f, 1});
    lamp.ball({0, 0.02f, 0}, {0.5f, 0.3f, 0.5f}, {0.2f, 0.32f, 0.18f, 1});
    lamp.ball({0, -0.08f, 0}, {0.16f, 0.16f, 0.16f}, glow);
    ++n;
  }
  const float strength = time.night ? 1.0f : 0.55f;
  roomLamp(scene, props, "BarLamp", {0.6f, 2.2f, 2.8f}, {1.0f, 0.68f, 0.36f, 1}, strength, 4.5f);
  roomLamp(scene, props, "CornerLamp", {-3.2f, 2.2f, 0.6f}, {1.0f, 0.62f, 0.3f, 1}, strength * 0.8f, 3.5f);
}

void dartBoard(engine::Scene& scene, engine::GameObject& props) {
  Prop board(scene, props, "DartBoard", {kWall - 0.03f, 1.75f, 1.4f}, -90);
  board.box({0, 0, 0.01f}, {0.75f, 0.75f, 0.02f}, kDarkWood);
  constexpr Color kRings[] = {{0.06f, 0.06f, 0.06f, 1}, {0.75f, 0.1f, 0.1f, 1},   {0.92f, 0.86f, 0.7f, 1},
                              {0.1f, 0.45f, 0.15f, 1},  {0.06f, 0.06f, 0.06f, 1}, {0.75f, 0.1f, 0.1f, 1}};
  float d = 0.52f;
  for (int i = 0; i < 6; ++i, d *= 0.72f)
    board.ball({0, 0, 0.02f + 0.01f * step(i)}, {d, d, 0.02f}, kRings[i]);
  for (float y : {-0.05f, 0.08f}) board.box({0.06f, y, 0.12f}, {0.015f, 0.015f, 0.2f}, kBrass);
}

void window(engine::Scene& scene, engine::GameObject& props, RoomTime time) {
  Prop frame(scene, props, "Window", {-kWall + 0.03f, 1.8f, 1.2f}, 90);
  frame.box({0, 0, 0}, {1.3f, 1.2f, 0.05f}, kDarkWood);
  frame.box({0, 0, 0.03f}, {1.14f, 1.04f, 0.03f},
            time.night ? Color{0.05f, 0.07f, 0.18f, 1} : Color{1.7f, 1.85f, 2.0f, 1});
  frame.box({0, 0, 0.06f}, {0.05f, 1.04f, 0.03f}, kDarkWood);
  frame.box({0, 0, 0.06f}, {1.14f, 0.05f, 0.03f}, kDarkWood);
  if (!time.night) roomSun(scene, props, {30, 100, 0}, {1.0f, 0.9f, 0.7f, 1}, 0.25f);
}

void stools(engine::Scene& scene, engine::GameObject& props) {
  for (float x : {-0.8f, 0.4f, 1.6f}) {
    Prop stool(scene, props, "BarStool", {x, 0, 2.55f});
    stool.box({0, 0.78f, 0}, {0.36f, 0.08f, 0.36f}, {0.45f, 0.1f, 0.08f, 1});
    stool.box({0, 0.38f, 0}, {0.05f, 0.76f, 0.05f}, kBrass);
    stool.box({0, 0.02f, 0}, {0.3f, 0.04f, 0.3f}, kDarkWood);
  }
}

}  // namespace

void dressTavern(engine::Scene& scene, engine::GameObject& props, RoomTime time) {
  floorAndWalls(scene, props);
  beams(scene, props);
  bar(scene, props);
  stools(scene, props);
  barrels(scene, props);
  lamps(scene, props, time);
  dartBoard(scene, props);
  window(scene, props, time);
}

}  // namespace scenes
