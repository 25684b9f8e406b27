#pragma once
// The gameplay scenes: one duel set-up (match controller, game-over flow, fighters, table,
// duel screen, dialogs, overlay, adverts) in three rooms that differ only by a row of a table.

#include <span>
#include <string_view>

#include "engine/Math.h"
#include "engine/SceneManager.h"

namespace scenes {

struct RoomStyle {
  std::string_view sceneName;
  engine::Vec3 floorHalfExtents;  // also places the walls
  float wallHeight;
  engine::Vec3 tableHalfExtents;
  engine::Color floorColor;
  engine::Color wallColor;
  engine::Color tableColor;
  engine::Color lightColor;
  float lightIntensity;
  engine::Vec3 lightPosition;
};

std::span<const RoomStyle> duelRooms();

engine::SceneBuild buildDuel(engine::Scene& scene, const RoomStyle& room);

}  // namespace scenes
