#pragma once
// The 3D pass: every shape of the scene, lit by its lights (diffuse plus ambient), seen from its
// camera. Needs a current GL ES 3 context for its whole life.

#include <GLES3/gl3.h>

#include <array>
#include <vector>

#include "platform/sdl/DrawList.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/Viewport.h"

namespace engine {
class Scene;
}

namespace platform::sdl {

class GlRenderer {
 public:
  static constexpr std::size_t kMaxLights = 4;

  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws into `viewport` of a drawable `drawableHeight` pixels high (GL counts rows from below).
  void draw(const engine::Scene& scene, const Viewport& viewport, int drawableHeight);

 private:
  struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
  };
  void upload(MeshKind kind);
  void setLights();

  GlProgram program_;
  std::array<GpuMesh, static_cast<std::size_t>(MeshKind::Count)> meshes_{};
  std::vector<SolidDraw> solids_;  // kept between frames: no allocation once warm
  std::vector<LightDraw> lights_;
  GLint viewProjection_, model_, color_, lightCount_, lightPosition_, lightColor_, lightRange_;
};

}  // namespace platform::sdl
