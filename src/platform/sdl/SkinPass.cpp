#include "platform/sdl/SkinPass.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace platform::sdl {
namespace {

// Both programs blend and light a vertex by the same lines; they differ only in where a body's
// joints, palette and lights come from.
const char* const kSkinMain = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aSlot;
layout(location = 3) in uvec4 aJoints;
layout(location = 4) in vec4 aWeights;
out vec4 vColor;
void main() {
  mat4 skin = aWeights.x * joint(aJoints.x) + aWeights.y * joint(aJoints.y) +
              aWeights.z * joint(aJoints.z) + aWeights.w * joint(aJoints.w);
  vec4 world = skin * vec4(aPosition, 1.0);
  // The stretch of a fighter's build is mild: the skin's own 3x3 keeps normals near enough square.
  vec3 n = normalize(mat3(skin) * aNormal);
  vColor = shaded(world.xyz, n, vec4(paint(int(aSlot)), 1.0), bodyLights());
  gl_Position = uViewProjection * world;
}
)";

// A fighter: one body a call, from uniforms.
const char* const kFighterBody = R"(
uniform mat4 uJoints[kMaxJoints];
uniform vec3 uPalette[kSlots];
uniform uvec2 uLights;  // the lights that reach this body, 4 bits each; how many
mat4 joint(uint j) { return uJoints[j]; }
vec3 paint(int slot) { return uPalette[slot]; }
uvec2 bodyLights() { return uLights; }
)";

// The crowd: a batch of a model's bodies in one call, each instance its row of the block
// (CrowdRows). A uniform block rather than a float texture: the software renderer reads a uniform
// by index for much less than a texel fetch costs it, and a vertex reads twelve rows.
const char* const kCrowdBody = R"(
layout(std140) uniform Bodies { vec4 uBodies[kBatchBodies * kBodyVectors]; };
vec4 row(int at) { return uBodies[gl_InstanceID * kBodyVectors + at]; }
mat4 joint(uint j) {
  int at = int(j) * kJointVectors;
  vec4 x = row(at), y = row(at + 1), z = row(at + 2);
  return mat4(x.x, y.x, z.x, 0.0, x.y, y.y, z.y, 0.0, x.z, y.z, z.z, 0.0, x.w, y.w, z.w, 1.0);
}
vec3 paint(int slot) { return row(kPaletteVector + slot).rgb; }
uvec2 bodyLights() {
  vec4 l = row(kLightsVector);
  return uvec2(uint(l.x) | (uint(l.y) << 16u), uint(l.z));
}
)";

std::string constant(const char* name, std::size_t value) {
  return "\nconst int " + std::string(name) + " = " + std::to_string(value) + ";";
}

std::string skinShader(const std::string& body) {
  return sceneVertexPrelude() + constant("kMaxJoints", engine::SkinnedModel::kMaxJoints) +
         constant("kSlots", engine::SkinnedModel::kSlots) + body + kSkinMain;
}

std::string crowdBody(std::size_t batchBodies) {
  return constant("kJointVectors", kJointVectors) + constant("kPaletteVector", kPaletteVector) +
         constant("kLightsVector", kLightsVector) + constant("kBodyVectors", kBodyVectors) +
         constant("kBatchBodies", batchBodies) + kCrowdBody;
}

const void* at(std::size_t offset) { return reinterpret_cast<const void*>(offset); }

constexpr std::size_t kBodyBytes = kBodyFloats * sizeof(float);
constexpr GLuint kBodiesBinding = 0;

// As many bodies as the driver's largest uniform block holds (at least 16 KiB anywhere: nine), but
// no more than a room's crowd needs: each batch's range is bound a whole block long, so the buffer
// keeps that much room past its last batch.
std::size_t batchBodies() {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &largest);
  constexpr std::size_t kEnough = 32;
  return std::clamp<std::size_t>(static_cast<std::size_t>(std::max(largest, 16384)) / kBodyBytes, 1, kEnough);
}

GLint uniformBufferAlignment() {
  GLint alignment = 256;
  glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
  return std::max(alignment, 1);
}

}  // namespace

