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

// "#version 300 es", the constants, the shared uniforms and `vec4 shaded(vec3 world, vec3 n,
// vec4 albedo, uvec2 lights)`: the colour a vertex takes, lit by the listed lights and fogged.
// A vertex shader's own inputs and main() follow it.
std::string sceneVertexPrelude();
// Passes the vertex's colour on: the pixel stage does nothing else.
extern const char* const kSceneFragmentShader;

class ShadingUniforms {
 public:
  explicit ShadingUniforms(const GlProgram& program);
  // The program must be in use.
  void set(const Mat4& viewProjection, engine::Vec3 eye, engine::Color sky,
           std::span<const LightDraw> lights) const;

 private:
  GLint viewProjection_, lightPosition_, lightColor_, lightStrength_, eye_, fog_;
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
