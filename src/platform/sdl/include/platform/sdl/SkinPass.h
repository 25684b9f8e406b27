#pragma once
// The skinned bodies of the 3D pass: each body's mesh is uploaded once, the first frame that shows
// it, and drawn with one call, its joint matrices and palette in uniforms; the vertex shader
// blends up to four joints per vertex and lights the result as the shapes are lit. Needs a current
// GL ES 3 context for its whole life.

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <span>

#include "engine/SkinnedModel.h"
#include "platform/sdl/Camera.h"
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
  void draw(std::span<const SkinDraw> skins, const Mat4& view, const Mat4& viewProjection,
            const ViewVolume& volume, bool viewMirrors, engine::Vec3 eye, engine::Color sky,
            std::span<const LightDraw> lights);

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

  GlProgram program_;
  ShadingUniforms shading_;
  GLint joints_, palette_, lights_;
  std::map<const engine::SkinnedModel*, Mesh> meshes_;
};

}  // namespace platform::sdl
