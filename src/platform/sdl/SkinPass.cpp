#include "platform/sdl/SkinPass.h"

#include <cstddef>
#include <string>

namespace platform::sdl {
namespace {

const char* const kSkinMain = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aSlot;
layout(location = 3) in uvec4 aJoints;
layout(location = 4) in vec4 aWeights;
uniform mat4 uJoints[kMaxJoints];
uniform vec3 uPalette[kSlots];
uniform uvec2 uLights;  // the lights that reach this body, 4 bits each; how many
out vec4 vColor;
void main() {
  mat4 skin = aWeights.x * uJoints[aJoints.x] + aWeights.y * uJoints[aJoints.y] +
              aWeights.z * uJoints[aJoints.z] + aWeights.w * uJoints[aJoints.w];
  vec4 world = skin * vec4(aPosition, 1.0);
  // The stretch of a fighter's build is mild: the skin's own 3x3 keeps normals near enough square.
  vec3 n = normalize(mat3(skin) * aNormal);
  vColor = shaded(world.xyz, n, vec4(uPalette[int(aSlot)], 1.0), uLights);
  gl_Position = uViewProjection * world;
}
)";

std::string skinShader() {
  return sceneVertexPrelude() + "const int kMaxJoints = " + std::to_string(engine::SkinnedModel::kMaxJoints) +
         ";\nconst int kSlots = " + std::to_string(engine::SkinnedModel::kSlots) + ";" + kSkinMain;
}

const void* at(std::size_t offset) { return reinterpret_cast<const void*>(offset); }

}  // namespace

SkinPass::SkinPass()
    : program_("skinned", skinShader().c_str(), kSceneFragmentShader),
      shading_(program_),
      joints_(program_.uniform("uJoints")),
      palette_(program_.uniform("uPalette")),
      lights_(program_.uniform("uLights")) {}

SkinPass::~SkinPass() {
  for (auto& [model, mesh] : meshes_) release(mesh);
}

void SkinPass::release(Mesh& mesh) {
  glDeleteVertexArrays(1, &mesh.vertexArray);
  const GLuint buffers[] = {mesh.vertexBuffer, mesh.indexBuffer};
  glDeleteBuffers(2, buffers);
}

const SkinPass::Mesh& SkinPass::meshFor(const std::shared_ptr<const engine::SkinnedModel>& model) {
  Mesh& mesh = meshes_[model.get()];
  if (mesh.vertexArray && !mesh.owner.expired()) return mesh;
  if (mesh.vertexArray) release(mesh);
  mesh.owner = model;
  using V = engine::SkinnedVertex;
  glGenVertexArrays(1, &mesh.vertexArray);
  glBindVertexArray(mesh.vertexArray);
  glGenBuffers(1, &mesh.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(model->vertices.size() * sizeof(V)),
               model->vertices.data(), GL_STATIC_DRAW);
  constexpr auto kStride = static_cast<GLsizei>(sizeof(V));
  for (GLuint a = 0; a < 5; ++a) glEnableVertexAttribArray(a);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, at(offsetof(V, position)));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, at(offsetof(V, normal)));
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, kStride, at(offsetof(V, slot)));
  glVertexAttribIPointer(3, 4, GL_UNSIGNED_BYTE, kStride, at(offsetof(V, joints)));
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, kStride, at(offsetof(V, weights)));
  glGenBuffers(1, &mesh.indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(model->indices.size() * sizeof(std::uint16_t)), model->indices.data(),
               GL_STATIC_DRAW);
  mesh.indexCount = static_cast<GLsizei>(model->indices.size());
  glBindVertexArray(0);
  return mesh;
}

void SkinPass::draw(std::span<const SkinDraw> skins, const Mat4& view, const Mat4& viewProjection,
                    const ViewVolume& volume, bool viewMirrors, engine::Vec3 eye, engine::Color sky,
                    std::span<const LightDraw> lights) {
  bool ready = false;
  for (const SkinDraw& skin : skins) {
    if (!skin.model || !volume.mayShow(view.transformPoint(skin.centre), skin.radius)) continue;
    if (!ready) {
      program_.use();
      shading_.set(viewProjection, eye, sky, lights, kFighterRim);
      glFrontFace(viewMirrors ? GL_CW : GL_CCW);
      ready = true;
    }
    const Mesh& mesh = meshFor(skin.model);
    const LightList reach = lightsReaching(skin.centre, skin.radius, lights);
    glUniform2ui(lights_, reach.list, reach.count);
    glUniformMatrix4fv(joints_, static_cast<GLsizei>(skin.model->joints.size()), GL_FALSE, skin.joints[0].m);
    float palette[engine::SkinnedModel::kSlots * 3];
    for (std::size_t i = 0; i < skin.palette.size(); ++i) {
      palette[i * 3] = skin.palette[i].r;
      palette[i * 3 + 1] = skin.palette[i].g;
      palette[i * 3 + 2] = skin.palette[i].b;
    }
    glUniform3fv(palette_, static_cast<GLsizei>(skin.palette.size()), palette);
    glBindVertexArray(mesh.vertexArray);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
  }
  glBindVertexArray(0);
}

}  // namespace platform::sdl
