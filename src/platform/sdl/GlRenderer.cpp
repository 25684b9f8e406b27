#include "platform/sdl/GlRenderer.h"

#include <algorithm>

#include "platform/sdl/Camera.h"

namespace platform::sdl {
namespace {

const char* const kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform mat4 uModel;
out vec3 vWorld;
out vec3 vNormal;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = transpose(inverse(mat3(uModel))) * aNormal;
  gl_Position = uViewProjection * world;
}
)";

// A light's w says its kind: 0 for a direction the light travels, 1 for a point that shines.
const char* const kFragmentShader = R"(#version 300 es
precision mediump float;
const int kMaxLights = 4;
uniform vec4 uColor;
uniform int uLightCount;
uniform vec4 uLightPosition[kMaxLights];
uniform vec3 uLightColor[kMaxLights];
uniform float uLightRange[kMaxLights];
in vec3 vWorld;
in vec3 vNormal;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  vec3 lit = vec3(0.38) + 0.12 * n.y;  // a little more from the sky than from the floor
  for (int i = 0; i < uLightCount; ++i) {
    vec3 toLight = -uLightPosition[i].xyz;
    float reach = 1.0;
    if (uLightPosition[i].w > 0.5) {
      toLight = uLightPosition[i].xyz - vWorld;
      reach = clamp(1.0 - length(toLight) / max(uLightRange[i], 0.001), 0.25, 1.0);
    }
    lit += uLightColor[i] * reach * max(dot(n, normalize(toLight)), 0.0);
  }
  fragColor = vec4(uColor.rgb * lit, uColor.a);
}
)";

}  // namespace

GlRenderer::GlRenderer()
    : program_("scene", kVertexShader, kFragmentShader),
      viewProjection_(program_.uniform("uViewProjection")),
      model_(program_.uniform("uModel")),
      color_(program_.uniform("uColor")),
      lightCount_(program_.uniform("uLightCount")),
      lightPosition_(program_.uniform("uLightPosition")),
      lightColor_(program_.uniform("uLightColor")),
      lightRange_(program_.uniform("uLightRange")) {
  for (int kind = 0; kind < static_cast<int>(MeshKind::Count); ++kind) upload(static_cast<MeshKind>(kind));
}

GlRenderer::~GlRenderer() {
  for (const GpuMesh& mesh : meshes_) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
  }
}

void GlRenderer::upload(MeshKind kind) {
  const MeshData data = makeMesh(kind);
  GpuMesh& mesh = meshes_[static_cast<std::size_t>(kind)];
  glGenVertexArrays(1, &mesh.vertexArray);
  glBindVertexArray(mesh.vertexArray);
  glGenBuffers(1, &mesh.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)),
               data.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &mesh.indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
               data.indices.data(), GL_STATIC_DRAW);
  constexpr GLsizei kStride = 6 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  mesh.indexCount = static_cast<GLsizei>(data.indices.size());
}

void GlRenderer::setLights() {
  float positions[kMaxLights * 4] = {};
  float colors[kMaxLights * 3] = {};
  float ranges[kMaxLights] = {};
  for (std::size_t i = 0; i < lights_.size(); ++i) {
    const LightDraw& l = lights_[i];
    const engine::Vec3 p = l.directional ? l.direction : l.position;
    const float place[4] = {p.x, p.y, p.z, l.directional ? 0.0f : 1.0f};
    std::copy(place, place + 4, positions + i * 4);
    colors[i * 3] = l.color.x;
    colors[i * 3 + 1] = l.color.y;
    colors[i * 3 + 2] = l.color.z;
    ranges[i] = l.range;
  }
  const auto count = static_cast<GLsizei>(lights_.size());
  glUniform1i(lightCount_, count);
  glUniform4fv(lightPosition_, count, positions);
  glUniform3fv(lightColor_, count, colors);
  glUniform1fv(lightRange_, count, ranges);
}

void GlRenderer::draw(const engine::Scene& scene, const Viewport& viewport, int drawableHeight) {
  solids_.clear();
  lights_.clear();
  collectSolids(scene, solids_);
  collectLights(scene, kMaxLights, lights_);
  if (solids_.empty()) return;

  glViewport(viewport.x, drawableHeight - viewport.y - viewport.height, viewport.width, viewport.height);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);  // the view flips handedness: winding is no guide to facing
  glDisable(GL_BLEND);
  program_.use();
  const CameraView camera = sceneCamera(scene);
  const float aspect = static_cast<float>(viewport.width) / static_cast<float>(viewport.height);
  const Mat4 viewProjection = camera.projection(aspect) * camera.view();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m);
  setLights();
  for (const SolidDraw& solid : solids_) {
    const GpuMesh& mesh = meshes_[static_cast<std::size_t>(solid.mesh)];
    glUniformMatrix4fv(model_, 1, GL_FALSE, solid.model.m);
    glUniform4f(color_, solid.color.r, solid.color.g, solid.color.b, solid.color.a);
    glBindVertexArray(mesh.vertexArray);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
  }
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace platform::sdl
