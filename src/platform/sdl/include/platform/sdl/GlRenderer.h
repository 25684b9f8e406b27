#pragma once
// The 3D pass: every shape and skinned body of the scene (the bodies through SkinPass), lit by its
// lights (SceneShading's rig), and the contact shadows on the ground (ShadowPass), seen from its
// camera. Needs a current GL ES 3 context for its
// whole life.
//
// Drawn to be cheap on a software renderer, where every pixel's shading is paid on the CPU:
// light is worked out per vertex (large boxes get a grid of vertices for it) and only for the
// lights that reach the shape, faces turned away are skipped (a gridded box's are not even built),
// round meshes are cut by their size on the picture, and each mesh is drawn once for all its
// placements (instanced), nearest first.

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "platform/sdl/Camera.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/Meshes.h"
#include "platform/sdl/SceneShading.h"
#include "platform/sdl/ShadowPass.h"
#include "platform/sdl/SkinPass.h"
#include "platform/sdl/Viewport.h"

namespace engine {
class Scene;
}

namespace platform::sdl {

class GlRenderer {
 public:
  static constexpr std::size_t kMaxLights = kMaxSceneLights;

  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws into `viewport` of a drawable `drawableHeight` pixels high (GL counts rows from below).
  // `nudge` moves the eye along the view's right, up and forward (a camera shake).
  void draw(const engine::Scene& scene, const Viewport& viewport, int drawableHeight,
            engine::Vec3 nudge = {});
  // A draw list kept from earlier (a replay): `solids` and `skins` lit by those of `lights` that
  // matter most to `camera`, with `shadows` on the ground and the fog in `sky`.
  void draw(std::span<const SolidDraw> solids, std::span<const SkinDraw> skins,
            std::span<const LightDraw> lights, std::span<const ShadowDraw> shadows, const CameraView& camera,
            engine::Color sky, const Viewport& viewport, int drawableHeight);

 private:
  // One placement of a mesh as the vertex shader reads it, and how far it is from the camera.
  struct Instance {
    float model[16];
    float normalMatrix[9];
    float color[4];
    float depth;               // of the centre along the view, for drawing nearest first
    std::uint32_t lightList;   // indices into this frame's lights, 4 bits each, first lowest
    std::uint32_t lightCount;  // how many of them
  };
  // What makes placements share a draw call: the mesh as built (a box's cells and faces, a round
  // mesh's grain), and whether their model mirrors the world (which turns their faces' winding
  // round).
  struct BatchKey {
    MeshKind mesh = MeshKind::Box;
    BoxCells cells{1, 1, 1};
    BoxFaces faces = kAllFaces;
    RoundDetail detail = RoundDetail::Fine;
    bool mirrored = false;
    // Spelt out: the browser build's C++ library has no <=> for the cells' std::array.
    friend bool operator<(const BatchKey& a, const BatchKey& b) {
      return std::tie(a.mesh, a.cells, a.faces, a.detail, a.mirrored) <
             std::tie(b.mesh, b.cells, b.faces, b.detail, b.mirrored);
    }
  };
  struct Batch {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint instanceBuffer = 0;
    GLsizei indexCount = 0;
    bool mirrored = false;
    float farthest = 0.0f;  // of its placements' far sides this frame
    std::vector<Instance> instances;
  };

  Batch& batchFor(const BatchKey& key);
  void place(const SolidDraw& solid, const Mat4& view, bool viewMirrors);
  BatchKey keyFor(const SolidDraw& solid, const Mat4& view, bool mirrored, bool pointLit) const;
  // solids_ lit by lights_, as `camera` sees them.
  void drawLists(const CameraView& designed, engine::Color sky, const Viewport& viewport, int drawableHeight);

  GlProgram program_;
  ShadingUniforms shading_;
  SkinPass skinPass_;
  ShadowPass shadowPass_;
  ViewVolume volume_;            // this frame's
  engine::Vec3 eye_;             // this frame's
  float pixelsPerMetre_ = 1.0f;  // on the picture, of a thing one metre in front of the eye
  std::map<BatchKey, Batch> batches_;
  std::vector<Batch*> order_;      // this frame's batches, nearest first
  std::vector<SolidDraw> solids_;  // kept between frames: no allocation once warm
  std::vector<SkinDraw> skins_;
  std::vector<LightDraw> lights_;
  std::vector<ShadowDraw> shadows_;
};

}  // namespace platform::sdl
