#include "platform/sdl/SceneShading.h"

#include <algorithm>

#include "platform/sdl/Camera.h"

namespace platform::sdl {
namespace {

// Light per vertex: the colour is all the pixel stage interpolates. A light's w says its kind:
// 0 for the direction towards a distant light, 1 for a point that shines; one loop serves both
// kinds without branching on them (a software renderer pays for both sides of a branch), over
// only the lights the thing's list names (the same for all its vertices). A point light's fall-off
// and its easing towards a ceiling are pointLightReach and pointLightStrength (DrawList.h); the
// constants come in from there.
const char* const kPreludeBody = R"(
uniform mat4 uViewProjection;
uniform vec4 uLightPosition[kMaxLights];
uniform vec3 uLightColor[kMaxLights];
uniform vec2 uLightStrength[kMaxLights];  // intensity, 1 / range (0 for a directional light)
uniform vec3 uEye;
uniform vec4 uFog;  // the sky's colour, and how far the fog starts
vec4 shaded(vec3 world, vec3 n, vec4 albedo, uvec2 lights) {
  vec3 lit = vec3(0.38) + 0.12 * n.y;  // a little more from the sky than from the floor
  const float room = kCeiling - kKnee;
  int count = int(lights.y);
  for (int k = 0; k < count; ++k) {
    int i = int((lights.x >> (4u * uint(k))) & 15u);
    vec4 light = uLightPosition[i];
    vec3 toLight = light.xyz - world * light.w;
    float squared = max(dot(toLight, toLight), 1e-8);
    float inverse = inversesqrt(squared);
    float x = squared * inverse * uLightStrength[i].y;
    float s = uLightStrength[i].x * max(1.0 - x, 0.25) * (1.0 - smoothstep(0.75, 1.0, x));
    float eased = s <= kKnee ? s : kCeiling - room * room / (s - kKnee + room);
    float strength = mix(uLightStrength[i].x, eased, light.w);
    lit += uLightColor[i] * (strength * max(dot(n, toLight) * inverse, 0.0));
  }
  // Far things fade into the sky before the view's far end cuts them off.
  float fog = smoothstep(uFog.w, kFogEnd, distance(world, uEye));
  return vec4(mix(albedo.rgb * lit, uFog.rgb, fog), albedo.a);
}
)";

// The fog thickens from kFogStart to kFogEnd metres from the eye: rooms stay clear of it.
constexpr float kFogStart = 0.55f * CameraView::kFar;
constexpr float kFogEnd = 0.97f * CameraView::kFar;

}  // namespace

std::string sceneVertexPrelude() {
  return "#version 300 es\nconst int kMaxLights = " + std::to_string(kMaxSceneLights) +
         ";\nconst float kKnee = " + std::to_string(kLightKnee) +
         ";\nconst float kCeiling = " + std::to_string(kLightCeiling) +
         ";\nconst float kFogEnd = " + std::to_string(kFogEnd) + ";" + kPreludeBody;
}

const char* const kSceneFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

ShadingUniforms::ShadingUniforms(const GlProgram& program)
    : viewProjection_(program.uniform("uViewProjection")),
      lightPosition_(program.uniform("uLightPosition")),
      lightColor_(program.uniform("uLightColor")),
      lightStrength_(program.uniform("uLightStrength")),
      eye_(program.uniform("uEye")),
      fog_(program.uniform("uFog")) {}

void ShadingUniforms::set(const Mat4& viewProjection, engine::Vec3 eye, engine::Color sky,
                          std::span<const LightDraw> lights) const {
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m);
  glUniform3f(eye_, eye.x, eye.y, eye.z);
  glUniform4f(fog_, sky.r, sky.g, sky.b, kFogStart);
  float positions[kMaxSceneLights * 4] = {};
  float colors[kMaxSceneLights * 3] = {};
  float strengths[kMaxSceneLights * 2] = {};
  const std::size_t count = std::min(lights.size(), kMaxSceneLights);
  for (std::size_t i = 0; i < count; ++i) {
    const LightDraw& l = lights[i];
    const engine::Vec3 p = l.directional ? -l.direction : l.position;
    const float place[4] = {p.x, p.y, p.z, l.directional ? 0.0f : 1.0f};
    std::copy(place, place + 4, positions + i * 4);
    colors[i * 3] = l.color.x;
    colors[i * 3 + 1] = l.color.y;
    colors[i * 3 + 2] = l.color.z;
    strengths[i * 2] = l.intensity;
    strengths[i * 2 + 1] = l.directional ? 0.0f : 1.0f / std::max(l.range, 0.001f);
  }
  const auto n = static_cast<GLsizei>(count);
  glUniform4fv(lightPosition_, n, positions);
  glUniform3fv(lightColor_, n, colors);
  glUniform2fv(lightStrength_, n, strengths);
}

LightList lightsReaching(engine::Vec3 centre, float radius, std::span<const LightDraw> lights) {
  // Each vertex pays for every light it is lit by, so a thing is lit only by the lights that can
  // reach it: a slap's sparks by the hands, not the whole room.
  LightList out;
  for (std::size_t i = 0; i < lights.size() && i < kMaxSceneLights; ++i) {
    const LightDraw& l = lights[i];
    if (!l.directional && engine::length(l.position - centre) >= l.range + radius) continue;
    out.pointLit = out.pointLit || !l.directional;
    out.list |= static_cast<std::uint32_t>(i) << (4 * out.count);
    ++out.count;
  }
  return out;
}

}  // namespace platform::sdl
