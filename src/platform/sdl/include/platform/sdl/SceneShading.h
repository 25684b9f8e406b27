#pragma once
// What the 3D pass's two programs share: light per vertex and the fog (their GLSL), the uniforms
// that feed them, and which of a frame's lights reach a thing.

#include <GLES3/gl3.h>

#include <cstdint>
#include <span>
#include <string>

#include "engine/Math.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/Mat4.h"

namespace platform::sdl {

inline constexpr std::size_t kMaxSceneLights = 8;  // a thing's list holds 4 bits per light

// The rim's colour, and its strength on the fighters and on everything else: it is there to set
// the fighters off the room, so the room takes a trace of it only.
inline constexpr engine::Vec3 kRimColour{0.85f, 0.9f, 1.0f};
inline constexpr float kFighterRim = 0.55f;
inline constexpr float kSceneryRim = 0.08f;

// "#version 300 es", the constants, the shared uniforms and `vec4 shaded(vec3 world, vec3 n,
// vec4 albedo, uvec2 lights)`: the colour a vertex takes, lit by the light rig (docs/art.md): a
// hemisphere fill, the listed lights as keys, a rim; then through the filmic curve, and fogged.
// A vertex shader's own inputs and main() follow it.
std::string sceneVertexPrelude();
// Passes the vertex's colour on: the pixel stage does nothing else.
extern const char* const kSceneFragmentShader;

class ShadingUniforms {
 public:
  explicit ShadingUniforms(const GlProgram& program);
  // The program must be in use.
  void set(const Mat4& viewProjection, engine::Vec3 eye, engine::Color sky, std::span<const LightDraw> lights,
           float rim) const;

 private:
  GLint viewProjection_, lightPosition_, lightColor_, lightStrength_, eye_, fog_, fillSky_, fillGround_, rim_;
};

// The lights of `lights` (indices, 4 bits each, first lowest) that can reach a sphere: every
// directional light, and the point lights within range of it.
struct LightList {
  std::uint32_t list = 0;
  std::uint32_t count = 0;
  bool pointLit = false;  // a point light among them
};
LightList lightsReaching(engine::Vec3 centre, float radius, std::span<const LightDraw> lights);

}  // namespace platform::sdl
