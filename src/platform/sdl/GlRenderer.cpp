#include "platform/sdl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/Scene.h"
#include "platform/sdl/Camera.h"

namespace platform::sdl {
namespace {

// Each placement is lit per vertex (SceneShading) by the lights its list names.
const char* const kShapeMain = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
layout(location = 10) in uvec2 aLights;  // the lights that reach this shape, 4 bits each; how many
out vec4 vColor;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 n = normalize(aNormalMatrix * aNormal);
  vColor = shaded(world.xyz, n, aColor, aLights);
  gl_Position = uViewProjection * world;
}
)";

float det3(const Mat4& m) {
  return m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
         m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
         m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
}

// The inverse transpose of the model's 3x3 part, which keeps normals square to a stretched
// surface; column-major. A flat (degenerate) shape keeps its cofactors: it shows no area anyway.
void normalMatrix(const Mat4& m, float out[9]) {
  const auto a = [&m](int r, int c) { return m.at(r % 3, c % 3); };
  const float det = det3(m);
  const float scale = std::fabs(det) > 1e-12f ? 1.0f / det : 1.0f;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const float cofactor =
          a(row + 1, column + 1) * a(row + 2, column + 2) - a(row + 1, column + 2) * a(row + 2, column + 1);
      out[column * 3 + row] = cofactor * scale;
    }
  }
}

// An instance is 30 floats: model 16, normal matrix 9, colour 4, depth 1 (not read by GL); then
// two unsigned integers: the list of its lights and their count.
constexpr std::size_t kInstanceFloats = 16 + 9 + 4 + 1;
constexpr std::size_t kInstanceBytes = sizeof(float) * kInstanceFloats + 2 * sizeof(std::uint32_t);

void instanceAttributes() {
  constexpr auto kStride = static_cast<GLsizei>(kInstanceBytes);
  const auto at = [](std::size_t floats) { return reinterpret_cast<const void*>(floats * sizeof(float)); };
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(2 + column);
    glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, kStride, at(std::size_t{column} * 4));
    glVertexAttribDivisor(2 + column, 1);
  }
  for (GLuint column = 0; column < 3; ++column) {
    glEnableVertexAttribArray(6 + column);
    glVertexAttribPointer(6 + column, 3, GL_FLOAT, GL_FALSE, kStride, at(16 + std::size_t{column} * 3));
    glVertexAttribDivisor(6 + column, 1);
  }
  glEnableVertexAttribArray(9);
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, kStride, at(25));
  glVertexAttribDivisor(9, 1);
  glEnableVertexAttribArray(10);
  glVertexAttribIPointer(10, 2, GL_UNSIGNED_INT, kStride, at(kInstanceFloats));
  glVertexAttribDivisor(10, 1);
}

}  // namespace

GlRenderer::GlRenderer()
    : program_("scene", (sceneVertexPrelude() + kShapeMain).c_str(), kSceneFragmentShader),
      shading_(program_) {}

GlRenderer::~GlRenderer() {
  for (auto& [key, batch] : batches_) {
    glDeleteVertexArrays(1, &batch.vertexArray);
    const GLuint buffers[] = {batch.vertexBuffer, batch.indexBuffer, batch.instanceBuffer};
    glDeleteBuffers(3, buffers);
  }
}

GlRenderer::Batch& GlRenderer::batchFor(const BatchKey& key) {
  static_assert(sizeof(Instance) == kInstanceBytes, "instanceAttributes reads this layout");
  if (auto it = batches_.find(key); it != batches_.end()) return it->second;
  // A new mesh or box grid: built once, the first frame that shows it.
  Batch& batch = batches_[key];
  batch.mirrored = key.mirrored;
  const MeshData data =
      key.mesh == MeshKind::Box ? makeBox(key.cells, key.faces) : makeMesh(key.mesh, key.detail);
  glGenVertexArrays(1, &batch.vertexArray);
  glBindVertexArray(batch.vertexArray);
  glGenBuffers(1, &batch.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, batch.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)),
               data.vertices.data(), GL_STATIC_DRAW);
  constexpr GLsizei kStride = 6 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(3 * sizeof(float)));
  glGenBuffers(1, &batch.indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
               data.indices.data(), GL_STATIC_DRAW);
  batch.indexCount = static_cast<GLsizei>(data.indices.size());
  glGenBuffers(1, &batch.instanceBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, batch.instanceBuffer);
  instanceAttributes();
  glBindVertexArray(0);
  return batch;
}

void GlRenderer::place(const SolidDraw& solid, const Mat4& view, bool viewMirrors) {
  const Mat4& m = solid.model;
  // GL's view looks down -z. The unit mesh fits a sphere of radius sqrt(3)/2 before the model.
  const engine::Vec3 middle = m.column(3);
  const engine::Vec3 centre = view.transformPoint(middle);
  float longest = 0.0f;
  for (int axis = 0; axis < 3; ++axis) longest = std::max(longest, engine::length(m.column(axis)));
  const float radius = longest * 0.8660254f;
  if (!volume_.mayShow(centre, radius)) return;  // the software renderer would shade it for nothing

  const LightList reach = lightsReaching(middle, radius, lights_);

  const bool mirrored = (det3(m) < 0.0f) != viewMirrors;
  Batch& batch = batchFor(keyFor(solid, view, mirrored, reach.pointLit));
  if (batch.instances.empty()) {
    batch.farthest = -1e30f;
    order_.push_back(&batch);
  }
  Instance& instance = batch.instances.emplace_back();
  std::copy(m.m, m.m + 16, instance.model);
  normalMatrix(m, instance.normalMatrix);
  const engine::Color& c = solid.color;
  const float color[4] = {c.r, c.g, c.b, c.a};
  std::copy(color, color + 4, instance.color);
  instance.depth = -centre.z;
  batch.farthest = std::max(batch.farthest, instance.depth + radius);
  instance.lightList = reach.list;
  instance.lightCount = reach.count;
}

