#pragma once
// Where the 3D pass looks from: the scene's "Main Camera" when it has one (looking along its +z),
// else a view of the table from behind the player's side, a little above head height.

#include "engine/Math.h"
#include "platform/sdl/Mat4.h"

namespace engine {
class Scene;
}

namespace platform::sdl {

struct CameraView {
  engine::Vec3 eye;
  engine::Vec3 forward;
  engine::Vec3 up = engine::Vec3::up();
  float fovY = 55.0f;  // degrees
  static constexpr float kNear = 0.05f;
  static constexpr float kFar = 100.0f;  // metres: the fog has closed by then

  Mat4 view() const { return Mat4::lookAlong(eye, forward, up); }
  Mat4 projection(float aspect) const { return Mat4::perspective(fovY, aspect, kNear, kFar); }
  // The same view for a picture of that shape: a tall one keeps the 16:9 view's width.
  CameraView framedFor(float aspect) const;
};

// The space the view shows, for skipping what it cannot: in view space, looking down -z.
struct ViewVolume {
  float tanX = 1.0f, tanY = 1.0f;  // of the half angles across and up
  float nearest = CameraView::kNear, farthest = CameraView::kFar;

  static ViewVolume of(const CameraView& camera, float aspect);
  // False only when the sphere lies wholly outside.
  bool mayShow(engine::Vec3 viewCentre, float radius) const;
};

CameraView sceneCamera(const engine::Scene& scene);
CameraView defaultCamera();

}  // namespace platform::sdl
