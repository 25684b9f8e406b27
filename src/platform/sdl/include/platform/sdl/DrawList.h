#pragma once
// What the 3D pass draws this frame, gathered from the scene without touching GL: one entry per
// unit mesh placed in the world, one per skinned body with its joints posed, and the lights that
// shine on them.

#include <array>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/ShapeRenderer.h"
#include "engine/SkinnedModel.h"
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
  // The middle of the whole shape this mesh is part of: a capsule's tube and domes share it, so
  // they are cut to the same grain and their rims meet.
  engine::Vec3 shapeCentre;
};

// A skinned body: each joint's matrix takes the model's rest pose into the world as its bone
// stands now (the vertex shader blends up to four of them per vertex).
struct SkinDraw {
  std::shared_ptr<const engine::SkinnedModel> model;
  std::shared_ptr<const engine::SkinnedModel> farModel;  // engine::SkinnedMeshRenderer::farModel
  std::array<Mat4, engine::SkinnedModel::kMaxJoints> joints;
  std::array<engine::Color, engine::SkinnedModel::kSlots> palette;
  engine::Vec3 centre;  // the posed body lies within `radius` of it
  float radius = 1.0f;
  bool crowd = false;  // engine::SkinnedMeshRenderer::crowd
};

// Under this many pixels of the picture across its reach a body is drawn with its far model: on a
// software renderer the game thread sets up every triangle, and the full mesh's would be smaller
// than the pixels there (a duel's fighters in the half-size picture span about 180 to 240).
inline constexpr float kFarModelPixels = 300.0f;
// The model `skin` is drawn with when its reach spans `pixels` of the picture.
const std::shared_ptr<const engine::SkinnedModel>& modelForSize(const SkinDraw& skin, float pixels);

// A soft patch of shade on the ground (engine::ContactShadow), in the world.
struct ShadowDraw {
  engine::Vec3 centre;
  float turn = 0.0f;  // radians about the vertical
  float halfWidth = 0.2f, halfDepth = 0.2f, softness = 0.25f, darkness = 0.45f;
};

struct LightDraw {
  bool directional = false;
  engine::Vec3 position;   // point lights
  engine::Vec3 direction;  // directional: the way the light travels
  engine::Vec3 color;      // the light's own colour
  float intensity = 1.0f;
  float range = 10.0f;
};

// How much of a point light's intensity reaches `distance` away, 0 to 1: falling linearly, with
// a floor of a quarter over the last quarter of its range, and easing to nothing at the range
// itself. Within three quarters of the range it is the fall-off the rooms were lit with.
float pointLightReach(float distance, float range);
// What a point light adds, times its colour, for its intensity times its reach: the value itself
// up to kLightKnee, then easing towards kLightCeiling. An intense light (a flashing beacon at 50)
// tints what is near in its colour without washing it out to white.
inline constexpr float kLightKnee = 1.5f;
inline constexpr float kLightCeiling = 2.5f;
float pointLightStrength(float intensityTimesReach);

// A shape in the space `objectModel` places: a capsule becomes a tube and a dome on each end.
void appendShape(const Mat4& objectModel, const engine::Shape& shape, std::vector<SolidDraw>& out);

// Every active object's shapes. Static scenery colliders (no body, no shapes of their own) are
// drawn as plain blocks too, so a room without painted shapes still shows its floor and table.
void collectSolids(const engine::Scene& scene, std::vector<SolidDraw>& out);

// Every active object's skinned body, its joints posed: a joint bound to no bone stays at rest.
void collectSkins(const engine::Scene& scene, std::vector<SkinDraw>& out);

// Every active object's enabled contact shadow.
void collectShadows(const engine::Scene& scene, std::vector<ShadowDraw>& out);

// The lights that shine this frame, at most `limit` (the shader's): every directional light
// first (in scene order), then the point and spot lights (spots shine as points) that matter
// most to the view, the strongest where the view is (its eye and along its axis) first, and
// after them those nearest to reaching it. Lights that are off (disabled, intensity 0 or black)
// are left out, and so are point lights whose reach lies wholly behind the eye. A scene without
// any enabled light gets a single key light from above.
void collectLights(const engine::Scene& scene, engine::Vec3 eye, engine::Vec3 forward, std::size_t limit,
                   std::vector<LightDraw>& out);

// The choice collectLights makes, over lights already gathered: keeps at most `limit` of
// `lights`, in the order above.
void chooseLights(std::vector<LightDraw>& lights, engine::Vec3 eye, engine::Vec3 forward, std::size_t limit);

}  // namespace platform::sdl
