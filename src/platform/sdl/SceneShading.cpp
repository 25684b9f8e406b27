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
uniform vec3 uFillSky;     // the fill from above: the sky or the room's ceiling
uniform vec3 uFillGround;  // and what the floor throws back from below
uniform vec4 uRim;         // the rim's colour and strength
// A filmic shoulder: up to kKneeTone a colour stays as painted and lit, above it the brightest
// channel bends towards white without reaching it, the others in proportion (hue and saturation
// kept), and what is far over white loses a little of its colour, as film does.
vec3 toneMapped(vec3 x) {
  float top = max(max(x.r, x.g), max(x.b, 1e-4));
  const float room = 1.0 - kKneeTone;
  float bent = top <= kKneeTone ? top : kKneeTone + room * (1.0 - exp((kKneeTone - top) / room));
  vec3 kept = x * (bent / top);
  return mix(kept, vec3(bent), clamp((top - 1.0) * 0.25, 0.0, 0.35));
}
vec4 shaded(vec3 world, vec3 n, vec4 albedo, uvec2 lights) {
  vec3 lit = mix(uFillGround, uFillSky, 0.5 + 0.5 * n.y);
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
    // Wrapped a little round the terminator: soft-shaded, no hard line where the light ends.
    float facing = (dot(n, toLight) * inverse + kWrap) / (1.0 + kWrap);
    lit += uLightColor[i] * (strength * max(facing, 0.0));
  }
  // The rim: surfaces turning away from the eye catch a light from behind, strongest on top, so
  // a silhouette stands off whatever is behind it.
  vec3 toEye = normalize(uEye - world);
  float edge = 1.0 - max(dot(n, toEye), 0.0);
  float rim = edge * edge * edge * clamp(0.6 + 0.4 * n.y, 0.0, 1.0);
  vec3 colour = toneMapped(albedo.rgb * lit + uRim.rgb * (uRim.a * rim));
  // Far things fade into the sky before the view's far end cuts them off.
  float fog = smoothstep(uFog.w, kFogEnd, distance(world, uEye));
  return vec4(mix(colour, uFog.rgb, fog), albedo.a);
}
)";

// The fog thickens from kFogStart to kFogEnd metres from the eye: rooms stay clear of it.
constexpr float kFogStart = 0.55f * CameraView::kFar;
constexpr float kFogEnd = 0.97f * CameraView::kFar;
// How far a light wraps round past the square to it, as a share of the full turn to the terminator.
constexpr float kWrap = 0.2f;
// Where the tone curve's shoulder starts: below it the scenes' colours come out as painted.
constexpr float kToneKnee = 0.7f;

// The hemisphere's two ends: mostly neutral, a fifth of the sky's own hue from above, a warm floor
// below. Bright enough that the darkest room keeps its shapes away from its lamps.
constexpr float kFillAbove = 0.50f;
constexpr float kFillBelow = 0.30f;
constexpr engine::Vec3 kFloorBounce{1.0f, 0.94f, 0.86f};

// A night sky (darker than the rooms' dusk) fills less, down to three quarters under a black one.
constexpr float kNightSkyLuma = 0.15f;
constexpr float kNightFill = 0.75f;

engine::Vec3 skyFill(engine::Color sky) {
  const float brightness = 0.2126f * sky.r + 0.7152f * sky.g + 0.0722f * sky.b;
  const float luma = std::max(brightness, 0.05f);
  const auto hue = [luma](float c) { return std::min(c / luma, 2.0f); };
  const float night = std::clamp(brightness / kNightSkyLuma, 0.0f, 1.0f);
  return engine::Vec3{0.8f + 0.2f * hue(sky.r), 0.8f + 0.2f * hue(sky.g), 0.8f + 0.2f * hue(sky.b)} *
         (kFillAbove * (kNightFill + (1.0f - kNightFill) * night));
}

}  // namespace

std::string sceneVertexPrelude() {
  return "#version 300 es\nconst int kMaxLights = " + std::to_string(kMaxSceneLights) +
         ";\nconst float kKnee = " + std::to_string(kLightKnee) +
         ";\nconst float kCeiling = " + std::to_string(kLightCeiling) +
         ";\nconst float kFogEnd = " + std::to_string(kFogEnd) +
         ";\nconst float kWrap = " + std::to_string(kWrap) +
         ";\nconst float kKneeTone = " + std::to_string(kToneKnee) + ";" + kPreludeBody;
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
      fog_(program.uniform("uFog")),
      fillSky_(program.uniform("uFillSky")),
      fillGround_(program.uniform("uFillGround")),
      rim_(program.uniform("uRim")) {}

void ShadingUniforms::set(const Mat4& viewProjection, engine::Vec3 eye, engine::Color sky,
                          std::span<const LightDraw> lights, float rim) const {
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m);
  glUniform3f(eye_, eye.x, eye.y, eye.z);
  glUniform4f(fog_, sky.r, sky.g, sky.b, kFogStart);
  const engine::Vec3 above = skyFill(sky);
  glUniform3f(fillSky_, above.x, above.y, above.z);
  glUniform3f(fillGround_, kFloorBounce.x * kFillBelow, kFloorBounce.y * kFillBelow,
              kFloorBounce.z * kFillBelow);
  glUniform4f(rim_, kRimColour.x, kRimColour.y, kRimColour.z, rim);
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
