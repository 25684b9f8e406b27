#include "scenes/duel/RoomDressing.h"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/ShapeRenderer.h"
#include "scenes/duel/RoomProps.h"
#include "scenes/kit/CrowdKit.h"
#include "scenes/kit/PropKit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec3;

constexpr float kNightKey = 0.5f;
constexpr float kNightPaint = 0.7f;

struct TableLook {
  Color top, legs, mat, line;
};

struct RoomSet {
  std::string_view sceneName;
  void (*dress)(engine::Scene&, engine::GameObject&, RoomTime);
  TableLook table;
  CrowdLayout crowd;
};

// Behind the opponent and round the far end, the front row far enough back that the opponent's
// head stands clear against it; the camera stands behind the player's right, so that side keeps
// its spectators further back, out of the view's way.
constexpr CrowdRow kGymRows[] = {
    {2.8f, -80, 25, 7}, {3.6f, -24, 22, 5, 0.2f}, {4.15f, -22, 20, 4, 0.5f}, {4.7f, -20, 18, 4, 0.8f}};
constexpr CrowdRow kTavernRows[] = {
    {2.4f, -85, 25, 8}, {3.1f, -60, 35, 7}, {3.7f, -75, -40, 3}, {3.6f, 35, 50, 2}};
constexpr CrowdRow kRooftopRows[] = {{2.8f, -85, 25, 8}, {3.6f, -60, 38, 7}, {4.4f, -35, 30, 5}};

// clang-format off
const std::array kSets = {
    RoomSet{"GamePlay", dressGymHall,
            {{0.78f, 0.55f, 0.3f, 1}, {0.3f, 0.3f, 0.32f, 1}, {0.16f, 0.34f, 0.78f, 1}, {0.95f, 0.95f, 0.92f, 1}},
            {kGymRows, {-1.75f, 0, 0.1f}}},
    RoomSet{"GamePlayTavern", dressTavern,
            {{0.4f, 0.24f, 0.12f, 1}, {0.26f, 0.15f, 0.08f, 1}, {0.6f, 0.1f, 0.1f, 1}, {0.96f, 0.9f, 0.75f, 1}},
            {kTavernRows, {-1.45f, 0, 0.1f}}},
    RoomSet{"GamePlayRooftop", dressRooftop,
            {{0.2f, 0.45f, 0.55f, 1}, {0.2f, 0.2f, 0.22f, 1}, {0.12f, 0.12f, 0.14f, 1}, {0.95f, 0.8f, 0.15f, 1}},
            {kRooftopRows, {-1.95f, 0, 0.1f}}},
};
// clang-format on

const RoomSet& setFor(std::string_view sceneName) {
  for (const RoomSet& set : kSets) {
    if (set.sceneName == sceneName) return set;
  }
  throw std::out_of_range("SCENES: no dressing for the duel room \"" + std::string(sceneName) + "\"");
}

// The table's one box becomes a top on four legs under a mat with the line painted across its
// middle, between the fighters' halves; the box's collider stays as it was.
void dressTable(engine::GameObject& table, Vec3 t, const TableLook& look) {
  auto& shapes = *table.getComponent<engine::ShapeRenderer>();
  shapes.shapes.clear();
  auto box = [&](Vec3 at, Vec3 size, Color c) {
    shapes.add({engine::ShapeKind::Box, at, size, engine::Quat::identity(), c});
  };
  const float top = t.y, slab = 0.07f;
  box({0, top - slab / 2, 0}, {2 * t.x, slab, 2 * t.z}, look.top);
  box({0, top - slab - 0.05f, 0}, {2 * t.x - 0.16f, 0.1f, 2 * t.z - 0.08f},
      shaded(look.top, 0.7f));  // the apron
  const float legHeight = 2 * t.y - slab;
  for (float x : {-1.0f, 1.0f}) {
    for (float z : {-1.0f, 1.0f}) {
      box({x * (t.x - 0.1f), -t.y + legHeight / 2, z * (t.z - 0.07f)}, {0.08f, legHeight, 0.08f}, look.legs);
    }
  }
  box({0, top + 0.005f, 0}, {2 * t.x - 0.12f, 0.01f, 2 * t.z - 0.06f}, look.mat);
  box({0, top + 0.011f, 0}, {2 * t.x - 0.12f, 0.004f, 0.035f}, look.line);
  for (float x : {-1.0f, 1.0f})
    box({x * (t.x - 0.2f), top + 0.011f, 0}, {0.035f, 0.004f, 2 * t.z - 0.16f}, look.line);
}

// By night the room's own lamp is all that burns overhead, and it burns lower; its floor and walls,
// lit by no window, take a darker paint than the light alone gives them.
void darkenForTheNight(engine::Scene& scene) {
  if (engine::GameObject* key = scene.find("KeyLight"))
    key->getComponent<engine::Light>()->intensity *= kNightKey;
  engine::GameObject* room = scene.find("Room");
  if (!room) return;
  for (engine::Transform* part : room->transform().children()) {
    auto* shapes = part->gameObject().getComponent<engine::ShapeRenderer>();
    if (!shapes) continue;
    for (engine::Shape& shape : shapes->shapes) shape.color = shaded(shape.color, kNightPaint);
  }
}

}  // namespace

void dressDuelRoom(engine::Scene& scene, std::string_view sceneName, engine::GameObject& table,
                   Vec3 tableHalfExtents, bool night, GamePlay_Script& match) {
  const RoomSet& set = setFor(sceneName);
  engine::GameObject& root = scene.createObject("Dressing");
  engine::GameObject& props = scene.createObject("Props", &root);
  set.dress(scene, props, {.night = night});
  if (night) darkenForTheNight(scene);
  dressTable(table, tableHalfExtents, set.table);
  buildCrowd(scene, root, set.crowd, match, props);
}

}  // namespace scenes
