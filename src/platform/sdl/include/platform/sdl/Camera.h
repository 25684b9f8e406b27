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

  Mat4 view() const { return Mat4::lookAlong(eye, forward, up); }
  Mat4 projection(float aspect) const { return Mat4::perspective(fovY, aspect, 0.05f, 100.0f); }
};

CameraView sceneCamera(const engine::Scene& scene);
CameraView defaultCamera();

}  // namespace platform::sdl
