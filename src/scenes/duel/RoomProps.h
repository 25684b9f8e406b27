#pragma once
// The dressing of each duel room: what its level card promises, built from props (PropKit) under
// `props`, with the lights of its time of day. The table stands at the origin, the player at -z
// facing +z and the camera behind the player, so what matters most stands at +z and to the sides.

#include "engine/Scene.h"

namespace scenes {

struct RoomTime {
  bool night = false;
};

void dressGymHall(engine::Scene& scene, engine::GameObject& props, RoomTime time);
void dressTavern(engine::Scene& scene, engine::GameObject& props, RoomTime time);
void dressRooftop(engine::Scene& scene, engine::GameObject& props, RoomTime time);

}  // namespace scenes
