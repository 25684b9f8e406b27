#pragma once
// What the 3D pass draws this frame, gathered from the scene without touching GL: one entry per
// unit mesh placed in the world, and the lights that shine on them.

#include <vector>

#include "engine/Math.h"
#include "engine/ShapeRenderer.h"
#include "platform/sdl/Mat4.h"
#include "platform/sdl/Meshes.h"

namespace engine {
class Scene;
}

namespace platform::sdl {

struct SolidDraw {
  MeshKind mesh = MeshKind::Box;
  Mat4 model;
  engine::Color color;
};

struct LightDraw {
  bool directional = false;
  engine::Vec3 position;   // point lights
  engine::Vec3 direction;  // directional: the way the light travels
  engine::Vec3 color;      // premultiplied by the intensity
  float range = 10.0f;
};

// A shape in the space `objectModel` places: a capsule becomes a tube and a dome on each end.
void appendShape(const Mat4& objectModel, const engine::Shape& shape, std::vector<SolidDraw>& out);

// Every active object's shapes. Static scenery colliders (no body, no shapes of their own) are
// drawn as plain blocks too, so a room without painted shapes still shows its floor and table.
void collectSolids(const engine::Scene& scene, std::vector<SolidDraw>& out);

// The scene's enabled lights, at most `limit`; a single key light when it has none.
void collectLights(const engine::Scene& scene, std::size_t limit, std::vector<LightDraw>& out);

}  // namespace platform::sdl
