#pragma once
// The skinned bodies of the 3D pass: each model's mesh is uploaded once, the first frame that shows
// it. A fighter is drawn with one call of its own, its joint matrices and palette in uniforms; the
// crowd's bodies (SkinDraw::crowd) with one instanced call per model (per batch, where one uniform
// block cannot hold them all), every body's joints, palette and lights in a uniform block that the
// vertex shader reads by instance (CrowdRows). Both blend up to four joints per vertex by the same
// lines and light the result as the shapes are lit, so a spectator looks the same either way.
// Needs a current GL ES 3 context for its whole life.

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/SkinnedModel.h"
#include "platform/sdl/Camera.h"
#include "platform/sdl/CrowdRows.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/SceneShading.h"

namespace platform::sdl {

class SkinPass {
 public:
  SkinPass();
  ~SkinPass();
  SkinPass(const SkinPass&) = delete;
  SkinPass& operator=(const SkinPass&) = delete;

  // Draws the bodies that may show in `volume` (view space); depth test and culling as the caller
  // set them. The meshes wind counter-clockwise seen from outside, which a mirroring view turns.
  // `pixelsPerMetre`: of the picture, a metre in front of the eye (it picks a body's model).
  void draw(std::span<const SkinDraw> skins, const Mat4& view, const Mat4& viewProjection,
            const ViewVolume& volume, bool viewMirrors, engine::Vec3 eye, engine::Color sky,
            std::span<const LightDraw> lights, float pixelsPerMetre);

 private:
  struct Mesh {
    std::weak_ptr<const engine::SkinnedModel> owner;  // a freed model's address may come again
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
  };
  const Mesh& meshFor(const std::shared_ptr<const engine::SkinnedModel>& model);
  static void release(Mesh& mesh);
  // crowd_'s rows, packed into bodies_ at offsets_.
  void uploadCrowd();
  // crowd_'s bodies, gathered by draw(); the meshes' winding set.
  void drawCrowd(const Mat4& viewProjection, engine::Vec3 eye, engine::Color sky,
                 std::span<const LightDraw> lights);

  GlProgram program_;
  ShadingUniforms shading_;
  GLint joints_, palette_, lights_;
  std::size_t batchBodies_;  // that one uniform block holds
  GlProgram crowdProgram_;
  ShadingUniforms crowdShading_;
  GLint alignment_;                // of a uniform buffer range's start
  GLuint bodies_ = 0;              // the crowd's uniform buffer, a row per body
  GLsizeiptr bodiesBytes_ = 0;     // that it has room for
  CrowdRows crowd_;                // kept between frames: no allocation once warm
  std::vector<GLintptr> offsets_;  // this frame's batches' in bodies_
  std::map<const engine::SkinnedModel*, Mesh> meshes_;
};

}  // namespace platform::sdl
