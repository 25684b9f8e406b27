#pragma once
// Props built from the renderer's own shapes: one object a prop, its pieces placed in its own space
// (x right, y up, z ahead of the prop), so a whole shelf of bottles is one object. Nothing here
// collides: props are only looked at, so the fighters' ragdolls and the duel never meet them.

#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/ShapeRenderer.h"

namespace scenes {

// A count as a distance: the n-th of a row of props.
constexpr float step(int n) { return static_cast<float>(n); }

// A number from 0 to 1 that only `seed` decides: a scenery's looks stay the same from run to run
// without touching the game's random draws.
float sceneryUnit(std::uint32_t seed);

class Prop {
 public:
  // At `at` under `parent`, turned `yaw` degrees about the vertical.
  Prop(engine::Scene& scene, engine::GameObject& parent, std::string name, engine::Vec3 at, float yaw = 0.0f);

  Prop& box(engine::Vec3 centre, engine::Vec3 size, engine::Color color, engine::Vec3 turn = {});
  Prop& ball(engine::Vec3 centre, engine::Vec3 size, engine::Color color);
  // A rounded post standing along y (or turned by `turn`, degrees), end to end `size.y`.
  Prop& post(engine::Vec3 centre, engine::Vec3 size, engine::Color color, engine::Vec3 turn = {});

 private:
  engine::GameObject* object_;
  engine::ShapeRenderer* shapes_;
};

// A lamp of a room's dressing: a point light at `at` under `parent`.
void roomLamp(engine::Scene& scene, engine::GameObject& parent, const char* name, engine::Vec3 at,
              engine::Color color, float intensity, float range);
// The sun or the moon through the windows or over the roof: a light from far away, shining along
// the forward axis of `turn` (degrees).
void roomSun(engine::Scene& scene, engine::GameObject& parent, engine::Vec3 turn, engine::Color color,
             float intensity);

}  // namespace scenes