SkinPass::SkinPass()
    : program_("skinned", skinShader(kFighterBody).c_str(), kSceneFragmentShader),
      shading_(program_),
      joints_(program_.uniform("uJoints")),
      palette_(program_.uniform("uPalette")),
      lights_(program_.uniform("uLights")),
      batchBodies_(batchBodies()),
      crowdProgram_("skinned crowd", skinShader(crowdBody(batchBodies_)).c_str(), kSceneFragmentShader),
      crowdShading_(crowdProgram_),
      alignment_(uniformBufferAlignment()) {
  crowdProgram_.bindBlock("Bodies", kBodiesBinding);
  glGenBuffers(1, &bodies_);
}

SkinPass::~SkinPass() {
  for (auto& [model, mesh] : meshes_) release(mesh);
  glDeleteBuffers(1, &bodies_);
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
                    std::span<const LightDraw> lights, float pixelsPerMetre) {
  glFrontFace(viewMirrors ? GL_CW : GL_CCW);
  crowd_.clear();
  bool ready = false;
  for (const SkinDraw& skin : skins) {
    if (!skin.model) continue;
    const engine::Vec3 centre = view.transformPoint(skin.centre);
    if (!volume.mayShow(centre, skin.radius)) continue;
    const LightList reach = lightsReaching(skin.centre, skin.radius, lights);
    if (skin.crowd) {
      crowd_.add(skin, reach);
      continue;
    }
    if (!ready) {
      program_.use();
      shading_.set(viewProjection, eye, sky, lights, kFighterRim);
      ready = true;
    }
    const float depth = std::max(-centre.z, CameraView::kNear);
    const Mesh& mesh = meshFor(modelForSize(skin, skin.radius * pixelsPerMetre / depth));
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
  if (crowd_.rows()) drawCrowd(viewProjection, eye, sky, lights);
  glBindVertexArray(0);
}

void SkinPass::uploadCrowd() {
  crowd_.pack(batchBodies_);
  // Each batch's rows start where a range may be bound.
  offsets_.clear();
  GLintptr end = 0;
  for (const CrowdRows::Batch& batch : crowd_.batches()) {
    const GLintptr offset = (end + alignment_ - 1) / alignment_ * alignment_;
    offsets_.push_back(offset);
    end = offset + static_cast<GLintptr>(batch.count * kBodyBytes);
  }
  glBindBuffer(GL_UNIFORM_BUFFER, bodies_);
  // A range is bound a whole block long, also a short last batch's.
  const GLsizeiptr needed = offsets_.back() + static_cast<GLsizeiptr>(batchBodies_ * kBodyBytes);
  if (needed > bodiesBytes_) {
    bodiesBytes_ = std::max(needed, 2 * bodiesBytes_);
    glBufferData(GL_UNIFORM_BUFFER, bodiesBytes_, nullptr, GL_DYNAMIC_DRAW);
  }
  for (std::size_t b = 0; b < crowd_.batches().size(); ++b) {
    const CrowdRows::Batch& batch = crowd_.batches()[b];
    glBufferSubData(GL_UNIFORM_BUFFER, offsets_[b], static_cast<GLsizeiptr>(batch.count * kBodyBytes),
                    crowd_.floats().data() + batch.firstRow * kBodyFloats);
  }
  glBindBuffer(GL_UNIFORM_BUFFER, 0);
}

void SkinPass::drawCrowd(const Mat4& viewProjection, engine::Vec3 eye, engine::Color sky,
                         std::span<const LightDraw> lights) {
  // Every batch uploaded before the first draw reads any.
  uploadCrowd();
  crowdProgram_.use();
  crowdShading_.set(viewProjection, eye, sky, lights, kFighterRim);
  const auto blockBytes = static_cast<GLsizeiptr>(batchBodies_ * kBodyBytes);
  for (std::size_t b = 0; b < crowd_.batches().size(); ++b) {
    const CrowdRows::Batch& batch = crowd_.batches()[b];
    const Mesh& mesh = meshFor(*batch.model);
    glBindBufferRange(GL_UNIFORM_BUFFER, kBodiesBinding, bodies_, offsets_[b], blockBytes);
    glBindVertexArray(mesh.vertexArray);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(batch.count));
  }
}

}  // namespace platform::sdl
