#pragma once
// The crowd round a duel: spectators dressed from the fighters' own kit (the same skinned bodies in
// their thin versions, each in a look of its own, marked as a crowd's so that the renderer draws
// each build's in one call), standing on bones with nothing on them (no animator, no physics),
// moved by one presentation::Crowd behaviour. A referee in black, cap and belt in white, keeps the table's
// end.

#include <span>

#include "engine/Math.h"
#include "engine/Scene.h"

class GamePlay_Script;

namespace scenes {

// A row of spectators along an arc round the table's centre (degrees from +z, clockwise seen
// from above, so +90 is +x), on a floor `height` up: the bleachers' benches.
struct CrowdRow {
  float radius;
  float fromDegrees, toDegrees;
  int count;
  float height = 0.0f;
};

struct CrowdLayout {
  std::span<const CrowdRow> rows;
  engine::Vec3 referee;  // faces the table's centre
};

// The spectators and the referee under a "Crowd" object under `parent`, and the behaviour that
// moves them, reading `match`. `props` is the room's dressing, for the behaviour to hold.
void buildCrowd(engine::Scene& scene, engine::GameObject& parent, const CrowdLayout& layout,
                GamePlay_Script& match, engine::GameObject& props);

}  // namespace scenes
