#pragma once
// What makes a duel room a place: its props, its table's top, legs and mat, the light of its time
// of day and the crowd round the table. Presentation only: nothing here collides, draws a random
// number or reaches the duel, and the scene is built without it when the effects are off.

#include <string_view>

#include "engine/Math.h"
#include "engine/Scene.h"

class GamePlay_Script;

namespace scenes {

// Dresses the room named `sceneName` (a name of duelRooms()) round its `table`, a solid box of
// `tableHalfExtents` standing on the floor; by night when `night`. An unknown room throws
// std::out_of_range naming it.
void dressDuelRoom(engine::Scene& scene, std::string_view sceneName, engine::GameObject& table,
                   engine::Vec3 tableHalfExtents, bool night, GamePlay_Script& match);

}  // namespace scenes