GlRenderer::BatchKey GlRenderer::keyFor(const SolidDraw& solid, const Mat4& view, bool mirrored,
                                        bool pointLit) const {
  const Mat4& m = solid.model;
  BatchKey key{.mesh = solid.mesh, .mirrored = mirrored};
  if (solid.mesh == MeshKind::Box) {
    // A box's fine grid is for a point light's pool; under the sun alone a face is lit evenly and
    // only the fog, which is worked out per vertex too, wants vertices along it.
    key.cells = pointLit ? boxCells(m) : fogCells(m);
    // A plain box is shared by hundreds of placements; a grid is worth building per view.
    if (key.cells != BoxCells{1, 1, 1}) key.faces = facesTowards(m, eye_);
    return key;
  }
  const auto side = [&m](int axis) { return engine::length(m.column(axis)); };
  // Round across x and z; a ball may be stretched along y too. A capsule's parts share the across.
  const float across = std::max({side(0), side(2), solid.mesh == MeshKind::Sphere ? side(1) : 0.0f});
  const float depth = -view.transformPoint(solid.shapeCentre).z;
  if (depth > CameraView::kNear) key.detail = roundDetail(across * 0.5f * pixelsPerMetre_ / depth);
  return key;
}

void GlRenderer::draw(const engine::Scene& scene, const Viewport& viewport, int drawableHeight,
                      engine::Vec3 nudge) {
  solids_.clear();
  collectSolids(scene, solids_);
  collectSkins(scene, skins_);
  if (solids_.empty() && skins_.empty()) return;

  CameraView camera = sceneCamera(scene);
  const engine::Vec3 right = engine::normalized(engine::cross(camera.forward, camera.up));
  camera.eye = camera.eye + right * nudge.x + camera.up * nudge.y + camera.forward * nudge.z;
  collectLights(scene, camera.eye, camera.forward, kMaxLights, lights_);
  collectShadows(scene, shadows_);
  drawLists(camera, scene.sky, viewport, drawableHeight);
}

void GlRenderer::draw(std::span<const SolidDraw> solids, std::span<const SkinDraw> skins,
                      std::span<const LightDraw> lights, std::span<const ShadowDraw> shadows,
                      const CameraView& camera, engine::Color sky, const Viewport& viewport,
                      int drawableHeight) {
  solids_.assign(solids.begin(), solids.end());
  skins_.assign(skins.begin(), skins.end());
  if (solids_.empty() && skins_.empty()) return;
  lights_.assign(lights.begin(), lights.end());
  chooseLights(lights_, camera.eye, camera.forward, kMaxLights);
  shadows_.assign(shadows.begin(), shadows.end());
  drawLists(camera, sky, viewport, drawableHeight);
}

void GlRenderer::drawLists(const CameraView& designed, engine::Color sky, const Viewport& viewport,
                           int drawableHeight) {
  const float aspect = static_cast<float>(viewport.width) / static_cast<float>(viewport.height);
  const CameraView camera = designed.framedFor(aspect);
  const Mat4 view = camera.view();
  const Mat4 viewProjection = camera.projection(aspect) * view;
  volume_ = ViewVolume::of(camera, aspect);
  eye_ = camera.eye;
  pixelsPerMetre_ =
      static_cast<float>(viewport.height) / 2.0f / std::tan(camera.fovY * engine::kDegToRad / 2.0f);
  for (Batch* batch : order_) batch->instances.clear();
  order_.clear();
  const bool viewMirrors = det3(view) < 0.0f;
  for (const SolidDraw& solid : solids_) place(solid, view, viewMirrors);
  // Nearest first, so that what stands in front hides what is behind before it is shaded: the
  // fighters, then the table, then the room around them.
  for (Batch* batch : order_) {
    std::sort(batch->instances.begin(), batch->instances.end(),
              [](const Instance& a, const Instance& b) { return a.depth < b.depth; });
  }
  std::sort(order_.begin(), order_.end(),
            [](const Batch* a, const Batch* b) { return a->farthest < b->farthest; });

  glViewport(viewport.x, drawableHeight - viewport.y - viewport.height, viewport.width, viewport.height);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  // The fighters stand nearest: drawn first, they hide what is behind them before it is shaded.
  skinPass_.draw(skins_, view, viewProjection, volume_, viewMirrors, camera.eye, sky, lights_,
                 pixelsPerMetre_);
  // A software renderer's threads fill the bodies' pixels while this thread shades the props.
  glFlush();
  program_.use();
  shading_.set(viewProjection, camera.eye, sky, lights_, kSceneryRim);
  for (const Batch* batch : order_) {
    // The meshes wind counter-clockwise seen from outside; a mirroring view or model turns that
    // round on the screen.
    glFrontFace(batch->mirrored ? GL_CW : GL_CCW);
    glBindVertexArray(batch->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, batch->instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch->instances.size() * sizeof(Instance)),
                 batch->instances.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, batch->indexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(batch->instances.size()));
  }
  glBindVertexArray(0);
  glFrontFace(GL_CCW);
  // On what the solids left in the depth buffer: a shadow hides under a fighter's foot.
  shadowPass_.draw(shadows_, viewProjection);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace platform::sdl
